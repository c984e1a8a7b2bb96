/*
 * Checks how nodes live, copy themselves and keep their place, and that faulty JSON is refused.
 * Each test builds nodes on a Stage of its own. Lifecycle tests read the notes a Probe has
 * gathered through Heard, which also clears them, so each reading covers what happened since the
 * last.
 */
#include "support/probe.h"
#include "support/stage.h"

namespace engine {
namespace {

// Poses pass through rotation and scale in floating point, so they are compared within a
// hundredth. A NaN fails as well, since it is not less than anything.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-2f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Node, ComesToLifeOnFirstActivationAndDiesAtTheEndOfTheStep) {
    Stage stage;
    // Under an inactive parent the probe exists but has heard nothing, not even that it was
    // created.
    const Ref probe = stage.Build<Probe>(R"({"active":false,"children":[{"Probe":{}}]})");
    Node* top = probe->Self().Parent();
    EXPECT_EQ(probe->Heard(), "");

    top->SetActive(true);
    EXPECT_EQ(probe->Heard(), "created enabled ");
    stage.Step();
    // Both switches are heard although no step lies between them, and start doesn't come a second
    // time.
    top->SetActive(false);
    top->SetActive(true);
    stage.Step();
    EXPECT_EQ(probe->Heard(), "start disabled enabled ");

    // Destroying the parent takes the child with it, but only once the step ends; until then the
    // probe can be used.
    top->Destroy();
    EXPECT_TRUE(probe->IsLive());
    stage.Step();
    EXPECT_FALSE(probe);
}

TEST(Node, AHandlerMayDestroyItsOwnNode) {
    Stage stage;
    // The raw string needs its own delimiter, because the closing bracket and quote after the note
    // would otherwise end it.
    const Ref probe = stage.Build<Probe>(R"json({"Probe":{"poked":["Destroy","Note(after)"]}})json");
    std::string heard;
    // The list destroys the node first, yet the note and this handler still have to run. The text
    // is saved here because the probe is gone after the step.
    probe->poked.Add(probe, [&] { heard = probe->Heard(); });
    probe->After(0.0f, [&] { probe->poked.Fire(); });

    stage.Step();
    EXPECT_EQ(heard, "created enabled start after ");
    EXPECT_FALSE(probe);
}

TEST(Node, ACopyRefersToItsOwnPartsAndStillToOutsiders) {
    Stage stage;
    stage.Build(R"json({"children":[{"id":"outsider"},
        {"id":"original","Probe":{"friend":"$part","poked":"$part:Probe.Note(hello)"},
         "children":[{"id":"part","Probe":{"friend":"$outsider"}}]}]})json");
    Node* copy = stage.Find("original").Clone(&stage.Find("original"));
    auto* part = copy->Child(0)->Get<Probe>();
    // Clears what the copy heard while coming to life, so that only the greeting is left to
    // compare.
    part->Heard();

    copy->Get<Probe>()->poked.Fire();
    EXPECT_EQ(part->Heard(), "hello ");
    EXPECT_EQ(copy->Get<Probe>()->friendNode, &part->Self());
    EXPECT_EQ(part->friendNode, &stage.Find("outsider"));
}

TEST(Node, KeepsItsWorldPoseUnderTurnedMirroredAndScaledParents) {
    // Each parent scales both axes by the same amount, apart from sign. Uneven scale under a
    // rotation would shear the card, which position, rotation and scale can't express.
    for (const char* parent : {R"({"position":[5,7],"rotation":30,"scale":2})", R"({"rotation":[0,180,0]})",
                               R"({"scale":[-1,1],"rotation":45,"size":[80,20],"pivot":[0,1]})"}) {
        Stage stage;
        Node* card = stage.Build(R"({"position":[100,50],"rotation":10,"scale":0.5})");
        // A point away from the origin reveals a wrong rotation, mirroring or scale that the
        // position alone would hide.
        const Vec3 corner = card->LocalToWorld({150, 200, 0});

        card->SetParent(stage.Build(parent));
        ExpectNear(card->WorldPosition(), {100, 50, 0});
        ExpectNear(card->LocalToWorld({150, 200, 0}), corner);
    }
}

TEST(Node, AParentScaledToNothingLeavesAUsablePose) {
    Stage stage;
    Node* token = stage.Build(R"({"position":[100,50],"scale":2})");
    // A scale of zero has no inverse, so the world pose can't be kept. The token lands on its
    // parent with its own scale of 2.
    token->SetParent(stage.Build(R"({"scale":0})"));

    ExpectNear(token->LocalPosition(), {});
    ExpectNear(token->LocalScale(), Vec3(2));
}

TEST(Node, AnchorsAndStretchFollowTheParent) {
    Stage stage;
    Node* panel = stage.Build(R"({"size":[200,100],"children":[
        {"id":"corner","anchor":[1,1],"position":[-10,-10]},{"id":"fill","stretch":[10,20,30,40]}]})");
    panel->SetSize({400, 200});

    // The panel now reaches 200 and 100 from its centre, so the corner is at 190, 90. The stretch
    // insets run left, bottom, right, top: -200 + 10, -100 + 20, 200 - 30 and 100 - 40.
    ExpectNear(stage.Find("corner").WorldPosition(), {190, 90, 0});
    EXPECT_EQ(stage.Find("fill").WorldRect(), (Rect{{-190, -80}, {170, 60}}));
}

TEST(Template, RefusesWhatItCannotBind) {
    // In turn: an unknown component, an unknown property, a missing id, an unknown method, a
    // method without its component, and an id used twice.
    for (const char* json : {R"({"Prob":{}})", R"({"postion":[0,0]})", R"({"Probe":{"friend":"$nobody"}})",
                             R"({"Probe":{"poked":"Probe.Jump"}})", R"({"Probe":{"poked":"Note"}})",
                             R"({"id":"twin","children":[{"id":"twin"}]})"}) {
        Stage stage;
        EXPECT_THROW(stage.Build(json), DataError) << json;
    }
}

} // namespace
} // namespace engine

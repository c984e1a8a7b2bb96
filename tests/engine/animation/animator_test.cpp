/*
 * Drives an Animator by controllers written as JSON, with a Probe on the same node noting what the
 * events call. Tests set parameters, step the Stage, then compare positions, probe fields and
 * notes. The last one is about building alone, where an ill-fitting controller must be refused.
 */
#include "engine/animation/animator.h"

#include "support/probe.h"
#include "support/stage.h"

namespace engine {
namespace {

constexpr const char* Curtain = R"json({"Probe":{},"children":[{"name":"cloth"}],"Animator":{"controller":{
    "parameters":{"showing":false,"speed":1.0,"Drop":"trigger"},
    "states":{
      "Hidden":{"tracks":{"cloth":{"y":-100}},"next":{"to":"Show","when":"showing"}},
      "Show":{"speed":"speed",
        "tracks":{"cloth":{"y":{"0":-100,"1":0}},".":{"Probe.level":{"1":8},"Probe.word":{"0.5":"half"}}},
        "events":{"0":"Note(a)","0.25":["Note(b)","Note(c)"],"1":"Note(d)"},
        "next":{"to":"Hide","when":"!showing"}},
      "Hide":{"like":"Show","reverse":true,"speed":"speed","events":{"1":"Note(hidden)"},"next":"Hidden"},
      "Dropped":{"events":{"0":"SetActive(false)","0.001":"Note(never)"}}},
    "any":{"to":"Dropped","when":"Drop","interrupt":true}}}})json";

class AnimatorTest : public testing::Test {
protected:
    // The first step brings the animator into Hidden, which puts the cloth at -100. Heard()
    // empties the notes as it returns them, so this drops those of the probe's own start.
    AnimatorTest() {
        stage.Step();
        probe->Heard();
    }

    float Height() { return stage.Find("cloth").LocalPosition().y; }

    Stage stage;
    Ref<Probe> probe = stage.Build<Probe>(Curtain);
    Ref<Animator> animator = probe->Self().Get<Animator>();
};

TEST_F(AnimatorTest, PlaysTracksAndLeavesAFinishedStateAlone) {
    EXPECT_EQ(Height(), -100.0f);
    animator->SetBool("showing", true);
    EXPECT_EQ(probe->Heard(), "");

    stage.RunFor(0.75f);
    EXPECT_NEAR(Height(), -25.0f, 0.01f);
    // The level track has a key only at 1, so it runs from the value on entry: 0 to 8 gives 6
    // after 0.75 seconds.
    EXPECT_NEAR(probe->level, 6.0f, 0.01f);
    EXPECT_EQ(probe->word, "half");

    stage.RunFor(0.25f);
    stage.Find("cloth").SetLocalPosition(Vec2(0, 7));
    animator->SetFloat("speed", 2.0f);
    stage.RunFor(1.0f);
    EXPECT_EQ(Height(), 7.0f);
    EXPECT_TRUE(animator->IsSettled());
}

TEST_F(AnimatorTest, FiresEveryEventInOrderAtAnySpeed) {
    // Show's way out has no interrupt, so it plays to its end although showing is cleared after
    // one step. At speed 0.5 Show and Hide take two seconds each, within the five run below.
    // Hide's own events replace those of Show.
    for (const auto& [speed, expected] :
         {std::pair(0.5f, "a b c d hidden "), std::pair(10000.0f, "a b c d hidden "),
          std::pair(-10000.0f, "d c b a hidden ")}) {
        animator->SetFloat("speed", speed);
        animator->SetBool("showing", true);
        stage.Step();
        animator->SetBool("showing", false);
        stage.RunFor(5.0f);

        EXPECT_EQ(probe->Heard(), expected) << speed;
        EXPECT_EQ(animator->StateName(), "Hidden");
    }
}

TEST_F(AnimatorTest, AnInterruptionCutsInAndSwitchingOffResets) {
    animator->SetBool("showing", true);
    stage.Step();
    animator->SetTrigger("Drop");
    // Dropped switches its node off at time 0, so its event at 0.001 goes unheard though the steps
    // run far past it.
    stage.Step(5);
    EXPECT_EQ(probe->Heard(), "a disabled ");

    probe->Self().SetActive(true);
    stage.Step(5);
    EXPECT_EQ(animator->StateName(), "Hidden");
    EXPECT_FALSE(animator->GetBool("showing"));
}

TEST(Animator, ALoopFiresEachLapAndCanStillBeLeft) {
    Stage stage;
    auto* probe = stage.Build<Probe>(R"json({"Probe":{},"Animator":{"controller":{"parameters":{"stop":false},
        "states":{"Spin":{"loop":true,"speed":70,"events":{"0.5":"Note(lap)"},"next":{"to":"Still","when":"stop"}},
                  "Still":null}}}})json");
    stage.Step();
    EXPECT_EQ(probe->Heard(), "created enabled start lap lap ");

    probe->Self().Get<Animator>()->SetBool("stop", true);
    // Leaving waits for the end of the current lap, hence one more note.
    stage.Step(5);
    EXPECT_EQ(probe->Heard(), "lap ");
}

class Bell : public Component {
public:
    // A component with an awaited operation needs a controller that fires it, so an Idle state
    // without Rung is refused. StopSequences is just a member to bind.
    static void Describe(Schema<Bell>& schema) { schema.AwaitedOperation("Rung", &Bell::StopSequences); }
};

const Registration<Bell> registration;

TEST(Animator, RefusesAControllerThatDoesNotFitItsNodes) {
    const auto bell = [](const char* state) {
        return fmt::format(R"({{"Bell":{{}},"Animator":{{"controller":{{"states":{{"Idle":{}}}}}}}}})",
                           state);
    };

    Stage stage;
    EXPECT_NO_THROW(stage.Build(bell(R"({"events":{"1":"Rung"}})")));
    // After the empty state, each case still fires Rung and so fails for one reason: an unknown
    // operation, a missing child, an undeclared parameter.
    for (const char* state : {"{}", R"({"events":{"1":["Rung","Cracked"]}})",
                              R"({"events":{"1":"Rung"},"tracks":{"clapper":{"x":1}}})",
                              R"({"events":{"1":"Rung"},"next":{"to":"Idle","when":"pulled"}})"}) {
        EXPECT_THROW(stage.Build(bell(state)), DataError) << state;
    }
}

} // namespace
} // namespace engine

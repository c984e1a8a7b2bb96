/*
 * Loads small JSON records from a temporary folder through a Loader. Get returns a record at once,
 * while Request returns a Load that the tests finish with CompleteRequests, where its handlers
 * run. A record may name another, which is loaded along with it.
 */
#include "engine/assets/loader.h"

#include "engine/platform/files.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

struct Bead : Record {
    static void Describe(Schema<Bead>& schema) { schema.Field("next", &Bead::next); }

    std::shared_ptr<const Bead> next;
};

struct GlassBead : Bead {};

const Registration<Bead, GlassBead> registration;

class LoaderTest : public testing::Test {
protected:
    LoaderTest() {
        std::ofstream(folder.Path() / "First.json") << R"({"next":"Last"})";
        std::ofstream(folder.Path() / "Last.json") << R"({"type":"GlassBead"})";
        std::ofstream(folder.Path() / "Ring.json") << R"({"next":"Ring"})";
        std::ofstream(folder.Path() / "Torn.json") << R"({"next":)";
        std::ofstream(folder.Path() / "Loose.json") << R"({"next":"Gone"})";
    }

    TemporaryFolder folder;
    Loader loader{{folder.Path()}};
};

TEST_F(LoaderTest, RecordsKeepNameClassAndIdentityUntilReleased) {
    auto first = loader.Get<Bead>("Assets/First.asset");
    // Both pointers must be the same object, and Last is a GlassBead by its type key although next
    // is declared as Bead.
    EXPECT_EQ(first->next, loader.Get<GlassBead>("Last"));
    EXPECT_EQ(first->next->AssetName(), "Last");

    // The loader keeps no share of its own, so dropping First frees Last too.
    const std::weak_ptr<const Bead> last = first->next;
    first.reset();
    EXPECT_TRUE(last.expired());
}

TEST_F(LoaderTest, CompletesInOrderNeverInsideTheRequestAndJoinsARunningLoad) {
    std::string order;
    const auto note = [&](const Load& load) { order += load.Key() + ' '; };
    // The inner request comes after Last has completed, so it starts a new load that waits for the
    // next round. The later request for Last joins the one still running, which is why Last comes
    // before First.
    loader.Request<Bead>("Last")->completed.Add(
        [&](const Load&) { loader.Request<Bead>("Last")->completed.Add(note); });
    loader.Request<Bead>("First")->completed.Add(note);
    loader.Request<Bead>("Last")->completed.Add(note);
    EXPECT_EQ(order, "");

    loader.CompleteRequests();
    EXPECT_EQ(order, "Last First ");
    loader.CompleteRequests();
    EXPECT_EQ(order, "Last First Last ");
}

TEST_F(LoaderTest, AFailureNamesKeyAndReason) {
    // Loose itself is found; its reason names the asset it points to.
    for (const auto& [key, reason] : {std::pair("Gone", "no such asset"), std::pair("Ring", "in a circle"),
                                      std::pair("Torn", "not valid JSON"), std::pair("Loose", "Gone")}) {
        const auto load = loader.Request<Bead>(key);
        loader.CompleteRequests();

        EXPECT_FALSE(load->Succeeded());
        EXPECT_TRUE(load->Failure().starts_with(fmt::format("Could not load {}", key))) << load->Failure();
        EXPECT_NE(load->Failure().find(reason), std::string::npos) << load->Failure();
    }
}

} // namespace
} // namespace engine

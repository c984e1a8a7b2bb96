/*
 * Checks on which frame a sequence resumes after each kind of wait, and what happens when it ends
 * itself or throws. The coroutines of the fixture append a word and the frame number to one
 * string, so a single comparison covers both order and timing. A wait that does not resume leaves
 * its word out.
 */
#include "support/probe.h"
#include "support/stage.h"

namespace engine {
namespace {

class SequenceTest : public testing::Test {
protected:
    void Mark(const char* what) { marks += fmt::format("{}@{} ", what, FrameNumber()); }

    Sequence Inner() {
        co_await NextFrame();
        Mark("inner");
    }

    Sequence EveryWait() {
        Mark("begun");
        co_await Until([] { return true; });
        co_await Seconds(0.1f);
        Mark("timed");
        co_await EndOfFrame();
        Mark("late");
        co_await EndOfFrame();
        Mark("later");
        co_await Inner();
        co_await Until([] { return FrameNumber() == 20; });
        Mark("held");
        co_await probe->Start(Inner());
        Mark("done");
    }

    Sequence EndItself(std::function<void()> end) {
        const std::string local(100, 'x');
        co_await NextFrame();
        // The body runs on after this call until its next co_await, so the local string must still
        // be alive on the next line. The wait after that does not resume, which is why "survived"
        // is missing from the expected marks.
        end();
        Mark(local.size() == 100 ? "intact" : "lost");
        co_await Inner();
        Mark("survived");
    }

    Sequence Throw() {
        co_await Inner();
        throw Error("broken");
    }

    Stage stage;
    Ref<Probe> probe = stage.Build<Probe>(R"({"Probe":{}})");
    std::string marks;
};

TEST_F(SequenceTest, EachWaitEndsOnItsStep) {
    const SequenceHandle handle = probe->Start(EveryWait());
    stage.Step(30);

    // The second EndOfFrame waits for frame 7, since frame 6 is already at its end.
    EXPECT_EQ(marks, "begun@0 timed@6 late@6 later@7 inner@8 held@20 inner@21 done@22 ");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SequenceTest, MayStopItselfOrSwitchOffOrDestroyItsOwner) {
    SequenceHandle handle;
    handle = probe->Start(EndItself([&] { handle.Stop(); }));
    stage.Step(5);

    probe->Start(EndItself([&] { probe->Self().SetActive(false); }));
    stage.Step();
    probe->Self().SetActive(true);
    stage.Step(4);

    probe->Start(EndItself([&] { probe->Self().Destroy(); }));
    stage.Step(5);
    EXPECT_EQ(marks, "intact@1 intact@6 intact@11 ");
}

TEST_F(SequenceTest, AnErrorInsideReachesTheLoop) {
    probe->Start(Throw());
    EXPECT_THROW(stage.Step(), Error);
}

} // namespace
} // namespace engine

/*
 * Adds, removes and fires handlers on an Event, including handlers that change the event while it
 * fires.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Counter : Object {
    void Count() { ++count; }
    void CountTen() { count += 10; }

    int count = 0;
};

TEST(Event, RemovesOneHandlerByIdentityAndDropsThoseOfDeadOwners) {
    Counter kept;
    auto lost = std::make_unique<Counter>();
    Event<> event;
    event.Add(&kept, &Counter::Count);
    event.Add(&kept, &Counter::Count);
    event.Add(&kept, &Counter::CountTen);
    event.Add(lost.get(), &Counter::Count);

    event.Remove(&kept, &Counter::Count);
    lost.reset();
    event.Fire();
    // One of the two Count handlers is left, giving 1 + 10; the one of the destroyed owner is
    // skipped.
    EXPECT_EQ(kept.count, 11);

    event.RemoveAll(&kept);
    EXPECT_FALSE(event.IsArmed());
}

TEST(Event, FiresFromASnapshotAndCopiesAsAValue) {
    std::string heard;
    Event<> event;
    Listener second{};
    event.Add([&] {
        heard += 'a';
        event.Remove(second);
        event.Add([&] { heard += 'c'; });
    });
    second = event.Add([&] { heard += 'b'; });
    const Event<> copy = event;

    // The first Fire still calls b, removed midway, and leaves c for the next. The copy keeps its
    // own list of a and b, so it adds ab at the end.
    event.Fire();
    EXPECT_EQ(heard, "ab");
    event.Fire();
    EXPECT_EQ(heard, "abac");
    copy.Fire();
    EXPECT_EQ(heard, "abacab");
}

TEST(Event, OnlyTakingFirstKeepsAHandlerArmedFromInside) {
    Event<> event;
    const auto rearm = [&] { event.Add([] {}); };

    event.Add(rearm);
    // FireAndClear empties the event after the handlers have run, TakeAndFire before, so only the
    // latter keeps what they add.
    event.FireAndClear();
    EXPECT_FALSE(event.IsArmed());

    event.Add(rearm);
    event.TakeAndFire();
    EXPECT_TRUE(event.IsArmed());
}

} // namespace
} // namespace engine

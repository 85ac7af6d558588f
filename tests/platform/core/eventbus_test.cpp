/*
 * Checks that EventBus delivers by event type and in registration order, and above all what
 * happens when a listener changes the list while an event is being delivered: removal,
 * self-removal inside nested triggers, and growth.
 */
#include "platform/core/EventBus.h"

#include <gtest/gtest.h>

#include <vector>

namespace ks {
namespace {

struct Ping {
    int n;
};
struct Other {};

TEST(EventBus, DeliversToCurrentListenersInOrderByType) {
    EventBus bus;
    std::vector<int> got;
    bus.Register<Ping>([&](const Ping& p) { got.push_back(p.n); });
    bus.Register<Ping>([&](const Ping& p) { got.push_back(p.n * 10); });
    bus.Register<Other>([&](const Other&) { got.push_back(-1); });
    bus.Trigger(Ping{2});
    EXPECT_EQ(got, (std::vector<int>{2, 20}));
}

TEST(EventBus, UnregisterDuringDeliverySkipsTheRemovedListener) {
    EventBus bus;
    std::vector<std::string> got;
    // Captured by reference, since the id is known only after the second registration. The second
    // Trigger unregisters it again, which changes nothing.
    EventBus::ListenerId second = 0;
    bus.Register<Ping>([&](const Ping&) {
        got.push_back("first");
        bus.Unregister<Ping>(second);
    });
    second = bus.Register<Ping>([&](const Ping&) { got.push_back("second"); });
    bus.Trigger(Ping{1});
    bus.Trigger(Ping{1});
    EXPECT_EQ(got, (std::vector<std::string>{"first", "first"}));
    EXPECT_EQ(bus.ListenerCount<Ping>(), 1u);
}

TEST(EventBus, ListenerMayUnregisterItselfAndTriggerAgain) {
    EventBus bus;
    int depth = 0, calls = 0;
    EventBus::ListenerId self = 0;
    self = bus.Register<Ping>([&](const Ping& p) {
        ++calls;
        if (p.n > 0 && depth < 3) {
            ++depth;
            bus.Trigger(Ping{p.n - 1});  // re-entrant delivery
        }
        // Ping 2 nests down to 1 and 0, three calls; the innermost removes the listener while two
        // outer calls of it are still running, so Ping 5 reaches nobody.
        if (p.n == 0) bus.Unregister<Ping>(self);
    });
    bus.Trigger(Ping{2});
    EXPECT_EQ(calls, 3);
    bus.Trigger(Ping{5});
    EXPECT_EQ(calls, 3);
}

TEST(EventBus, ListenerAddedDuringDeliveryHearsOnlyLaterEvents) {
    EventBus bus;
    int late = 0;
    bool added = false;
    bus.Register<Ping>([&](const Ping&) {
        if (!added) {
            added = true;
            // Enough registrations to force the listener list to grow while it is being walked.
            for (int i = 0; i < 64; ++i) bus.Register<Ping>([&](const Ping&) { ++late; });
        }
    });
    bus.Trigger(Ping{0});
    // The 64 new listeners wait for the next event.
    EXPECT_EQ(late, 0);
    bus.Trigger(Ping{0});
    EXPECT_EQ(late, 64);
}

}  // namespace
}  // namespace ks

/*
 * Checks that ProfileNotification keeps one listener per owner, skips dead owners, and tolerates
 * removal while it is calling.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/profile/ProfileNotification.h"

namespace {

struct Owner : ks::Object {
    void Kill() { MarkDead(); }
};

TEST(ProfileNotification, CallsLivingOwnersOnceEachAndNeverADeadOne) {
    ProfileNotification<int> n;
    Owner a, b;
    std::vector<int> heard;
    n.Add(a, [&](int v) { heard.push_back(v); });
    n.Add(a, [&](int v) { heard.push_back(v * 10); });  // set up twice: the second replaces the first
    n.Add(b, [&](int v) { heard.push_back(-v); });
    n.Raise(2);
    // 20 comes from the replacement for a; the first lambda would have added a 2.
    EXPECT_EQ(heard, (std::vector<int>{20, -2}));
    b.Kill();
    heard.clear();
    n.Raise(3);
    EXPECT_EQ(heard, (std::vector<int>{30}));
    n.Remove(a);
    EXPECT_FALSE(n.HasListeners());
}

TEST(ProfileNotification, AListenerMayRemoveAnotherDuringTheCall) {
    ProfileNotification<int> n;
    Owner a, b;
    int bCalls = 0;
    n.Add(a, [&](int) { n.Remove(b); });
    n.Add(b, [&](int) { ++bCalls; });
    // a is called first and removes b mid-round, so b must be skipped although it was listening
    // when the round began.
    n.Raise(1);
    EXPECT_EQ(bCalls, 0);
    n.Raise(1);
    EXPECT_EQ(bCalls, 0);
}

}  // namespace

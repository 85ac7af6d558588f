/*
 * Checks that the heap gives out keys by priority and then by queue order, first on a fixed set
 * and then against a plain list.
 */
#include "map/pathfinding/KeyHeap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace Toolbox {
namespace {

TEST(KeyHeapTest, EqualPrioritiesComeOutInQueueOrder) {
    KeyHeap heap;
    heap.Push(KeyHeap::MakeKey(2.5f, 0));
    heap.Push(KeyHeap::MakeKey(1.0f, 1));
    heap.Push(KeyHeap::MakeKey(2.5f, 2));
    heap.Push(KeyHeap::MakeKey(1.0f, 3));
    heap.Push(KeyHeap::MakeKey(0.0f, 4));
    std::vector<uint32_t> orders;
    while (!heap.IsEmpty()) orders.push_back(KeyHeap::OrderOf(heap.Pop()));
    // Priority 0 leaves first, then the two of 1.0 as queued (1, 3), then those of 2.5 (0, 2).
    EXPECT_EQ(orders, (std::vector<uint32_t>{4, 1, 3, 0, 2}));
}

TEST(KeyHeapTest, InterleavedPushesAndPopsStaySorted) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> priority(0.0f, 50.0f);
    KeyHeap heap;
    std::vector<uint64_t> mirror;
    uint32_t order = 0;
    for (int round = 0; round < 2000; ++round) {
        const int pushes = static_cast<int>(random() % 4);
        for (int i = 0; i < pushes; ++i) {
            const uint64_t key = KeyHeap::MakeKey(priority(random), order++);
            heap.Push(key);
            mirror.push_back(key);
        }
        // Skipping some pops lets the heap grow; the empty check protects both Pop and the
        // dereferenced minimum.
        if (mirror.empty() || random() % 3 == 0) continue;
        const auto least = std::min_element(mirror.begin(), mirror.end());
        ASSERT_EQ(heap.Pop(), *least);
        mirror.erase(least);
    }
}

}  // namespace
}  // namespace Toolbox

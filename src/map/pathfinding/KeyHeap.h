#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

namespace Toolbox {

// A min-heap of queued search entries ordered by (priority, order queued), each packed into one 64-bit
// key: the priority's bits above the queue order. For the non-negative priorities of a search the float
// bits sort like the floats, so one integer compare gives exactly the textbook queue's choice. Four
// children per node keep the heap shallow.
class KeyHeap {
public:
    // The key of an entry; `priority` must be non-negative and not NaN.
    static uint64_t MakeKey(float priority, uint32_t order) {
        uint32_t bits = 0;
        std::memcpy(&bits, &priority, sizeof bits);
        return (static_cast<uint64_t>(bits) << 32) | order;
    }
    // The queue order packed in a key.
    static uint32_t OrderOf(uint64_t key) { return static_cast<uint32_t>(key); }

    // Empties the heap, keeping its memory.
    void Clear() { keys_.clear(); }
    // True when nothing is queued.
    bool IsEmpty() const { return keys_.empty(); }
    // Adds a key (keys must be distinct).
    void Push(uint64_t key);
    // Removes and returns the smallest key; the heap must not be empty.
    uint64_t Pop();

private:
    std::vector<uint64_t> keys_;
};

inline void KeyHeap::Push(uint64_t key) {
    size_t hole = keys_.size();
    keys_.push_back(key);
    while (hole > 0) {
        const size_t parent = (hole - 1) / 4;
        if (keys_[parent] <= key) break;
        keys_[hole] = keys_[parent];
        hole = parent;
    }
    keys_[hole] = key;
}

inline uint64_t KeyHeap::Pop() {
    const uint64_t top = keys_[0];
    const uint64_t last = keys_.back();
    keys_.pop_back();
    const size_t n = keys_.size();
    if (n == 0) return top;
    uint64_t* k = keys_.data();
    // Bottom-up: walk the hole down to a leaf along the least children without comparing against the
    // moved key (the walk's length is predictable), then let that key rise the little it must.
    size_t hole = 0;
    for (;;) {
        const size_t first = hole * 4 + 1;
        if (first + 4 > n) break;
        const size_t a = k[first + 1] < k[first] ? first + 1 : first;
        const size_t b = k[first + 3] < k[first + 2] ? first + 3 : first + 2;
        const size_t best = k[b] < k[a] ? b : a;
        k[hole] = k[best];
        hole = best;
    }
    const size_t first = hole * 4 + 1;
    if (first < n) {
        size_t best = first;
        for (size_t c = first + 1; c < n; ++c) best = k[c] < k[best] ? c : best;
        k[hole] = k[best];
        hole = best;
    }
    while (hole > 0) {
        const size_t parent = (hole - 1) / 4;
        if (k[parent] <= last) break;
        k[hole] = k[parent];
        hole = parent;
    }
    k[hole] = last;
    return top;
}

}  // namespace Toolbox

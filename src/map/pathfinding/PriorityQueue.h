#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace Toolbox {

// The plain queue of the textbook search: an unsorted list scanned on every dequeue. Among entries of
// equal lowest priority the one queued first comes out first.
template <class T>
class PriorityQueue {
public:
    // Appends an entry.
    void Enqueue(T item, float priority) { elements_.emplace_back(std::move(item), priority); }

    // Removes and returns the entry of lowest priority; on an empty queue returns T{} and removes nothing.
    T Dequeue() {
        if (elements_.empty()) return T{};
        std::size_t best = 0;
        for (std::size_t i = 1; i < elements_.size(); ++i) {
            if (elements_[i].second < elements_[best].second) best = i;
        }
        T item = std::move(elements_[best].first);
        elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(best));
        return item;
    }

    // Number of entries waiting.
    int Count() const { return static_cast<int>(elements_.size()); }

private:
    std::vector<std::pair<T, float>> elements_;
};

}  // namespace Toolbox

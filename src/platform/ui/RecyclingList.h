#pragma once
#include <functional>
#include <map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/ScrollView.h"

namespace ks {

// A long vertical list that keeps objects only for the items in view: as the list scrolls, objects
// leaving the view are handed to items coming in and filled again. Needs a vertical ScrollView on
// the same object; the content is sized to the items' total height. Item 0 is at the top.
class RecyclingList : public Behaviour {
public:
    // Height of item `index` in canvas units.
    std::function<float(int index)> onItemHeight;
    // Shows item `index` in `item` (a new or a recycled object).
    std::function<void(int index, GameObject& item)> onFillItem;
    // Makes a new item object under `parent` (the content).
    std::function<GameObject*(Transform& parent)> onCreateItem;
    // Items kept beyond the view's edges, in canvas units, so fast scrolling shows no gaps.
    float margin = 100.0f;

    // Starts showing `count` items from the top.
    void Init(int count);
    // Fills every shown item again (the data changed).
    void RefreshAll();
    int GetItemCount() const { return count_; }
    // Top of item `index` measured down from the content's top.
    float GetItemOffset(int index) const;
    float GetContentHeight() const { return total_; }
    // The object showing item `index`, or null when it is out of view.
    GameObject* GetShownItem(int index) const;
    // How many item objects exist (shown and spare).
    size_t GetPooledCount() const { return shown_.size() + spare_.size(); }

    void LateUpdate() override { UpdateShown(); }
    // Places, recycles and fills the items for the current scroll position.
    void UpdateShown();

private:
    ScrollView* Scroll() const;
    GameObject* TakeObject(Transform& parent);
    void PlaceItem(GameObject& item, int index) const;

    int count_ = 0;
    std::vector<float> offsets_;
    float total_ = 0;
    std::map<int, Ref<GameObject>> shown_;
    std::vector<Ref<GameObject>> spare_;
};

}  // namespace ks

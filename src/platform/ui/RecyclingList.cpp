/*
 * Keeps running offsets of the item heights and searches them for the range of items near the
 * view. Objects of items that left the range go to spare_ and are reused for items that entered
 * it, with onCreateItem as the fallback. Init has to run first, and again when the count or a
 * height changes, since it alone measures the items.
 */
#include "platform/ui/RecyclingList.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutGroup.h"

namespace ks {

ScrollView* RecyclingList::Scroll() const {
    return gameObject().GetComponent<ScrollView>();
}

void RecyclingList::Init(int count) {
    count_ = std::max(0, count);
    // One entry more than there are items: heights 40, 60 and 50 give 0, 40, 100, 150, so item i
    // spans offsets_[i] to offsets_[i + 1]. Negative heights count as 0, which keeps the offsets
    // sorted for the search in UpdateShown.
    offsets_.assign(static_cast<size_t>(count_) + 1, 0.0f);
    for (int i = 0; i < count_; ++i)
        offsets_[i + 1] = offsets_[i] + std::max(0.0f, onItemHeight ? onItemHeight(i) : 100.0f);
    total_ = offsets_.back();
    // Shown items give up their objects so that UpdateShown fills them again for the new list.
    for (auto& [index, obj] : shown_)
        if (obj) spare_.push_back(obj);
    shown_.clear();
    if (ScrollView* s = Scroll())
        if (RectTransform* c = s->content.Get()) {
            c->anchorMin = {0, 1};
            c->anchorMax = {1, 1};
            c->pivot = {0.5f, 1};
            c->sizeDelta = {0, total_};
            c->anchoredPosition = {0, 0};
        }
    for (auto& obj : spare_)
        if (obj) obj->SetActive(false);
    UpdateShown();
}

float RecyclingList::GetItemOffset(int index) const {
    if (index < 0 || index >= count_) return 0;
    return offsets_[index];
}

GameObject* RecyclingList::GetShownItem(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.Get();
}

void RecyclingList::RefreshAll() {
    for (auto& [index, obj] : shown_)
        if (obj && onFillItem) onFillItem(index, *obj);
}

GameObject* RecyclingList::TakeObject(Transform& parent) {
    // Refs whose object is gone are dropped on the way.
    while (!spare_.empty()) {
        Ref<GameObject> r = spare_.back();
        spare_.pop_back();
        if (r) return r.Get();
    }
    return onCreateItem ? onCreateItem(parent) : nullptr;
}

void RecyclingList::PlaceItem(GameObject& item, int index) const {
    RectTransform* r = RectTransform::Of(item);
    if (!r) return;
    r->anchorMin = {0, 1};
    r->anchorMax = {1, 1};
    r->pivot = {0.5f, 1};
    r->anchoredPosition = {0, -offsets_[index]};
    r->sizeDelta = {0, offsets_[index + 1] - offsets_[index]};
}

void RecyclingList::UpdateShown() {
    ScrollView* s = Scroll();
    RectTransform* c = s ? s->content.Get() : nullptr;
    if (!c) return;
    // Distance the content's top has moved above the view's top.
    const UiRect view = s->GetViewBounds(), content = s->GetContentBounds();
    const float top = content.max.y - view.max.y - margin;
    const float bottom = top + view.height() + 2 * margin;
    // The last offset not past top starts the range. Scrolled 250 in a 200-high view with margin
    // 100, top is 150 and bottom 550, so of 100-high items 1 to 5 are shown.
    const auto first = std::upper_bound(offsets_.begin(), offsets_.end(), top) - offsets_.begin() - 1;
    const int lo = std::max(0, static_cast<int>(first));
    int hi = lo;
    while (hi < count_ && offsets_[hi] < bottom) ++hi;
    // Recycling comes before taking, so objects that leave can serve items that enter in the same
    // pass.
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (it->first >= lo && it->first < hi && it->second) {
            ++it;
            continue;
        }
        if (it->second) {
            it->second->SetActive(false);
            spare_.push_back(it->second);
        }
        it = shown_.erase(it);
    }
    for (int i = lo; i < hi; ++i) {
        if (shown_.count(i)) continue;
        GameObject* item = TakeObject(c->transform());
        if (!item) return;
        if (item->transform().parent() != &c->transform())
            item->transform().SetParent(&c->transform(), false);
        PlaceItem(*item, i);
        item->SetActive(true);
        // Recorded before filling, so onFillItem can already find it with GetShownItem.
        shown_[i] = Ref<GameObject>(item);
        if (onFillItem) onFillItem(i, *item);
    }
}

}  // namespace ks

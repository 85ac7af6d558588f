/*
 * Lists the player's items copy by copy and lets three of them be picked and merged. A copy is a
 * pair of item id and copy index; dictItem maps the pair to its button, and listItemToCombine
 * holds the picked pairs, with a zero pair for an empty slot. Showing the screen rebuilds both
 * from the profile. Each pick changes a slot and the button's chosen mark together, then refreshes
 * the slots, the combine button and the hint. The merge itself is left to ItemFusion, and the
 * screen is brought in line afterwards.
 */
#include "ui/equipment/UI_FuseController.h"

#include "data/catalogue/DataConfig.h"
#include "data/profile/DataManager.h"
#include "data/profile/StringHelper.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/equipment/ButtonItemFuseElement.h"
#include "ui/equipment/ItemFusion.h"

namespace {

const char* HintFor(ItemFusion::Check check) {
    switch (check) {
        case ItemFusion::Check::Ok:
            return "Ready to combine";
        case ItemFusion::Check::SlotEmpty:
            return "Choose three items of one kind and rank";
        case ItemFusion::Check::MixedTypes:
            return "The three must be of one kind";
        case ItemFusion::Check::MixedRanks:
            return "The three must be of one rank";
        case ItemFusion::Check::TopRank:
            return "Royal items rise no higher";
        default:
            return "These items cannot combine";
    }
}

// Calls add once per copy held: a record with id 7 and quantity 3 gives (7,0), (7,1) and (7,2),
// and one with quantity 0 gives nothing.
template <class List>
void ForEachCopy(const List& list, const std::function<void(int, int)>& add) {
    for (const auto& record : list)
        for (int y = 0; y < record.quantity; ++y) add(record.id, y);
}

}  // namespace

void UI_FuseController::StartLayer() {
    KorvaneSoldierCanvas::StartLayer();
    if (btnClose) btnClose->onClick.AddListener([this] { Close(); });
    if (btnCombine) btnCombine->onClick.AddListener([this] { OnClickCombine(); });
    // The result is for display only, so it gets an empty callback.
    if (resultItem) resultItem->Init({});
    for (int j = 0; j < 3; ++j)
        if (ButtonItemElement* slot = listButtonItemToCombine[static_cast<size_t>(j)].Get())
            slot->Init([this, j] { OnClickSlotElement(j); });
}

void UI_FuseController::ShowLayer() {
    KorvaneSoldierCanvas::ShowLayer();
    if (resultItem) resultItem->SetActiveState(false);
    // Must come before LoadAllCopies: OnAddNewItem skips a pair that is still in dictItem, and old
    // picks could point at copies that are gone.
    ClearAll();
    LoadAllCopies();
    UpdateSlots();
    UpdateCombineButton();
}

void UI_FuseController::ClearAll() {
    for (auto& [pair, button] : dictItem) {
        button->SetBeChoose(false);
        button->gameObject().SetActive(false);
        // Buttons are kept for reuse, not destroyed; OnAddNewItem takes from this pool before it
        // makes a new one.
        buttonItemPool.push_back(button);
    }
    dictItem.clear();
    for (Int2& slot : listItemToCombine) slot.SetToZero();
}

void UI_FuseController::LoadAllCopies() {
    if (!dataGlobal || !dataGlobal->userProfile) return;
    const DataPlayer& p = dataGlobal->userProfile->dataPlayer;
    auto add = [this](int id, int y) { OnAddNewItem(id, y); };
    ForEachCopy(p.listGunInventory, add);
    ForEachCopy(p.listHatInventory, add);
    ForEachCopy(p.listShirtInventory, add);
    ForEachCopy(p.listShoesInventory, add);
    ForEachCopy(p.listBackpackInventory, add);
    ForEachCopy(p.listGlassesInventory, add);
    // Locks are set once the whole list is in, since OnAddNewItem leaves a new button unlocked.
    UpdateLocks();
}

std::string UI_FuseController::IconOf(int id) const {
    if (!dataGlobal) return {};
    return dataGlobal->dataResource.GetImageItem(id).value_or("");
}

void UI_FuseController::OnAddNewItem(int id_x, int id_y) {
    const Int2 pair{id_x, id_y};
    if (dictItem.count(pair)) return;
    ButtonItemFuseElement* button = nullptr;
    if (!buttonItemPool.empty()) {
        button = buttonItemPool.back();
        buttonItemPool.pop_back();
    } else if (templateButtonItem && parentItem) {
        button = templateButtonItem(parentItem->transform());
    }
    if (!button) return;
    if (parentItem) button->transform().SetParent(&parentItem->transform(), false);
    button->SetBeChoose(false);
    button->SetStateLock(false);
    // Copy 0 has no suffix: item 7 gives FuseItem_7 for its first copy and FuseItem_7_2 for copy
    // index 2.
    button->gameObject().name =
        "FuseItem_" + std::to_string(id_x) + (id_y > 0 ? "_" + std::to_string(id_y) : "");
    // A pooled button may have stood for another copy, so its callback, picture and marks are set
    // afresh for this pair.
    button->Init([this, pair] { OnClickItemElement(pair.x, pair.y); });
    button->SetImageItem(IconOf(id_x));
    button->SetActiveState(true);
    dictItem[pair] = button;
    // A new key can land in the middle of the map and shift the buttons after it, so the whole
    // grid is placed again.
    LayOut();
}

void UI_FuseController::OnRemoveItem(int id_x, int id_y) {
    auto found = dictItem.find(Int2{id_x, id_y});
    if (found == dictItem.end()) return;
    // Counted before the erase, so it includes the copy being removed and bounds the renumbering
    // below.
    int quantity = 0;
    for (const auto& [pair, button] : dictItem) quantity += pair.x == id_x ? 1 : 0;
    ButtonItemFuseElement* removed = found->second;
    dictItem.erase(found);
    removed->SetBeChoose(false);
    removed->gameObject().SetActive(false);
    buttonItemPool.push_back(removed);
    // Moves later copies down by one, lowest first, so the target key is already free. With four
    // copies and index 1 removed, 2 becomes 1 and 3 becomes 2; index 4 is not found and is
    // skipped.
    for (int k = id_y + 1; k - 1 < quantity; ++k) {
        auto later = dictItem.find(Int2{id_x, k});
        if (later == dictItem.end()) continue;
        ButtonItemFuseElement* button = later->second;
        dictItem.erase(later);
        const Int2 moved{id_x, k - 1};
        dictItem[moved] = button;
        // The old callback would still report index k, so the button gets one with its new pair.
        button->Init([this, moved] { OnClickItemElement(moved.x, moved.y); });
        // A picked copy keeps its slot, but the slot must follow the new index or it would name
        // another copy.
        if (button->IsBeChoosing())
            for (Int2& slot : listItemToCombine)
                if (slot == Int2{id_x, k}) slot = moved;
    }
    LayOut();
}

// Toggles a copy in or out of the slots. Unknown and locked copies are ignored.
void UI_FuseController::OnClickItemElement(int x, int y) {
    auto found = dictItem.find(Int2{x, y});
    if (found == dictItem.end() || found->second->IsLocked()) return;
    ButtonItemFuseElement* button = found->second;
    const Int2 pair{x, y};
    if (button->IsBeChoosing()) {
        // The other picks stay where they are: dropping the second of three leaves a gap in the
        // middle, and the next pick fills it.
        for (Int2& slot : listItemToCombine)
            if (slot == pair) slot.SetToZero();
        button->SetBeChoose(false);
    } else {
        Int2* empty = nullptr;
        for (Int2& slot : listItemToCombine)
            if (slot.isZero()) {
                empty = &slot;
                break;
            }
        // Three chosen already: the pick is refused.
        if (!empty) return;
        *empty = pair;
        button->SetBeChoose(true);
    }
    if (resultItem) resultItem->SetActiveState(false);
    UpdateCombineButton();
    UpdateSlots();
}

void UI_FuseController::OnClickSlotElement(int index) {
    if (index < 0 || index >= 3) return;
    const Int2 pair = listItemToCombine[static_cast<size_t>(index)];
    if (pair.isZero()) return;
    // A filled slot's copy is marked as chosen, so this same toggle takes it out again.
    OnClickItemElement(pair.x, pair.y);
}

Int2 UI_FuseController::ChoosedID() {
    // Reset first, so a pick from an earlier call does not remain when all slots are empty.
    choosedID = Int2::zero;
    for (const Int2& slot : listItemToCombine)
        if (!slot.isZero()) {
            choosedID = slot;
            break;
        }
    return choosedID;
}

// Checks only that the slots are filled, not that the items match. Three mismatched copies still
// enable the button; the hint then gives the reason.
bool UI_FuseController::IsCombineEnabled() const {
    for (const Int2& slot : listItemToCombine)
        if (slot.isZero()) return false;
    return true;
}

void UI_FuseController::UpdateSlots() {
    for (size_t j = 0; j < listButtonItemToCombine.size(); ++j) {
        ButtonItemElement* slot = listButtonItemToCombine[j].Get();
        if (!slot) continue;
        const Int2 pair = listItemToCombine[j];
        slot->SetActiveState(!pair.isZero());
        if (!pair.isZero()) slot->SetImageItem(IconOf(pair.x));
    }
}

void UI_FuseController::UpdateCombineButton() {
    if (btnCombine) btnCombine->interactable = IsCombineEnabled();
    if (txtHint && dataGlobal && dataGlobal->userProfile)
        txtHint->SetText(HintFor(ItemFusion::CanCombine(*dataGlobal->userProfile, listItemToCombine)));
}

void UI_FuseController::UpdateLocks() {
    if (!dataGlobal || !dataGlobal->userProfile) return;
    // The lock goes by item id, so all copies of an equipped item are locked, not just one.
    for (auto& [pair, button] : dictItem)
        button->SetStateLock(ItemFusion::IsEquipped(*dataGlobal->userProfile, pair.x));
}

// Places buttons in map order, centred across. With 5 columns and a step of 180, left is -360; in
// a container 900 high, top is 450 - 90 = 360. Button 7 falls in column 2 of row 1, at (0, 180).
// The column count must not be zero, as it divides the index.
void UI_FuseController::LayOut() {
    int i = 0;
    const float left = -cellStep * static_cast<float>(columns - 1) / 2.0f;
    // Rows fill the container from its top.
    const ks::RectTransform* area = parentItem ? ks::RectTransform::Of(*parentItem) : nullptr;
    const float top = (area ? area->sizeDelta.y / 2.0f : 0.0f) - cellStep / 2.0f;
    for (auto& [pair, button] : dictItem) {
        if (auto* rect = ks::RectTransform::Of(button->gameObject()))
            rect->anchoredPosition = {left + cellStep * static_cast<float>(i % columns),
                                      top - cellStep * static_cast<float>(i / columns)};
        ++i;
    }
}

void UI_FuseController::OnClickCombine() {
    if (!dataGlobal || !dataGlobal->userProfile || !IsCombineEnabled()) return;
    // A copy is kept because the slots are zeroed below while the three pairs are still needed.
    const std::array<Int2, 3> chosen = listItemToCombine;
    const std::optional<Int2> result = ItemFusion::Combine(*dataGlobal->userProfile, chosen);
    // A refused merge leaves the picks in place and only refreshes the button and hint.
    if (!result) {
        UpdateCombineButton();
        return;
    }
    for (const Int2& pair : chosen)
        if (auto found = dictItem.find(pair); found != dictItem.end()) found->second->SetBeChoose(false);
    for (Int2& slot : listItemToCombine) slot.SetToZero();
    OnRemoveItem(chosen[2].x, chosen[2].y);
    OnRemoveItem(chosen[1].x, chosen[1].y);
    if (resultItem) {
        resultItem->SetImageItem(IconOf(result->x));
        resultItem->SetActiveState(true);
    }
    UpdateLocks();
    UpdateSlots();
    UpdateCombineButton();
    // Looked up after the merge, so the rank shown is the new one.
    const AbsKorvaneItemInventory* merged = dataGlobal->userProfile->GetItemInventory(result->x);
    const AbsItemShopData* item =
        dataGlobal->dataShop ? dataGlobal->dataShop->GetItemShopData(result->x) : nullptr;
    // Has to follow UpdateCombineButton, which has just written the hint for empty slots; that
    // hint stays if either lookup finds nothing.
    if (txtHint && merged && item)
        txtHint->SetText(item->nameItem + " rose to " +
                         std::string(StringHelper::GetRankName(merged->rankOfItem)));
}

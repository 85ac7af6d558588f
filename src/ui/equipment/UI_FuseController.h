#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "ui/equipment/Int2.h"
#include "ui/layers/KorvaneSoldierCanvas.h"

class ButtonItemElement;
class ButtonItemFuseElement;
namespace ks {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace ks

// The fusion screen (FUSE): every copy the player holds as a button, three combine slots, and the
// combine button once all three are filled. A chosen copy takes the first empty slot; with the
// three full, further picks are refused. Equipped items are locked. Combining merges the three
// (ItemFusion) and shows the result.
class UI_FuseController : public KorvaneSoldierCanvas {
public:
    // Copy buttons not in use, ready for the next copy.
    std::vector<ButtonItemFuseElement*> buttonItemPool;
    std::map<Int2, ButtonItemFuseElement*> dictItem;
    std::array<Int2, 3> listItemToCombine{};
    Int2 choosedID{};
    std::array<ks::Ref<ButtonItemElement>, 3> listButtonItemToCombine;
    ks::Ref<ButtonItemElement> resultItem;
    // Makes a copy button (inactive) under `parent`.
    std::function<ButtonItemFuseElement*(ks::Transform& parent)> templateButtonItem;
    ks::Ref<ks::GameObject> parentItem;
    ks::Ref<ks::Button> btnClose;
    ks::Ref<ks::Button> btnCombine;
    // Says why the chosen copies do not combine ("" when they do).
    ks::Ref<ks::Text> txtHint;
    // Copy buttons a row of the grid, and the spacing of the grid.
    int columns = 5;
    float cellStep = 180.0f;

    void StartLayer() override;
    // Hides the result and lists the copies again (the inventory may have changed).
    void ShowLayer() override;

    // Adds a button for a new copy (item id, copy index).
    void OnAddNewItem(int id_x, int id_y);
    // Removes a copy's button and renumbers the later copies of the item against the number of
    // copies listed before the removal (the inventory already reads 0 for a merged-away item).
    void OnRemoveItem(int id_x, int id_y);
    void OnClickItemElement(int x, int y);
    void OnClickSlotElement(int index);
    // Merges the three chosen copies; nothing unless they combine.
    void OnClickCombine();
    // The first filled slot's pair, or zero.
    Int2 ChoosedID();
    bool IsCombineEnabled() const;

private:
    void LoadAllCopies();
    void ClearAll();
    void UpdateSlots();
    void UpdateCombineButton();
    void UpdateLocks();
    void LayOut();
    std::string IconOf(int id) const;
};

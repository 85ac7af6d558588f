#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "ui/equipment/IUpgradeController.h"

class ButtonEquipmentElement;
class ButtonTab;
class DataManager;
class ShowValueChangeController;
class SkeletonCharacterItemEquiper;
class TabItemElement;
struct UpgradeResource;
namespace ks {
class Button;
class GameObject;
class Transform;
}  // namespace ks

// The equipment browser the upgrade tab and the upgrade popup share: six slots, six type tabs, eight
// item rows and a preview of the current character holding the equipped gun. A row buys, equips or
// unlocks a trial; every equip shows its stat change. What differs between the two hosts (ending
// trials, too few coins) is theirs.
class EquipmentBrowser : public ks::Behaviour, public IUpgradeController {
public:
    std::shared_ptr<UpgradeResource> dataUpgradeResource;
    ks::Ref<SkeletonCharacterItemEquiper> spinCharacterEquipper;
    std::array<ks::Ref<ButtonEquipmentElement>, 6> arrayButtonEquipElement;
    std::array<ks::Ref<ButtonTab>, 6> listButtonChangeTabItem;
    ks::Ref<ks::Button> btnChangeSoldier;
    ks::Ref<ks::Button> btnFuse;
    // Container of the rows, and the maker of one row under it.
    ks::Ref<ks::GameObject> parentItem;
    std::function<TabItemElement*(ks::Transform& parent)> templateTabItem;
    std::vector<TabItemElement*> listTabButtonElement;
    ks::Ref<ShowValueChangeController> showValueChangeController;
    // Where the first row stands in its container, and the distance down to the next.
    ks::Vec2 firstRowAt{0, 0};
    float rowStep = 120.0f;
    // The type shown; -1 until the first showing.
    int currentIndex = -1;
    // A buy the player cannot pay for; the host decides what the player sees.
    std::function<void()> onNotEnoughCoins;

    // Once: slots, tabs, the preview, the change-soldier and fuse buttons, the eight rows.
    void StartBrowser(DataManager* data);
    // Chooses type i; the type already shown reloads nothing.
    void ChooseType(int type);
    // The shown type's rows, slots, tabs and states again (after a change made elsewhere).
    void Refresh();
    // The preview: the current character holding the gun in slot 0.
    void LoadCharacterSkin();

    void OnClickWatchVideoToEquipItem(int idItem) override;
    void OnClickBuyItem(int idItem) override;
    void OnClickEquipItem(int idItem) override;
    void OnClickEquipElement(int index) override;
    void OnClickInfoItem(int idItem) override;

    void Update() override;
    void OnDestroy() override;

private:
    void FillRows();
    void UpdateSlotsAndTabs();
    void UpdateRowsState();
    void UpdateSlotIcon(int slot);
    // A summary of what the screen shows of the profile: a change made elsewhere (the information
    // screen, fusion, another screen) redraws it.
    size_t ProfileSignature() const;

    DataManager* data_ = nullptr;
    size_t signature_ = 0;
    bool started_ = false;
};

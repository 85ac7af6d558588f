#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class IUpgradeController;
namespace ks {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace ks

// One row of the item list: the item's picture and description, and either the buy and trial
// buttons (not owned) or the equip button and the equipped mark (owned, held or on trial). The
// information button shows the item on its own screen.
class TabItemElement : public ks::Behaviour {
public:
    ks::Ref<ks::Image> imgSprItem;
    ks::Ref<ks::Text> txtDescription;
    ks::Ref<ks::GameObject> objEquipped;
    ks::Ref<ks::Button> btnEquip;
    ks::Ref<ks::Button> btnTryByWatchVideo;
    ks::Ref<ks::Button> btnBuy;
    ks::Ref<ks::Button> btnInfo;
    ks::Ref<ks::Text> txtPriceBuy;
    ks::Ref<ks::GameObject> objBeChoosing;
    ks::Ref<ks::GameObject> objOwned;
    ks::Ref<ks::GameObject> objNotOwn;
    // 0 until the row shows an item: its buttons then do nothing.
    int idItem = 0;
    IUpgradeController* uiUpgradeController = nullptr;

    // Binds the buy, equip, trial and information buttons to the controller with the row's item.
    void Init(IUpgradeController* uiUpgradeElement);
    void SetDataItem(int id, const std::string& icon, const std::string& description);
    void SetActive(bool isActive);
    void SetBeChoosed(bool isChoosed);
    void SetStateOwned(bool isOwned);
    void SetPriceBuy(int price);
    // The equip button takes taps only when the item is not the equipped one.
    void SetStateButtonEquip(bool isEquipped);

    bool IsOwnedShown() const { return owned_; }

private:
    bool bound_ = false;
    bool owned_ = false;
    bool equipped_ = false;
};

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/profile/UserDataSimple.h"
#include "platform/core/Ref.h"
#include "ui/equipment/CashElement.h"
#include "ui/equipment/GemElement.h"
#include "ui/lobby/AbsTabLobby.h"

class BaseDataUserUIShow;
class ButtonTab;
class DataShopController;
class InAppPurchaseController;
class PackageController;
class ShopView;
class UserProfileController;
namespace ks {
class Button;
class GameObject;
class ScrollView;
class Transform;
}  // namespace ks

// The lobby's shop tab (tab 0). Section 0 sells gem packs and the offer packages through the store,
// section 1 cash packs, four boosters and the video cash for gems or a video. Store goods are
// granted by the purchase controller from the product it delivered; this screen only shows the
// message of that product. Gem trades read the gems when they are paid, in one saved group.
class ShopController : public AbsTabLobby, public IPurchaseGem, public IPurchaseCash {
public:
    static constexpr int AMOUNT_REWARD_CASH_WATCH_VIDEO = 500;
    static constexpr int kSectionGem = 0;
    static constexpr int kSectionCash = 1;
    static constexpr int kBoosterAmount = 10;

    // A booster sold for gems.
    struct BoosterOffer {
        USER_DATA_SIMPLE kind;
        int gemCost;
    };
    static constexpr BoosterOffer kBoosterHP{USER_DATA_SIMPLE::BOOSTER_HP, 100};
    static constexpr BoosterOffer kBoosterDamage{USER_DATA_SIMPLE::BOOSTER_DMG, 100};
    static constexpr BoosterOffer kBoosterArmor{USER_DATA_SIMPLE::BOOSTER_ARMOR, 80};
    static constexpr BoosterOffer kBoosterMS{USER_DATA_SIMPLE::BOOSTER_MS, 80};

    ks::Ref<ShopView> shopView;
    std::vector<ks::Ref<BaseDataUserUIShow>> listBaseData;
    // Make one element under a parent (the template's look).
    std::function<CashElement*(ks::Transform& parent)> cashElementTemplate;
    std::vector<CashElement*> listCashElement;
    std::function<GemElement*(ks::Transform& parent)> gemElement;
    std::vector<GemElement*> listGemElement;
    std::vector<ButtonTab*> listbuttonTab;
    std::vector<ks::Ref<ks::GameObject>> listPanelContent;
    std::vector<ks::Ref<ks::Transform>> listContentTransform;
    ks::Ref<ks::Button> btnWatchVideoToReceivedCash;
    ks::Ref<PackageController> packController;
    ks::Ref<ks::ScrollView> scrollRectContent;
    ks::Ref<ks::Button> btnHealth;
    ks::Ref<ks::Button> btnBuyDamage;
    ks::Ref<ks::Button> btnBuyArmor;
    ks::Ref<ks::Button> btnBuyMS;
    // The pack last tapped (shown state only: grants follow the delivered product).
    int indexCashPack = -1;
    int indexGemPack = -1;
    int indexPackage = -1;

    void StartLayer() override;
    void ShowLayer() override;
    void HideLayer() override;
    // The lobby's jumps: the gem section, the cash section.
    void MoveToGemSection() { JumpToSection(kSectionGem); }
    void MoveToCashSection() { JumpToSection(kSectionCash); }
    void Update() override;

    // Shows section `index` only and marks its tab.
    void ChooseSection(int index);
    int GetCurrentSection() const { return section_; }

    void PerchaseGem(int index) override;
    void PerchaseCash(int index) override;
    void OnClickBuyPackage(int index);
    void OnClickBuyBooster(const BoosterOffer& offer);
    void OnClickWatchVideo();
    // The store delivered and granted `productId`: its message, and the package list brought up to
    // date (a starter offer now owned leaves it).
    void OnStoreDelivered(const std::string& productId);
    // Gem and package prices from the store, once it is ready.
    bool ArePricesFilled() const { return pricesFilled_; }

private:
    void AcceptCashPack(int index);
    void PayVideoCash();
    void BuyProduct(int productIndex);
    void FillStorePrices();
    void JumpToSection(int index);
    UserProfileController* Profile() const;
    const DataShopController* Shop() const;
    static InAppPurchaseController* Store();

    int section_ = 0;
    int jumpSection_ = -1;
    bool shown_ = false;
    bool pricesFilled_ = false;
};

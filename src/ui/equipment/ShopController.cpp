/*
 * Runs the shop tab: it fills the section panels with pack cards, wires the buttons and turns taps
 * into gem trades, store purchases or a video request. StartLayer comes first, because it makes
 * the cards that FillStorePrices writes to. A cash pack goes from PerchaseCash through a question
 * to AcceptCashPack, while a booster is paid at once. Gem packs and offers meet in BuyProduct, and
 * the answer arrives later in OnStoreDelivered. Section changes end in ChooseSection, with
 * jumpSection_ carrying a request over to the next ShowLayer.
 */
#include "ui/equipment/ShopController.h"

#include <string>

#include "data/audio/AudioAssistant.h"
#include "data/catalogue/DataShopController.h"
#include "data/profile/DataManager.h"
#include "data/profile/StringHelper.h"
#include "data/profile/UserProfileController.h"
#include "monetization/AdManager.h"
#include "monetization/IAPPackController.h"
#include "monetization/InAppPurchaseController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "ui/common/BaseDataUserUIShow.h"
#include "ui/equipment/ButtonTab.h"
#include "ui/equipment/PackageController.h"
#include "ui/equipment/ShopTrade.h"
#include "ui/equipment/ShopView.h"
#include "ui/layers/UICanvasController.h"

namespace {

// With no canvas controller the message is dropped, and the calling handler carries on as usual.
void Warn(const std::string& title, const std::string& text) {
    if (UICanvasController::Instance) UICanvasController::Instance->ShowPopUpWarning(title, text);
}

void WarnShort() {
    Warn(ShopTexts::kOops, ShopTexts::kNotEnoughDiamond);
}

}  // namespace

InAppPurchaseController* ShopController::Store() {
    return IAPPackController::store;
}

// Handlers fetch the profile anew instead of keeping the pointer, and have to accept null while
// there is no dataGlobal.
UserProfileController* ShopController::Profile() const {
    return dataGlobal ? dataGlobal->userProfile : nullptr;
}

const DataShopController* ShopController::Shop() const {
    return dataGlobal ? dataGlobal->dataShop.get() : nullptr;
}

// Meant to run once: a second run would make another set of cards and append them to the lists.
void ShopController::StartLayer() {
    AbsTabLobby::StartLayer();
    if (shopView) shopView->controller = this;
    for (const ks::Ref<BaseDataUserUIShow>& display : listBaseData)
        if (display) display->Init();
    for (size_t i = 0; i < listbuttonTab.size(); ++i) {
        const int index = static_cast<int>(i);
        listbuttonTab[i]->index = index;
        // The index is copied into the listener, because the loop variable is gone by the time of
        // a tap. A tab's position in the list is also its section number.
        listbuttonTab[i]->Init([this, index] {
            AudioAssistant::Shot(NameSound::UI_Touch);
            ChooseSection(index);
        });
    }
    const std::pair<ks::Ref<ks::Button>*, const BoosterOffer*> boosters[] = {{&btnHealth, &kBoosterHP},
                                                                             {&btnBuyDamage, &kBoosterDamage},
                                                                             {&btnBuyArmor, &kBoosterArmor},
                                                                             {&btnBuyMS, &kBoosterMS}};
    // The listener keeps a pointer to the offer itself, a static constant, and not to the local
    // array, which ends with this method. A button that was not set is skipped.
    for (const auto& booster : boosters) {
        const BoosterOffer* offer = booster.second;
        if (*booster.first)
            (*booster.first)->onClick.AddListener([this, offer] { OnClickBuyBooster(*offer); });
    }
    const DataShopController* shop = Shop();
    if (shop && cashElementTemplate && shopView) {
        for (size_t i = 0; i < shop->listCashPack.size(); ++i) {
            ks::Transform* slot = shopView->GetCashSlot(static_cast<int>(i));
            CashElement* element = slot ? cashElementTemplate(*slot) : nullptr;
            // A pack without a slot or card is skipped, so a position in listCashElement can
            // differ from the pack's index. If pack 1 is skipped, position 1 holds pack 2, and the
            // card still reports 2 because Init gets the catalogue index.
            if (!element) continue;
            const ShopDataCashPack& pack = shop->listCashPack[i];
            element->gameObject().name = "CashPack_" + std::to_string(i);
            element->Init(this, static_cast<int>(i));
            element->SetData(pack.icon, std::to_string(pack.amountCash), pack.price);
            listCashElement.push_back(element);
        }
    }
    if (shop && gemElement && shopView) {
        for (size_t i = 0; i < shop->listGemPack.size(); ++i) {
            ks::Transform* slot = shopView->GetGemSlot(static_cast<int>(i));
            GemElement* element = slot ? gemElement(*slot) : nullptr;
            if (!element) continue;
            const ShopDataGemPack& pack = shop->listGemPack[i];
            element->gameObject().name = "GemPack_" + std::to_string(i);
            element->Init(this, static_cast<int>(i));
            // The best-deal mark goes by position: the third pack in the catalogue gets it,
            // whatever it contains.
            element->SetBestDeal(i == 2);
            element->SetData(pack.icon, std::to_string(pack.amountGem));
            listGemElement.push_back(element);
        }
    }
    if (btnWatchVideoToReceivedCash)
        btnWatchVideoToReceivedCash->onClick.AddListener([this] { OnClickWatchVideo(); });
    // This only binds the cards to the shop; their prices are written by FillStorePrices.
    if (packController) packController->InitPackage(this);
    // Prices come from the store: now if it is ready, else on the first frame it is (Update).
    if (Store() && Store()->IsInitialized()) FillStorePrices();
    // Leaves one panel active even before the first ShowLayer.
    ChooseSection(kSectionGem);
}

void ShopController::ShowLayer() {
    shown_ = true;
    // A stored jump counts for one showing. After a jump to section 1 from a hidden tab, this
    // opens section 1 and clears the request, so the next showing opens section 0 again.
    ChooseSection(jumpSection_ >= 0 ? jumpSection_ : kSectionGem);
    jumpSection_ = -1;
    const UserProfileController* profile = Profile();
    // Without a profile the starter offer counts as not owned and its card stays visible.
    if (packController) packController->RefreshOwned(profile && profile->dataPlayer.isBoughtStarterPack);
}

void ShopController::HideLayer() {
    shown_ = false;
}

void ShopController::JumpToSection(int index) {
    // The lobby swipes to this tab first; its showing (now or at the end of the swipe) keeps the
    // section asked for instead of the default one.
    if (!shown_) jumpSection_ = index;
    // A tab already on screen switches here and stores nothing, since a stored request would
    // wrongly decide its next showing.
    ChooseSection(index);
}

void ShopController::Update() {
    if (pricesFilled_) return;
    if (Store() && Store()->IsInitialized()) FillStorePrices();
}

void ShopController::FillStorePrices() {
    // This flag ends the polling in Update, so both callers check first that the store is ready. A
    // call made too early would leave the prices unfilled for good.
    pricesFilled_ = true;
    const InAppPurchaseController* store = Store();
    const DataShopController* shop = Shop();
    for (GemElement* element : listGemElement) {
        // The card is asked for its catalogue index, because its place in listGemElement shifts
        // when a pack was skipped.
        const int index = element->GetIndex();
        if (shop && index < static_cast<int>(shop->listGemPack.size()))
            element->SetPrice(
                ShopTrade::PriceOf(store, shop->listGemPack[static_cast<size_t>(index)].indexInApp));
    }
    if (packController) packController->RefreshPrices(store);
}

void ShopController::ChooseSection(int index) {
    // A bad index is refused before anything changes, so the current section, its tab and its
    // panel stay as they are.
    if (index < 0 || index >= static_cast<int>(listPanelContent.size())) return;
    section_ = index;
    for (size_t i = 0; i < listbuttonTab.size(); ++i)
        listbuttonTab[i]->SetBeChoosed(static_cast<int>(i) == index);
    for (size_t i = 0; i < listPanelContent.size(); ++i)
        if (listPanelContent[i]) listPanelContent[i]->SetActive(static_cast<int>(i) == index);
    // The scroll view has to follow the visible panel, or it would go on working with the hidden
    // one. The index is checked again because this list is separate from listPanelContent.
    if (!scrollRectContent || index >= static_cast<int>(listContentTransform.size())) return;
    if (ks::Transform* content = listContentTransform[static_cast<size_t>(index)].Get())
        scrollRectContent->content = ks::RectTransform::Of(content->gameObject());
}

void ShopController::PerchaseCash(int index) {
    const UserProfileController* profile = Profile();
    const DataShopController* shop = Shop();
    if (!profile || !shop || index < 0 || index >= static_cast<int>(shop->listCashPack.size())) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    // Spares the player a question that cannot end in a purchase: at a price of 100, 99 gems stop
    // here and 100 go on. The balance can change while the popup is open, so AcceptCashPack
    // handles a shortage too.
    if (profile->GetBaseItem(USER_DATA_SIMPLE::DIAMOND) <
        shop->listCashPack[static_cast<size_t>(index)].price)
        return WarnShort();
    indexCashPack = index;
    UICanvasController* ui = UICanvasController::Instance;
    if (!ui) return;
    // The popup keeps the pack it asked about; a later tap elsewhere cannot change what it sells.
    ks::Ref<ShopController> self(this);
    ui->ShowPopUpOption(ShopTexts::kBuyCashTitle, ShopTexts::kBuyCashText, [self, index] {
        if (self) self->AcceptCashPack(index);
    });
}

// Runs when the popup is accepted, so profile and shop are fetched again. The index was checked in
// PerchaseCash, and the success message relies on that when it reads the pack's amount.
void ShopController::AcceptCashPack(int index) {
    UserProfileController* profile = Profile();
    const DataShopController* shop = Shop();
    if (!profile || !shop) return;
    switch (ShopTrade::BuyCashPack(*profile, *shop, index)) {
        case ShopTrade::Result::Done:
            return Warn(ShopTexts::kCongratulation,
                        StringHelper::Format(ShopTexts::kYouHaveCashes,
                                             shop->listCashPack[static_cast<size_t>(index)].amountCash));
        case ShopTrade::Result::Short:
            return WarnShort();
        // Other results are logged and not shown to the player.
        default:
            ks::Log::Warning("shop: cash pack " + std::to_string(index) + " was not bought");
    }
}

void ShopController::OnClickBuyBooster(const BoosterOffer& offer) {
    UserProfileController* profile = Profile();
    if (!profile) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    // There is no question and no success message; a shortage is the one result shown. The health
    // booster, for example, trades 100 gems for 10 pieces.
    if (ShopTrade::BuyWithGems(*profile, offer.gemCost, offer.kind, kBoosterAmount) ==
        ShopTrade::Result::Short)
        WarnShort();
}

void ShopController::PerchaseGem(int index) {
    const DataShopController* shop = Shop();
    if (!shop || index < 0 || index >= static_cast<int>(shop->listGemPack.size())) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    indexGemPack = index;
    // Two kinds of index meet here: the card's place in listGemPack and the product index stored
    // in that pack. The store needs the second.
    BuyProduct(shop->listGemPack[static_cast<size_t>(index)].indexInApp);
}

void ShopController::OnClickBuyPackage(int index) {
    const int product = PackageController::ProductOf(index);
    if (product < 0) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    indexPackage = index;
    BuyProduct(product);
}

void ShopController::BuyProduct(int productIndex) {
    InAppPurchaseController* store = Store();
    const std::string id = ShopTrade::ProductId(productIndex);
    // A product index without an id ends here, before any request reaches the store.
    if (!store || id.empty()) return;
    // A purchase already on its way is refused by the store; nothing here changes then.
    ks::Ref<ShopController> self(this);
    store->BuyProductID(
        id,
        [self](const std::string& delivered) {
            if (self) self->OnStoreDelivered(delivered);
        },
        this);
}

void ShopController::OnStoreDelivered(const std::string& productId) {
    const DataShopController* shop = Shop();
    if (!shop) return;
    // The message is chosen from the delivered id and not from indexGemPack or indexPackage, which
    // a later tap may have changed.
    const ShopMessage message = ShopTrade::ForShopDelivery(productId, *shop);
    Warn(message.title, message.text);
    const UserProfileController* profile = Profile();
    if (packController) packController->RefreshOwned(profile && profile->dataPlayer.isBoughtStarterPack);
}

void ShopController::OnClickWatchVideo() {
    AudioAssistant::Shot(NameSound::UI_Touch);
    AdManager* ads = AdManager::instance;
    if (!ads) return Warn(ShopTexts::kOops, ShopTexts::kNoVideo);
    // The manager pays each watched video once, to this request only.
    ks::Ref<ShopController> self(this);
    const AdManager::RewardRequest request = ads->ShowReward(
        [self] {
            if (self) self->PayVideoCash();
        },
        this);
    // Only the lack of a video is reported here. The cash is paid in the callback, so returning
    // from ShowReward does not mean that anything was earned.
    if (request == AdManager::RewardRequest::NoVideo) Warn(ShopTexts::kOops, ShopTexts::kNoVideo);
}

void ShopController::PayVideoCash() {
    UserProfileController* profile = Profile();
    // The congratulation must follow a trade that reports Done, so a failed payment shows no
    // amount.
    if (!profile ||
        ShopTrade::GiveVideoCash(*profile, AMOUNT_REWARD_CASH_WATCH_VIDEO) != ShopTrade::Result::Done)
        return;
    Warn(ShopTexts::kCongratulation,
         StringHelper::Format(ShopTexts::kYouHaveCashes, AMOUNT_REWARD_CASH_WATCH_VIDEO));
}

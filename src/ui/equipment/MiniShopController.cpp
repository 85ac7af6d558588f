/*
 * Runs a small shop that sells gem packs through the store and cash packs for gems. StartLayer
 * builds one card per pack from the shop data, and the cards report taps back with their pack
 * index. Gem prices come from the store and are filled in once it is initialized, whereas cash
 * prices are known at once and each card's affordability follows the gem balance. A cash purchase
 * finishes within the tap; a gem purchase finishes later, in the store's callback.
 */
#include "ui/equipment/MiniShopController.h"

#include "data/audio/AudioAssistant.h"
#include "data/catalogue/DataShopController.h"
#include "data/profile/DataManager.h"
#include "data/profile/StringHelper.h"
#include "data/profile/UserProfileController.h"
#include "monetization/IAPPackController.h"
#include "monetization/InAppPurchaseController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/equipment/ShopTrade.h"
#include "ui/layers/LayerCanvasFactory.h"
#include "ui/layers/UICanvasController.h"

UserProfileController* MiniShopController::Profile() const {
    return dataGlobal ? dataGlobal->userProfile : nullptr;
}

const DataShopController* MiniShopController::Shop() const {
    return dataGlobal ? dataGlobal->dataShop.get() : nullptr;
}

void MiniShopController::StartLayer() {
    KorvaneSoldierCanvas::StartLayer();
    if (btnClose) btnClose->onClick.AddListener([this] { Close(); });
    const DataShopController* shop = Shop();
    ks::Transform* parent = parentPackElement.Get();
    if (!shop || !parent) return;
    // Without a card factory the loop does not run at all. A card that could not be made is
    // skipped, so positions in listGemElement can differ from pack indices; later code therefore
    // asks each card for GetIndex.
    for (size_t i = 0; gemElement && i < shop->listGemPack.size(); ++i) {
        GemElement* element = gemElement(*parent);
        if (!element) continue;
        const ShopDataGemPack& pack = shop->listGemPack[i];
        element->gameObject().name = "MiniGemPack_" + std::to_string(i);
        element->Init(this, static_cast<int>(i));
        // Marks the third gem pack, index 2.
        element->SetBestDeal(i == 2);
        element->SetData(pack.icon, std::to_string(pack.amountGem));
        // A pack with no entry in the position list stays where the factory put it.
        if (i < listPositionGem.size()) LayerCanvasFactory::Place(element->gameObject(), listPositionGem[i]);
        listGemElement.push_back(element);
    }
    for (size_t i = 0; cashElementTemplate && i < shop->listCashPack.size(); ++i) {
        CashElement* element = cashElementTemplate(*parent);
        if (!element) continue;
        const ShopDataCashPack& pack = shop->listCashPack[i];
        element->gameObject().name = "MiniCashPack_" + std::to_string(i);
        element->Init(this, static_cast<int>(i));
        element->SetData(pack.icon, std::to_string(pack.amountCash), pack.price);
        if (i < listPositionCash.size())
            LayerCanvasFactory::Place(element->gameObject(), listPositionCash[i]);
        listCashElement.push_back(element);
    }
}

void MiniShopController::ShowLayer() {
    KorvaneSoldierCanvas::ShowLayer();
    RefreshAffordable();
    // The store may not be ready at the first showing, so UpdateLayer repeats this test until the
    // prices have been filled.
    if (!pricesFilled_ && IAPPackController::store && IAPPackController::store->IsInitialized())
        FillStorePrices();
}

void MiniShopController::UpdateLayer() {
    RefreshAffordable();
    // A store that became ready while the shop was open still fills the prices.
    if (!pricesFilled_ && IAPPackController::store && IAPPackController::store->IsInitialized())
        FillStorePrices();
}

void MiniShopController::FillStorePrices() {
    // Set so that the per-update check does not ask for the prices again.
    pricesFilled_ = true;
    const DataShopController* shop = Shop();
    if (!shop) return;
    for (GemElement* element : listGemElement) {
        const int index = element->GetIndex();
        if (index < static_cast<int>(shop->listGemPack.size()))
            element->SetPrice(ShopTrade::PriceOf(IAPPackController::store,
                                                 shop->listGemPack[static_cast<size_t>(index)].indexInApp));
    }
}

// Run on each update as well as on showing, so cards follow gems gained or spent while the shop is
// open.
void MiniShopController::RefreshAffordable() {
    const UserProfileController* profile = Profile();
    const DataShopController* shop = Shop();
    if (!profile || !shop) return;
    const int gems = profile->GetBaseItem(USER_DATA_SIMPLE::DIAMOND);
    for (CashElement* element : listCashElement) {
        const int index = element->GetIndex();
        // A balance equal to the price is enough: 100 gems can buy a pack costing 100.
        if (index < static_cast<int>(shop->listCashPack.size()))
            element->SetAffordable(gems >= shop->listCashPack[static_cast<size_t>(index)].price);
    }
}

void MiniShopController::PerchaseGem(int index) {
    const DataShopController* shop = Shop();
    InAppPurchaseController* store = IAPPackController::store;
    // The index is checked here because it is used to read listGemPack below.
    if (!shop || !store || index < 0 || index >= static_cast<int>(shop->listGemPack.size())) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    indexGemPack = index;
    const std::string id = ShopTrade::ProductId(shop->listGemPack[static_cast<size_t>(index)].indexInApp);
    if (id.empty()) return;
    // The purchase can outlast this call, so the callback tests the reference before it reports
    // the delivery.
    ks::Ref<MiniShopController> self(this);
    store->BuyProductID(
        id,
        [self](const std::string& delivered) {
            if (self) self->OnStoreDelivered(delivered);
        },
        this);
}

// Only announces the purchase: the text is derived from the delivered product id and the shop
// data, and nothing is added to the profile here.
void MiniShopController::OnStoreDelivered(const std::string& productId) {
    const DataShopController* shop = Shop();
    if (!shop || !controller) return;
    const ShopMessage message = ShopTrade::ForShopDelivery(productId, *shop);
    controller->ShowPopUpWarning(message.title, message.text);
}

// The index is not checked in this method. Reading listCashPack for the message relies on
// BuyCashPack returning Done just for a pack that exists.
void MiniShopController::PerchaseCash(int index) {
    UserProfileController* profile = Profile();
    const DataShopController* shop = Shop();
    if (!profile || !shop) return;
    // Out of reach: silence, as the greyed card already says.
    if (ShopTrade::BuyCashPack(*profile, *shop, index) != ShopTrade::Result::Done) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    // The purchase changes the gem balance, so the cards are updated now, before the message
    // appears, without waiting for the next update.
    RefreshAffordable();
    if (controller)
        controller->ShowPopUpWarning(
            ShopTexts::kCongratulation,
            StringHelper::Format(ShopTexts::kYouHaveCashes,
                                 shop->listCashPack[static_cast<size_t>(index)].amountCash));
}

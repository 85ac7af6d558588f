/*
 * Shows either the starter offer or one randomly picked pack, and sells whichever is on screen.
 * ShowLayer settles the choice in isShowStarterPack and currentPack, and OnClickBuy reads the same
 * two fields, so the product bought follows the offer displayed. The countdown is derived from the
 * date held by dayPlayCounter, which StartLayer creates, and is redrawn on showing and then each
 * second. A delivery comes back through a callback that closes the popup and shows a message.
 */
#include "ui/equipment/IAPPackLayer.h"

#include <chrono>

#include "data/audio/AudioAssistant.h"
#include "data/timers/DayPlayCounter.h"
#include "data/timers/ProfileClock.h"
#include "monetization/IAPPackController.h"
#include "monetization/InAppPurchaseController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/equipment/ShopTrade.h"
#include "ui/layers/UICanvasController.h"
#include "ui/lobby/LobbyMapRules.h"

IAPPackLayer::IAPPackLayer() = default;
IAPPackLayer::~IAPPackLayer() = default;

void IAPPackLayer::StartLayer() {
    KorvaneSoldierCanvas::StartLayer();
    // The first opening ever stores now: the starter window starts here.
    dayPlayCounter = std::make_unique<DayPlayCounter>(IAPPackController::KEY_COUNTER_IAP_STARTER_PACK);
    if (btnClose) btnClose->onClick.AddListener([this] { Close(); });
    if (btnBuyPack) btnBuyPack->onClick.AddListener([this] { OnClickBuy(); });
}

void IAPPackLayer::ShowLayer() {
    KorvaneSoldierCanvas::ShowLayer();
    ks::Settings* settings = ks::Settings::Instance();
    // The flag is stored before IsShowStarterPack is asked, so this showing can already take it
    // into account.
    if (dayPlayCounter && settings &&
        dayPlayCounter->GetDayRange() > IAPPackController::DAY_SHOW_STARTER_PACK)
        settings->SetInt(IAPPackController::KEY_CHECK_IF_STILL_SHOW_STARTER_PACK, 1);
    isShowStarterPack = IAPPackController::IsShowStarterPack();
    for (const ks::Ref<ks::GameObject>& pack : listObjectPacks)
        if (pack) pack->SetActive(false);
    if (objStarterOffer) objStarterOffer->SetActive(isShowStarterPack);
    if (txtCountDown) txtCountDown->gameObject().SetActive(isShowStarterPack);
    int product = indexStarterPack;
    if (!isShowStarterPack && !listObjectPacks.empty()) {
        // The pick indexes listObjectPacks directly, so it has to stay below the list's size.
        currentPack = engine().random().Range(0, static_cast<int>(listObjectPacks.size()));
        if (listObjectPacks[static_cast<size_t>(currentPack)])
            listObjectPacks[static_cast<size_t>(currentPack)]->SetActive(true);
        // The two lists run in parallel: with the default indices, pick 1 sells product 12. A pick
        // past the end of listIndexPack gives -1.
        product = currentPack < static_cast<int>(listIndexPack.size())
                      ? listIndexPack[static_cast<size_t>(currentPack)]
                      : -1;
    }
    if (txtShowPrice) txtShowPrice->SetText(ShopTrade::PriceOf(IAPPackController::store, product));
    RefreshCountDown();
}

void IAPPackLayer::UpdateEachSecond() {
    RefreshCountDown();
}

std::string IAPPackLayer::GetCountdownText() const {
    if (!dayPlayCounter) return {};
    // Hours to seconds: 72 hours make 259200, so one hour after the saved date 255600 seconds are
    // left to format.
    const double threshold = IAPPackController::thresholdTime * 3600.0;
    // Instants, not local times: the hours of a daylight-saving change count as they pass.
    const double elapsed =
        std::chrono::duration<double>(ProfileClock::Now() - dayPlayCounter->GetSaveDate()).count();
    if (elapsed > threshold) return {};
    return LobbyMapRules::FormatStarterPackCountdown(static_cast<long long>(threshold - elapsed));
}

void IAPPackLayer::RefreshCountDown() {
    if (!isShowStarterPack || !txtCountDown) return;
    const std::string text = GetCountdownText();
    // Past the 72 hours the last figure stays, as the window closes by calendar day.
    if (!text.empty()) txtCountDown->SetText(text);
}

void IAPPackLayer::OnClickBuy() {
    InAppPurchaseController* store = IAPPackController::store;
    if (!store) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    int product = indexStarterPack;
    if (!isShowStarterPack)
        product = currentPack >= 0 && currentPack < static_cast<int>(listIndexPack.size())
                      ? listIndexPack[static_cast<size_t>(currentPack)]
                      : -1;
    // An empty id means there is nothing to ask the store for, so the tap ends here.
    const std::string id = ShopTrade::ProductId(product);
    if (id.empty()) return;
    // Delivery may come after this call has returned, so the callback tests the reference before
    // using the layer.
    ks::Ref<IAPPackLayer> self(this);
    store->BuyProductID(
        id,
        [self](const std::string& delivered) {
            if (self) self->OnStoreDelivered(delivered);
        },
        this);
}

void IAPPackLayer::OnStoreDelivered(const std::string& productId) {
    if (productId == ShopTrade::ProductId(indexStarterPack)) isShowStarterPack = false;
    // Taken before Close, so the message does not depend on the layer's own member afterwards.
    ks::Ref<UICanvasController> ui = controller;
    Close();
    const ShopMessage message = ShopTrade::ForOfferDelivery();
    if (ui) ui->ShowPopUpWarning(message.title, message.text);
}

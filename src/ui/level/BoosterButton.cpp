/*
 * Runs one booster's tile, which is either free or chosen. A tap on the free tile checks stock and
 * coins, pays through BoosterChoice, then reports the booster and its payment kind to the owning
 * screen. Removing goes back through that screen, and the tile then redraws from the profile.
 */
#include "ui/level/BoosterButton.h"

#include "data/audio/AudioAssistant.h"
#include "data/profile/DataManager.h"
#include "data/profile/StringHelper.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/level/UI_Booster.h"

namespace {

void Show(const ks::Ref<ks::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void BoosterButton::Init(UI_Booster& owner) {
    controller = ks::Ref<UI_Booster>(&owner);
    dataGlobal = DataManager::instance;
    // The listeners hold this checked reference, so a click that arrives after the tile is gone
    // does nothing.
    ks::Ref<BoosterButton> self(this);
    if (btnOnClick)
        btnOnClick->onClick.AddListener([self] {
            if (self) self->OnClickButton();
        });
    if (btnRemove)
        btnRemove->onClick.AddListener([self] {
            if (self) self->OnClickRemove();
        });
}

void BoosterButton::UpdateState() {
    Show(objChoose, isBeChooses);
    Show(objNotChoose, !isBeChooses);
    if (btnRemove) btnRemove->gameObject().SetActive(isBeChooses);
    if (btnOnClick) btnOnClick->gameObject().SetActive(!isBeChooses);
    // A chosen tile leaves its stock and price texts as they were; they are refreshed when it
    // becomes free again.
    if (isBeChooses) return;
    const UserProfileController* profile = dataGlobal ? dataGlobal->userProfile : nullptr;
    const int stock = profile ? BoosterChoice::Stock(*profile, boosterType) : 0;
    const int price =
        dataGlobal && dataGlobal->dataShop ? BoosterChoice::Price(*dataGlobal->dataShop, boosterType) : 0;
    if (txtAmountRemain) txtAmountRemain->SetText(StringHelper::Format(StringHelper::MULTIPLE_STRING, stock));
    if (txtPrice) txtPrice->SetText(std::to_string(price));
    // Stock 2 shows the amount and the use mark and hides the price; stock 0 does the reverse.
    Show(objRemainAmount, stock > 0);
    Show(objUse, stock > 0);
    if (txtPrice) txtPrice->gameObject().SetActive(stock <= 0);
}

void BoosterButton::OnClickButton() {
    AudioAssistant::Shot(NameSound::UI_Touch);
    // A second tap on a chosen booster would pay again for the one booster the level applies.
    if (isBeChooses || !controller) return;
    UserProfileController* profile = dataGlobal ? dataGlobal->userProfile : nullptr;
    if (!profile || !dataGlobal->dataShop) return;
    const DataShopController& shop = *dataGlobal->dataShop;
    const bool canPay = BoosterChoice::Stock(*profile, boosterType) > 0 ||
                        profile->dataPlayer.coin >= BoosterChoice::Price(shop, boosterType);
    if (!canPay) return controller->OnNotEnoughToBooster();
    const std::optional<EquipBoosterType> paid = BoosterChoice::Pay(*profile, shop, boosterType);
    // The payment can still fail after the check; the tile then stays free and redraws with
    // current figures.
    if (!paid) return UpdateState();
    isBeChooses = true;
    controller->OnClickBooster(boosterType, *paid);
}

void BoosterButton::OnClickRemove() {
    AudioAssistant::Shot(NameSound::UI_Touch);
    if (!isBeChooses || !controller) return;
    // Cleared before the redraw, which picks the free look from this flag.
    isBeChooses = false;
    controller->OnClickRemoveBooster(boosterType);
    UpdateState();
}

/*
 * Runs the booster screen: it mirrors the chosen boosters on four cards, records how each was
 * paid, and starts play. The choices are static flags that outlive the screen, while the payments
 * are fields of the instance that ShowLayer refills from the stored choices. A card reports a
 * purchase or a removal, the flag and payment change, and every card is redrawn. whereMyBoosterNow
 * decides what play, closing and a lack of money lead to.
 */
#include "ui/level/UI_Booster.h"

#include "data/audio/AudioAssistant.h"
#include "data/profile/DataManager.h"
#include "data/profile/StringHelper.h"
#include "data/profile/UserProfileController.h"
#include "level/GameManager.h"
#include "level/GameplayEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/BoosterButton.h"
#include "ui/lobby/LobbyController.h"

WhereMyBoosterNow UI_Booster::whereMyBoosterNow = WhereMyBoosterNow::LobbyScene;
bool UI_Booster::isChoosesHP = false;
bool UI_Booster::isChoosesDamage = false;
bool UI_Booster::isChoosesArmor = false;
bool UI_Booster::isChoosesMS = false;

// Returns a reference, so callers both read and set the flag through it. HP leaves the switch and
// takes the last return, which also gives a value outside the enum somewhere to land.
bool& UI_Booster::ChosenFlag(BoosterType type) {
    switch (type) {
        case BoosterType::Damage:
            return isChoosesDamage;
        case BoosterType::Armor:
            return isChoosesArmor;
        case BoosterType::MS:
            return isChoosesMS;
        case BoosterType::HP:
            break;
    }
    return isChoosesHP;
}

EquipBoosterType& UI_Booster::PaymentField(BoosterType type) {
    switch (type) {
        case BoosterType::Damage:
            return typeBoosterDamage;
        case BoosterType::Armor:
            return typeBoosterArmor;
        case BoosterType::MS:
            return typeBoosterMS;
        case BoosterType::HP:
            break;
    }
    return typeBoosterHP;
}

// The cast lets the const getter share PaymentField's switch; it only reads, and hands back a
// copy.
EquipBoosterType UI_Booster::GetPayment(BoosterType type) const {
    return const_cast<UI_Booster*>(this)->PaymentField(type);
}

BoosterButton* UI_Booster::GetButton(BoosterType type) const {
    switch (type) {
        case BoosterType::HP:
            return boosterHP.Get();
        case BoosterType::Damage:
            return boosterDamage.Get();
        case BoosterType::Armor:
            return boosterArmor.Get();
        case BoosterType::MS:
            return boosterMs.Get();
    }
    return nullptr;
}

void UI_Booster::StartLayer() {
    KorvaneSoldierCanvas::StartLayer();
    // The index is cast straight to BoosterType, so the enum's values must run from 0 to
    // kBoosterCount - 1 without gaps.
    for (int i = 0; i < BoosterChoice::kBoosterCount; ++i)
        if (BoosterButton* button = GetButton(static_cast<BoosterType>(i))) button->Init(*this);
    // The listeners keep a Ref and test it before use, so a click does nothing once the screen is
    // gone.
    ks::Ref<UI_Booster> self(this);
    auto play = [self] {
        if (self) self->OnClickPlay();
    };
    if (btnPlayGame) btnPlayGame->onClick.AddListener(play);
    // Close shares play's handler, as the back key does, so this button cannot leave a level
    // without its player either.
    if (btnClose) btnClose->onClick.AddListener(play);
    if (btnUpgrade)
        btnUpgrade->onClick.AddListener([self] {
            if (self) self->OnClickUgrade();
        });
}

void UI_Booster::ShowLayer() {
    KorvaneSoldierCanvas::ShowLayer();
    // Without this reset a cached screen would ignore play on its second showing, as OnClickPlay
    // returns early once played_ is set.
    played_ = false;
    // A cached screen shown again starts from the flags, which the last player took.
    for (int i = 0; i < BoosterChoice::kBoosterCount; ++i) {
        const auto type = static_cast<BoosterType>(i);
        if (BoosterButton* button = GetButton(type)) button->isBeChooses = ChosenFlag(type);
        // A new instance has MONEY in every payment field. The stored payment replaces it where
        // there is one, so that a later removal refunds the right kind.
        if (std::optional<EquipBoosterType> stored = BoosterChoice::GetStored(type))
            PaymentField(type) = *stored;
    }
    UpdateState();
    // currentLevel counts from 0 and the caption from 1: level 0 reads "STAGE - 1". With no
    // profile the caption also falls back to stage 1.
    const int level =
        dataGlobal && dataGlobal->userProfile ? dataGlobal->userProfile->dataPlayer.currentLevel : 0;
    if (txtCurrentStage) txtCurrentStage->SetText(StringHelper::Format(formatStringCurrentStage, level + 1));
    if (objectCashGemShow)
        objectCashGemShow->SetActive(whereMyBoosterNow == WhereMyBoosterNow::GamePlayScene);
}

void UI_Booster::UpdateState() {
    for (int i = 0; i < BoosterChoice::kBoosterCount; ++i)
        if (BoosterButton* button = GetButton(static_cast<BoosterType>(i))) button->UpdateState();
}

void UI_Booster::OnClickPlay() {
    // A second tap must not create the player or load the level twice.
    if (played_ || IsClosing()) return;
    played_ = true;
    if (whereMyBoosterNow == WhereMyBoosterNow::GamePlayScene) {
        // The player is set up before Close, because Close raises Pause and so lets the game run
        // again.
        if (GameManager::Instance) GameManager::Instance->SetupBoosterAndPlayer();
        Close();
    } else if (dataGlobal) {
        dataGlobal->LoadLevel(std::string(StringHelper::SCENE_NAME_GAMEPLAY), UICanvasKey::INGAME);
    }
    AudioAssistant::Shot(NameSound::UI_Touch);
}

void UI_Booster::Close() {
    KorvaneSoldierCanvas::Close();
    if (whereMyBoosterNow == WhereMyBoosterNow::GamePlayScene)
        GameplayEvent::Trigger(GameplayEventType::Pause);
}

void UI_Booster::OnClickUgrade() {
    if (controller && !controller->ShowLayer(UICanvasKey::UPGRADE_POPUP))
        ks::Log::Info("boosters: the upgrade popup is not in this build yet");
    AudioAssistant::Shot(NameSound::UI_Touch);
}

void UI_Booster::OnClickBooster(BoosterType type, EquipBoosterType paid) {
    PaymentField(type) = paid;
    ChosenFlag(type) = true;
    UpdateState();
}

// The flag is cleared in any case; only the refund needs the profile and the shop data. It uses
// the payment recorded when the booster was chosen.
void UI_Booster::OnClickRemoveBooster(BoosterType type) {
    ChosenFlag(type) = false;
    UserProfileController* profile = dataGlobal ? dataGlobal->userProfile : nullptr;
    if (profile && dataGlobal->dataShop)
        BoosterChoice::Refund(*profile, *dataGlobal->dataShop, type, PaymentField(type));
    UpdateState();
}

void UI_Booster::OnNotEnoughToBooster() {
    if (!controller) return;
    ks::Ref<UI_Booster> self(this);
    controller->ShowPopUpOption(kNotEnoughTitle, kNotEnoughText, [self] {
        if (!self) return;
        // The place is read when the player accepts, not when the popup opens.
        if (whereMyBoosterNow == WhereMyBoosterNow::LobbyScene) return self->AcceptGoToShopInLobby();
        if (self->controller && !self->controller->ShowLayer(UICanvasKey::MINI_SHOP))
            ks::Log::Info("boosters: the small shop is not in this build yet");
    });
}

void UI_Booster::AcceptGoToShopInLobby() {
    for (BoosterType type : {BoosterType::Armor, BoosterType::Damage, BoosterType::HP, BoosterType::MS}) {
        BoosterButton* button = GetButton(type);
        // Only chosen cards are removed, so nothing unpaid is refunded. This goes through the
        // card's own handler, and comes before Close so that the refunds are done when the shop
        // opens.
        if (button && button->isBeChooses) button->OnClickRemove();
    }
    Close();
    UICanvasController* ui = controller ? controller.Get() : UICanvasController::Instance;
    if (LobbyController* lobby = ui ? ui->GetLayer<LobbyController>() : nullptr) lobby->MoveToCashShop();
}

/*
 * Drives the end-of-level screen from the static end state and the amounts gathered on the game
 * manager. Starting the layer binds the buttons, records a first loss and ends item trials. Each
 * showing hides the buttons, draws the rewards, credits them if the ending hasn't been paid yet,
 * and schedules EnableInterac. That delayed step reveals the buttons and may open one popup. The
 * credited and tripled flags live on the game manager, so showing the screen again doesn't pay
 * twice.
 */
#include "ui/level/GameoverController.h"

#include "data/audio/AudioAssistant.h"
#include "data/catalogue/NameSound.h"
#include "data/profile/DataManager.h"
#include "data/profile/PlayerPrefManager.h"
#include "data/profile/StringHelper.h"
#include "data/profile/UserProfileController.h"
#include "level/GameManager.h"
#include "monetization/AdManager.h"
#include "monetization/AnalyticHelper.h"
#include "monetization/IAPPackController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/layers/LayerCanvasFactory.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/LevelExit.h"
#include "ui/level/UI_ItemElement.h"
#include "ui/rewards/OpenChestController.h"

GameOverState GameoverController::state = GameOverState::WIN;

namespace {

UserProfileController* Profile() {
    return DataManager::instance ? DataManager::instance->userProfile : nullptr;
}

void Show(const ks::Ref<ks::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

// Skips items that are owned (quantity above 0) or unlocked. For the rest, the stored trial count
// is written only when it isn't already 0, which avoids needless writes.
template <class List>
void EndTrials(const List& list, UserProfileController& profile, ks::Settings& store) {
    for (const auto& item : list) {
        if (item.quantity > 0 || profile.IsThisItemUnlocked(item.id)) continue;
        const std::string key = PlayerPrefManager::KeyTryAmountItem(item.id);
        if (store.GetInt(key, 0) != 0) store.SetInt(key, 0);
    }
}

}  // namespace

void GameoverController::StartLayer() {
    KorvaneSoldierCanvas::StartLayer();
    if (btnClose) btnClose->onClick.AddListener([this] { OnClickGoHome(); });
    if (btnGoNextLevel) btnGoNextLevel->onClick.AddListener([this] { OnClickGoNextLevel(); });
    if (btnWatchVideoToX3) btnWatchVideoToX3->onClick.AddListener([this] { OnClickWatchVideo(); });
    if (btnGoReplay) btnGoReplay->onClick.AddListener([this] { OnClickReplay(); });
    UserProfileController* profile = Profile();
    if (!profile) return;
    const int level = profile->dataPlayer.currentLevel;
    const auto& lost = profile->dataPlayer.listLevelLost;
    // The level comes from the profile, so it is checked against the list before indexing.
    const bool onList = level >= 0 && level < static_cast<int>(lost.size());
    // Only a level not yet marked as lost gets here. Levels count from 0, so level 0 is logged as
    // LEVEL_1_LOST.
    if (state == GameOverState::LOSE && onList && !lost[static_cast<size_t>(level)]) {
        profile->SetLevelLostFirstTime(level);
        AnalyticHelper::LogEvent(StringHelper::Format("LEVEL_{0}_LOST", level + 1));
    }
    ResetTryItem(*profile);
}

void GameoverController::ShowLayer() {
    KorvaneSoldierCanvas::ShowLayer();
    Show(btnClose, false);
    Show(btnWatchVideoToX3, false);
    Show(btnGoNextLevel, false);
    Show(btnGoReplay, false);
    const bool win = state == GameOverState::WIN;
    GameManager* gm = GameManager::Instance;
    // Read once, before ShowRewards sets the flag, so the loss counter and the rewards follow the
    // same decision. Without a game manager nothing is credited.
    const bool credit = gm && !gm->isRewardCredited;
    // A loss is counted for the offer popup once per ending, like the rewards.
    if (!win && credit) IAPPackController::counterMapLost += 1;
    AudioAssistant::Shot(win ? NameSound::WIN : NameSound::LOSE);
    if (txtBanner) txtBanner->SetText(win ? animWin : animLose);
    if (imgBanner) imgBanner->SetSprite(win ? sprWin : sprLose);
    if (fxWin) fxWin->SetActive(win);
    ShowRewards(credit);
    // Showing the screen again within the delay cancels the pending call, so the buttons and
    // popups aren't triggered twice.
    if (buttonsInvoke_) StopRoutine(buttonsInvoke_);
    buttonsInvoke_ = Invoke([this] { EnableInterac(); }, kButtonsDelay);
}

void GameoverController::ShowRewards(bool credit) {
    // Elements of an earlier showing go first; otherwise the row would list the rewards twice.
    ClearRewards();
    GameManager* gm = GameManager::Instance;
    DataManager* data = DataManager::instance;
    UserProfileController* profile = Profile();
    if (!gm || !data) return;
    const DataResource& icons = data->dataResource;
    AddReward(icons.sprMoney, gm->tempMoney, false);
    AddReward(icons.sprMoney, gm->firstTimeMoney, true);
    AddReward(icons.sprDiamond, gm->firstTimeGem, true);
    AddReward(icons.sprKeyMilitary, gm->tempKeyCrate, false);
    // One row, centred in the list.
    const float step = 240.0f, first = -step * static_cast<float>(elements_.size() - 1) / 2.0f;
    // Three elements give first = -240 and places at -240, 0 and 240; four give -360, -120, 120
    // and 360.
    for (size_t i = 0; i < elements_.size(); ++i)
        if (elements_[i])
            LayerCanvasFactory::Place(elements_[i]->gameObject(),
                                      {first + step * static_cast<float>(i), 0.0f});
    // An ending already paid still lists its rewards but stops here, before the profile changes.
    if (!credit || !profile) return;
    // The whole table lands together and is marked on the game manager, so no later showing of
    // this screen credits it again.
    UserProfileController::Transaction group(*profile);
    if (gm->tempMoney > 0) profile->UpdateBaseItem(USER_DATA_SIMPLE::COIN, gm->tempMoney);
    if (gm->firstTimeMoney > 0) profile->UpdateBaseItem(USER_DATA_SIMPLE::COIN, gm->firstTimeMoney);
    if (gm->firstTimeGem > 0) profile->UpdateBaseItem(USER_DATA_SIMPLE::DIAMOND, gm->firstTimeGem);
    if (gm->tempKeyCrate > 0)
        profile->UpdateBaseItem(USER_DATA_SIMPLE::AMOUNT_KEY_OPEN_NEW_CRATE, gm->tempKeyCrate);
    group.Commit();
    gm->isRewardCredited = true;
}

void GameoverController::AddReward(const std::string& icon, int amount, bool firstTime) {
    // An amount of zero gets no element, so the row is centred on the rewards actually earned.
    if (amount <= 0) return;
    DataManager* data = DataManager::instance;
    ks::GameObject* made = engine().Instantiate(data->dataResource.itemUITemplate);
    if (!made) return;
    UI_ItemElement* element = made->GetComponent<UI_ItemElement>();
    if (!element) element = made->AddComponent<UI_ItemElement>();
    element->SetUpData(icon, StringHelper::Format("x{0}", amount), firstTime);
    // Without an assigned list object, the element goes under the layer's own content root.
    element->SetParent(transParentItem ? transParentItem->transform() : gContentAll->transform());
    elements_.emplace_back(element);
}

void GameoverController::ClearRewards() {
    for (const auto& element : elements_)
        if (element) engine().scene().Destroy(&element->gameObject());
    elements_.clear();
}

void GameoverController::EnableInterac() {
    // Zero means no call is pending, so the next ShowLayer won't try to stop a routine that has
    // finished.
    buttonsInvoke_ = 0;
    GameManager* gm = GameManager::Instance;
    UserProfileController* profile = Profile();
    DataManager* data = DataManager::instance;
    Show(btnClose, true);
    Show(btnGoReplay, true);
    // A video for no money would pay nothing; once paid it is gone for this level.
    Show(btnWatchVideoToX3, gm && gm->tempMoney > 0 && !gm->isMoneyTripled);
    const int stages = data && data->dataShop ? data->dataShop->GetStageCount() : 0;
    const int level = profile ? profile->dataPlayer.currentLevel : 0;
    // With 10 stages the last level is 9, so a win on level 8 offers the next level and a win on 9
    // doesn't. Missing shop data counts as 0 stages and keeps the button hidden.
    Show(btnGoNextLevel, state == GameOverState::WIN && level < stages - 1);
    if (!profile || !controller) return;
    // One crate is made per call: 7 keys become 4 keys and one crate. Both changes sit in one
    // transaction, and the popup opens only if it commits. Returning here also means the crate
    // popup takes precedence over the offer popup.
    if (profile->dataPlayer.amountKeyToOpenCrateNew >= kKeysPerCrate) {
        UserProfileController::Transaction group(*profile);
        profile->UpdateBaseItem(USER_DATA_SIMPLE::AMOUNT_KEY_OPEN_NEW_CRATE, -kKeysPerCrate);
        profile->UpdateBaseItem(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, 1);
        if (!group.Commit()) return;
        controller->ShowCratePopUp("NEW CRATE!", "Open it now?", [this] { OnClickOpenCrate(); });
        return;
    }
    // ShowLayer has already counted this loss, so the offer comes up when the counter reaches 5,
    // 10, 15 and so on, provided IsAllowShow agrees.
    if (IAPPackController::counterMapLost % 5 == 0 && state == GameOverState::LOSE &&
        IAPPackController::IsAllowShow())
        controller->ShowLayer(UICanvasKey::IAP_POPUP);
}

void GameoverController::OnClickOpenCrate() {
    // The opening takes the chest together with the reward it draws.
    OpenChestController::Open(ChestPayment::HeldChest);
}

void GameoverController::OnClickWatchVideo() {
    AudioAssistant::Shot(NameSound::UI_Touch);
    GameManager* gm = GameManager::Instance;
    if (!gm || gm->tempMoney <= 0 || gm->isMoneyTripled) return;
    AdManager* ads = AdManager::instance;
    // A missing ad manager is treated like having no video, so the player gets the same warning
    // popup.
    const AdManager::RewardRequest request =
        ads ? ads->ShowReward([this] { OnWatchVideoDone(); }, this) : AdManager::RewardRequest::NoVideo;
    if (request == AdManager::RewardRequest::NoVideo && controller)
        controller->ShowPopUpWarning("Oops!", "There are no video to watch now");
}

void GameoverController::OnWatchVideoDone() {
    GameManager* gm = GameManager::Instance;
    UserProfileController* profile = Profile();
    if (!gm || !profile || gm->isMoneyTripled) return;
    // The money picked up was credited once on show; twice more makes it three times.
    gm->isMoneyTripled = true;
    profile->UpdateBaseItem(USER_DATA_SIMPLE::COIN, 2 * gm->tempMoney);
    Show(btnWatchVideoToX3, false);
    AnalyticHelper::LogEvent("WATCH_VIDEO_X3");
}

void GameoverController::OnClickGoHome() {
    AudioAssistant::Shot(NameSound::UI_Touch);
    LevelExit::GoHome();
}

void GameoverController::OnClickGoNextLevel() {
    AudioAssistant::Shot(NameSound::UI_Touch);
    LevelExit::GoNextLevel();
}

void GameoverController::OnClickReplay() {
    AudioAssistant::Shot(NameSound::UI_Touch);
    LevelExit::Replay();
}

void GameoverController::ResetTryItem(UserProfileController& profile) {
    ks::Settings* store = ks::Settings::Instance();
    // Without a settings store the whole reset is skipped, so worn trial items stay equipped too.
    if (!store) return;
    const DataPlayer& player = profile.dataPlayer;
    UserProfileController::Transaction group(profile);
    EndTrials(player.listGunInventory, profile, *store);
    EndTrials(player.listHatInventory, profile, *store);
    EndTrials(player.listShirtInventory, profile, *store);
    EndTrials(player.listShoesInventory, profile, *store);
    EndTrials(player.listBackpackInventory, profile, *store);
    EndTrials(player.listGlassesInventory, profile, *store);
    // The second pass goes by what is worn, so it also reaches items that none of the inventory
    // lists hold. Slots with id 0 and unlocked items are left alone.
    for (int slot = 0; slot < static_cast<int>(player.arrayItemEquipping.size()); ++slot) {
        const int id = player.arrayItemEquipping[static_cast<size_t>(slot)];
        if (id == 0 || profile.IsThisItemUnlocked(id)) continue;
        store->SetInt(PlayerPrefManager::KeyTryAmountItem(id), 0);
        profile.UnEquipItem(slot);
    }
    group.Commit();
}

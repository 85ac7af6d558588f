/*
 * Runs the map tab: it shows the levels as recycled pages, lets the player pick one and keeps two
 * countdown labels current. StartLayer applies a pending win and connects the list, which then
 * calls OnFillItem for each page it needs; that leads through MapLocation::Fill to
 * LevelButton::Refresh. A tap travels back through LevelButton::OnClick to OnChooseIndex, which
 * stores the choice and starts the level or its booster screen. Progress lives in the user
 * profile, and buttons ask the controller for it at each refresh. All buttons share a single
 * pointer object, which is moved from parent to parent.
 */
#include "ui/lobby/MainLobbyController.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "data/audio/AudioAssistant.h"
#include "data/profile/DataManager.h"
#include "data/profile/StringHelper.h"
#include "data/profile/UserProfileController.h"
#include "data/timers/DayPlayCounter.h"
#include "data/timers/ProfileClock.h"
#include "monetization/IAPPackController.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/UI_Booster.h"
#include "ui/lobby/FreeCrateCountdown.h"
#include "ui/lobby/LobbyMapRules.h"

namespace {

// Six buttons winding up the page, bottom to top (the map is climbed from the bottom).
const std::vector<ks::Vec2> kPageLayout = {{-250, -520}, {120, -390}, {300, -130},
                                           {-80, 40},    {-300, 260}, {60, 470}};
const char* const kPageArt[] = {"lobby/map_page_0", "lobby/map_page_1", "lobby/map_page_2",
                                "lobby/map_page_3"};

// Ignores a missing button. The canvas controller is looked up at the moment of the tap, so it
// need not exist yet when the listener is added.
void ShowOnTap(ks::Button* button, UICanvasKey key) {
    if (!button) return;
    button->onClick.AddListener([key] {
        if (UICanvasController::Instance) UICanvasController::Instance->ShowLayer(key);
    });
}

// The marker floats over the button it points at.
void PlaceMarker(ks::GameObject& marker) {
    if (auto* rect = ks::RectTransform::Of(marker)) rect->anchoredPosition = {0, 110};
}

}  // namespace

// Gives each page an art name and the same six positions, with the four pictures repeating from
// page 4 on. 13 stages give 3 pages, and no stages still give one.
LobbyResource LobbyResource::Default(int stageCount) {
    LobbyResource r;
    const int pages = LobbyMapRules::PageCountFor(stageCount);
    for (int p = 0; p < pages; ++p) {
        r.listImageBGMaps.emplace_back(kPageArt[p % 4]);
        r.listButtonsOnMap.push_back({kPageLayout});
    }
    r.sprLevelButtonUnlocked = "lobby/level_unlocked";
    r.sprLevelButtonLocked = "lobby/level_locked";
    return r;
}

void LevelButton::SetIndex(int index) {
    indexButton = index;
    gameObject().name = "LevelButton_" + std::to_string(index);
}

// Brings the button in line with the profile: visibility, number, sprite and pointer. It is safe
// to repeat, and needs controller and indexButton set beforehand.
void LevelButton::Refresh() {
    if (!controller) return;
    const LobbyMapRules::ButtonState state =
        LobbyMapRules::GetButtonState(indexButton, controller->LastLevelReached(), controller->StageCount());
    using State = LobbyMapRules::ButtonState;
    gameObject().SetActive(state != State::Hidden);
    const bool open = state == State::Unlocked;
    if (txtLevelName) {
        // Indices start at 0 and labels at 1, so index 0 reads "1".
        txtLevelName->SetText(std::to_string(indexButton + 1));
        txtLevelName->gameObject().SetActive(open);
    }
    if (btnOnClick) btnOnClick->interactable = open;
    if (imgButton)
        imgButton->SetSprite(open ? controller->resource.sprLevelButtonUnlocked
                                  : controller->resource.sprLevelButtonLocked);
    ks::GameObject* marker = controller->transfPointer.Get();
    if (!marker) return;
    const bool current = state != State::Hidden && indexButton == controller->CurrentLevel();
    // isBePointing remembers whether this button already holds the pointer, so the pointer is
    // moved only when that changes.
    if (current && !isBePointing) {
        marker->SetActive(true);
        marker->transform().SetParent(&transform(), false);
        PlaceMarker(*marker);
        isBePointing = true;
    } else if (!current && isBePointing) {
        // Another button refreshed earlier may have taken the pointer already. It is hidden only
        // while it is still a child of this button, otherwise the new owner would lose it.
        if (marker->transform().parent() == &transform()) marker->SetActive(false);
        isBePointing = false;
    }
}

void LevelButton::OnClick() {
    if (!controller) return;
    // Checks the state afresh instead of relying on interactable, so a locked or hidden level
    // neither plays the sound nor reaches OnChooseIndex.
    if (LobbyMapRules::GetButtonState(indexButton, controller->LastLevelReached(),
                                      controller->StageCount()) != LobbyMapRules::ButtonState::Unlocked)
        return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    controller->OnChooseIndex(indexButton);
    // The refresh inside OnChooseIndex may have brought the pointer here already; doing it again
    // sets the same parent and offset.
    if (ks::GameObject* marker = controller->transfPointer.Get()) {
        marker->SetActive(true);
        marker->transform().SetParent(&transform(), false);
        PlaceMarker(*marker);
        isBePointing = true;
    }
}

// Binds a reused page to one page of the map, counted from the bottom. An index outside the
// resource leaves the page as it was.
void MapLocation::Fill(int pageIndex) {
    if (!controller) return;
    const LobbyResource& r = controller->resource;
    if (pageIndex < 0 || pageIndex >= static_cast<int>(r.listButtonsOnMap.size())) return;
    const std::vector<ks::Vec2>& places = r.listButtonsOnMap[pageIndex].listButton;
    if (imgBackground && pageIndex < static_cast<int>(r.listImageBGMaps.size()))
        imgBackground->SetSprite(r.listImageBGMaps[pageIndex]);
    // Only slots that have both a position and a button are used; the loop hides the surplus
    // buttons.
    const size_t n = std::min(places.size(), listLevelButton.size());
    for (size_t i = 0; i < listLevelButton.size(); ++i) {
        LevelButton* button = listLevelButton[i];
        if (i >= n) {
            button->gameObject().SetActive(false);
            continue;
        }
        if (auto* rect = ks::RectTransform::Of(button->gameObject())) rect->anchoredPosition = places[i];
        // The pointer may have moved to another button since this page was last bound. Keeping a
        // stale flag would make Refresh think the pointer is already here and skip moving it.
        button->isBePointing = button->isBePointing && controller->transfPointer &&
                               controller->transfPointer->transform().parent() == &button->transform();
        button->controller = controller;
        // Page 2, slot 3 is level 2 × 6 + 3 = 15. The controller and index must both be set before
        // Refresh, which reads them.
        button->SetIndex(LobbyMapRules::LevelIndexOf(pageIndex, static_cast<int>(i)));
        button->Refresh();
    }
}

MainLobbyController::MainLobbyController() = default;
// Defined here, where DayPlayCounter is a complete type, as destroying the unique_ptr requires.
MainLobbyController::~MainLobbyController() = default;

// Uses the assigned data manager, or the global instance when there is none. Without shop data the
// count is 0, and GetButtonState then hides every button.
int MainLobbyController::StageCount() const {
    const DataManager* data = dataGlobal ? dataGlobal : DataManager::instance;
    return data && data->dataShop ? data->dataShop->GetStageCount() : 0;
}

int MainLobbyController::LastLevelReached() const {
    const DataManager* data = dataGlobal ? dataGlobal : DataManager::instance;
    if (!data || !data->userProfile) return 0;
    // The stored level may lie beyond the stage list, so it is clamped: a stored 12 with 10 stages
    // reads as 9.
    return LobbyMapRules::ClampLevel(data->userProfile->dataPlayer.lastLevelReached, StageCount());
}

int MainLobbyController::CurrentLevel() const {
    const DataManager* data = dataGlobal ? dataGlobal : DataManager::instance;
    if (!data || !data->userProfile) return 0;
    return LobbyMapRules::ClampLevel(data->userProfile->dataPlayer.currentLevel, StageCount());
}

void MainLobbyController::StartLayer() {
    AbsTabLobby::StartLayer();
    if (dataGlobal && dataGlobal->userProfile && dataGlobal->isPassCurrentLevel) {
        // Cleared before the advance is worked out, so a win counts once, even at the last stage
        // where there is no next level.
        dataGlobal->isPassCurrentLevel = false;
        if (auto next = LobbyMapRules::GetAdvanceAfterWin(CurrentLevel(), StageCount())) {
            // Last reached and current choice are written in one transaction and committed
            // together. A win at level 4 of 10 sets both to 5.
            UserProfileController::Transaction advance(*dataGlobal->userProfile);
            dataGlobal->userProfile->UpdateLastLevelReached(*next);
            dataGlobal->userProfile->SetCurrentMapChoose(*next);
            advance.Commit();
        }
    }
    // Comes after the advance and fills the resource only when it is empty, so a layout supplied
    // earlier is kept.
    if (resource.listButtonsOnMap.empty()) resource = LobbyResource::Default(StageCount());
    ShowOnTap(btnOpenCrateNew.Get(), UICanvasKey::NEW_CRATE_POPUP);
    ShowOnTap(btnTaskOnline.Get(), UICanvasKey::TASK_ONLINE_POPUP);
    ShowOnTap(btnStarterPack.Get(), UICanvasKey::IAP_POPUP);
    if (ks::RecyclingList* list = levelList.Get()) {
        list->onItemHeight = [this](int index) { return OnHeightItem(index); };
        list->onFillItem = [this](int index, ks::GameObject& item) { OnFillItem(index, item); };
        if (onCreatePage) list->onCreateItem = onCreatePage;
        // Init comes last, so the height, fill and create callbacks are in place before the list
        // is given its page count.
        list->Init(static_cast<int>(resource.listButtonsOnMap.size()));
    }
}

void MainLobbyController::ShowLayer() {
    // Made anew at each showing, and before RefreshCountdowns, which skips the starter pack timer
    // without it.
    dayPlayCounter = std::make_unique<DayPlayCounter>(IAPPackController::KEY_COUNTER_IAP_STARTER_PACK);
    ScrollToCurrentLevel();
    const bool offer = IAPPackController::IsShowStarterPack();
    if (btnStarterPack) btnStarterPack->gameObject().SetActive(offer);
    if (txtCountdownStarterPack) txtCountdownStarterPack->gameObject().SetActive(offer);
    if (levelList) levelList->RefreshAll();
    RefreshCountdowns();
}

void MainLobbyController::ScrollToCurrentLevel() {
    ks::RecyclingList* list = levelList.Get();
    auto* scroll = list ? list->gameObject().GetComponent<ks::ScrollView>() : nullptr;
    if (!scroll) return;
    // The list's item 0 is at the top, and the map is climbed from the bottom: page 0 is the last
    // item, so position 0 (the bottom) shows level 0.
    const float target = LobbyMapRules::GetScrollTarget(CurrentLevel(), StageCount());
    auto* tweens = engine().GetSystem<ks::TweenManager>();
    // Without a tween system the map jumps straight to the target.
    if (!tweens) return scroll->SetVerticalNormalizedPosition(target);
    ks::Ref<ks::ScrollView> held = scroll;
    // Starts from the present position and runs on unscaled time, so a changed time scale does not
    // affect it. Both callbacks test the reference before using it.
    tweens
        ->To<float>([held] { return held ? held->GetVerticalNormalizedPosition() : 0.0f; },
                    [held](float v) {
                        if (held) held->SetVerticalNormalizedPosition(v);
                    },
                    target, kScrollSeconds)
        ->SetLink(gameObject())
        .SetUnscaled(true);
}

float MainLobbyController::OnHeightItem(int) const {
    return LobbyMapRules::kPageHeight;
}

void MainLobbyController::OnFillItem(int index, ks::GameObject& item) {
    auto* page = item.GetComponent<MapLocation>();
    if (!page) return;
    // Must precede Fill, which does nothing without a controller.
    page->controller = this;
    // Item 0 is the top of the list: the highest page.
    const int pages = static_cast<int>(resource.listButtonsOnMap.size());
    // With 3 pages, item 0 shows page 2 and item 2 shows page 0.
    page->Fill(pages - 1 - index);
}

void MainLobbyController::OnChooseIndex(int index) {
    if (!dataGlobal || !dataGlobal->userProfile) return;
    // A level beyond the last one reached is not stored as the choice. The refresh that follows
    // moves the pointer to the stored level.
    if (LastLevelReached() >= index) dataGlobal->userProfile->SetCurrentMapChoose(index);
    if (levelList) levelList->RefreshAll();
    UICanvasController* ui = UICanvasController::Instance;
    // The booster screen starts the level (shown from the lobby, its play loads the level); until it
    // exists the level starts at once.
    UI_Booster::whereMyBoosterNow = WhereMyBoosterNow::LobbyScene;
    // The level loads directly if there is no canvas controller, no template named for the booster
    // screen, or the screen fails to show.
    if (ui && !ui->data.GetTemplate(UICanvasKey::BOOSTER).empty() && ui->ShowLayer(UICanvasKey::BOOSTER))
        return;
    dataGlobal->isAllowShowBoosterInGamePlayScene = false;
    dataGlobal->LoadLevel(std::string(StringHelper::SCENE_NAME_GAMEPLAY), UICanvasKey::INGAME);
}

void MainLobbyController::Update() {
    // Refreshes about once a second. The labels are worked out from the clock, so uneven frames
    // add no error to them.
    counter -= engine().time().deltaTime;
    if (counter > 0.0f) return;
    counter = 1.0f;
    RefreshCountdowns();
}

void MainLobbyController::RefreshCountdowns() {
    const auto now = ProfileClock::Now();
    UserProfileController* profile = dataGlobal ? dataGlobal->userProfile : nullptr;
    // No text means the crate label is hidden; otherwise it is shown with the new text.
    std::optional<std::string> crate = FreeCrateCountdown::Refresh(now, profile);
    if (txtCountDown) {
        txtCountDown->gameObject().SetActive(crate.has_value());
        if (crate) txtCountDown->SetText(*crate);
    }
    if (!txtCountdownStarterPack || !dayPlayCounter || !IAPPackController::IsShowStarterPack()) return;
    // The threshold is in hours and the elapsed time in seconds, hence the factor 3600. A
    // threshold of 2 hours with 3475 seconds elapsed leaves 7200 - 3475 = 3725, shown as 01:02:05.
    const double threshold = IAPPackController::thresholdTime * 3600.0;
    const double elapsed = std::chrono::duration<double>(now - dayPlayCounter->GetSaveDate()).count();
    if (elapsed > threshold) return;
    txtCountdownStarterPack->SetText(
        LobbyMapRules::FormatStarterPackCountdown(static_cast<long long>(threshold - elapsed)));
}

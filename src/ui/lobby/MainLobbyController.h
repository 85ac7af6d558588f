#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "ui/lobby/AbsTabLobby.h"

class DayPlayCounter;
class MainLobbyController;
namespace ks {
class Button;
class GameObject;
class Image;
class RecyclingList;
class Text;
class Transform;
}  // namespace ks

// Where the level buttons of one map page sit (local positions, page middle at 0).
struct MapListButton {
    std::vector<ks::Vec2> listButton;
};

// The map's art: a background per page, the button layout per page (its length is the page
// count) and the two button looks.
struct LobbyResource {
    std::vector<std::string> listImageBGMaps;
    std::vector<MapListButton> listButtonsOnMap;
    std::string sprLevelButtonUnlocked;
    std::string sprLevelButtonLocked;

    // The map for `stageCount` levels: enough pages of six, the page art taken in turn.
    static LobbyResource Default(int stageCount);
};

// One level button of a map page.
class LevelButton : public ks::Behaviour {
public:
    ks::Ref<ks::Button> btnOnClick;
    int indexButton = 0;
    ks::Ref<ks::Text> txtLevelName;
    ks::Ref<ks::Image> imgButton;
    bool isBePointing = false;
    MainLobbyController* controller = nullptr;

    // Shows level `index` (renames the object LevelButton_{index}).
    void SetIndex(int index);
    // Label, look, tap and marker for the player's progress.
    void Refresh();
    void OnClick();
};

// One recycled map page.
class MapLocation : public ks::Behaviour {
public:
    ks::Ref<ks::Image> imgBackground;
    std::vector<LevelButton*> listLevelButton;
    MainLobbyController* controller = nullptr;

    void Fill(int pageIndex);
};

// The map tab: a vertical recycled list of pages with six level buttons each, the free-chest
// countdown and the chest, online-task and starter-pack buttons.
class MainLobbyController : public AbsTabLobby {
public:
    LobbyResource resource;
    ks::Ref<ks::RecyclingList> levelList;
    // The marker over the current level.
    ks::Ref<ks::GameObject> transfPointer;
    ks::Ref<ks::Button> btnOpenCrateNew;
    ks::Ref<ks::Button> btnTaskOnline;
    ks::Ref<ks::Button> btnStarterPack;
    ks::Ref<ks::Text> txtCountdownStarterPack;
    ks::Ref<ks::Text> txtCountDown;
    float counter = 1.0f;
    std::unique_ptr<DayPlayCounter> dayPlayCounter;
    // Makes a page object under the list's content.
    std::function<ks::GameObject*(ks::Transform& parent)> onCreatePage;

    // Seconds the scroll to the current level takes.
    static constexpr float kScrollSeconds = 1.0f;

    MainLobbyController();
    ~MainLobbyController() override;

    void StartLayer() override;
    void ShowLayer() override;
    void Update() override;

    // A level button was tapped.
    void OnChooseIndex(int index);
    float OnHeightItem(int index) const;
    void OnFillItem(int index, ks::GameObject& item);

    int StageCount() const;
    int LastLevelReached() const;
    int CurrentLevel() const;
    // Refreshes the free-chest and starter-pack labels.
    void RefreshCountdowns();

private:
    void ScrollToCurrentLevel();
};

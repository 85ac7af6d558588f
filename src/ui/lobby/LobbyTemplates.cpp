/*
 * Builds the lobby's object tree in code and registers it as the template for its layer key.
 * BuildLobby creates the layer root and its controller, then the scrolling strip of five tab
 * pages, the currency bar on top and the tab bar below. The builders mostly wire things up: they
 * store references in the controllers' public fields, and the controllers fill in text, sprites
 * and positions later. Tab order is shared state by convention, since page indices, tab names, tab
 * sprites and listTabLobby must all agree. The page strip has to exist before the tab bar, which
 * keeps a pointer to it.
 */
#include "ui/lobby/LobbyTemplates.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/PageScroll.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiInputReceiver.h"
#include "ui/common/DataUserShowValue.h"
#include "ui/common/MuteButton.h"
#include "ui/equipment/EquipmentTemplates.h"
#include "ui/equipment/ShopController.h"
#include "ui/equipment/ShopTemplates.h"
#include "ui/equipment/UIUpgadeController.h"
#include "ui/layers/LayerCanvasFactory.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/lobby/AbsTabLobby.h"
#include "ui/lobby/ChooseCharacterTemplate.h"
#include "ui/lobby/LobbyController.h"
#include "ui/lobby/LobbyMapRules.h"
#include "ui/lobby/MainLobbyController.h"
#include "ui/lobby/TabViewButtonElement.h"
#include "ui/lobby/TabViewController.h"

namespace {

const ks::Color kInk = ks::Color::FromBytes(255, 244, 214);
const ks::Color kDark = ks::Color::FromBytes(40, 48, 64);
constexpr float kTopBar = 150.0f;
constexpr float kTabBar = 190.0f;
// 1920 - 150 - 190 = 1580 units, the height left between the two bars.
constexpr float kPagesHeight = 1920.0f - kTopBar - kTabBar;
// Indexed by tab, so the order must match the indices given to AddTabPage and the order of
// listTabLobby.
const char* const kTabNames[] = {"Shop", "Upgrade", "Map", "Ranking", "Settings"};

// Creates bold text and places it with an offset inside its parent. The text is returned so that
// callers can keep it in a controller field or recolour it.
ks::Text* Label(ks::GameObject& parent, const std::string& name, const std::string& text, float size,
                ks::Vec2 box, ks::Vec2 at, ks::Color color = kInk) {
    ks::Text* t = ks::UiFactory::CreateText(parent, name, text, size, box);
    t->color = color;
    t->bold = true;
    LayerCanvasFactory::Place(t->gameObject(), at);
    return t;
}

// One tab's page: its own canvas and input, so the lobby can switch it off when unseen.
template <class Tab>
Tab* AddTabPage(ks::GameObject& content, int index, const char* title) {
    ks::GameObject* page = ks::UiFactory::CreateElement(content, "Tab_" + std::to_string(index));
    page->AddComponent<ks::Canvas>();
    auto* receiver = page->AddComponent<ks::UiInputReceiver>();
    auto* tab = page->AddComponent<Tab>();
    // The tab gets the canvas and receiver of its own page, not those of the whole lobby, so
    // switching one tab leaves the others alone.
    tab->canvas = page->GetComponent<ks::Canvas>();
    tab->inputReceiver = receiver;
    // A null title skips the heading, for pages whose builder adds its own content at the top, as
    // BuildMap does. Otherwise the heading sits at 1580 / 2 - 90 = 700 above the middle of the
    // page.
    if (title) Label(*page, "Title", title, 72, {900, 110}, {0, kPagesHeight / 2 - 90});
    return tab;
}

// Builds a panel with an icon on its left and a number beside it. The number starts as "0"; the
// DataUserShowValue on the same object is told by userDataType which currency it stands for.
void CurrencyBox(ks::GameObject& parent, const char* name, const char* icon, USER_DATA_SIMPLE kind, float x) {
    ks::Image* box = ks::UiFactory::CreateImage(parent, name, "ui/panel_dark", {400, 100});
    LayerCanvasFactory::Place(box->gameObject(), {x, 0});
    ks::Image* img = ks::UiFactory::CreateImage(box->gameObject(), "Icon", icon, {80, 80});
    img->preserveAspect = true;
    LayerCanvasFactory::Place(img->gameObject(), {-145, 0});
    ks::Text* value = Label(box->gameObject(), "Value", "0", 52, {280, 90}, {45, 0});
    auto* display = value->gameObject().AddComponent<DataUserShowValue>();
    display->userDataType = kind;
}

// Makes one blank, reusable map page. Level buttons get no position, index or controller here,
// because the list may show the page at different heights of the map; MapLocation::Fill sets all
// three each time the page is bound.
ks::GameObject* BuildMapPage(ks::Transform& parent) {
    ks::GameObject* page =
        ks::UiFactory::CreateElement(parent.gameObject(), "MapPage", {1080, LobbyMapRules::kPageHeight});
    auto* location = page->AddComponent<MapLocation>();
    ks::Image* bg = ks::UiFactory::CreateImage(*page, "Background", "lobby/map_page_0",
                                               {1080, LobbyMapRules::kPageHeight});
    ks::RectTransform::Of(bg->gameObject())->Stretch();
    location->imgBackground = bg;
    for (int i = 0; i < LobbyMapRules::kButtonsPerPage; ++i) {
        ks::Image* img = ks::UiFactory::CreateImage(*page, "LevelButton", "lobby/level_unlocked", {170, 170});
        auto* button = img->gameObject().AddComponent<ks::Button>();
        ks::Text* label = Label(img->gameObject(), "LevelName", "", 64, {150, 100}, {0, 6});
        // Replaces the default ink colour that Label has just set.
        label->color = ks::Color::FromBytes(255, 255, 255);
        auto* level = img->gameObject().AddComponent<LevelButton>();
        level->btnOnClick = button;
        level->imgButton = img;
        level->txtLevelName = label;
        // The button and the LevelButton sit on the same game object, so the captured pointer
        // belongs to the object being tapped.
        button->onClick.AddListener([level] { level->OnClick(); });
        // The place in this list is the slot number that Fill uses both for the layout position
        // and for the level index, so the creation order matters.
        location->listLevelButton.push_back(level);
    }
    return page;
}

// Builds tab 2: a masked scroll view holding the recycled map pages, the level pointer, three side
// buttons and two timer labels. The fields set here are the ones MainLobbyController reads in
// StartLayer and ShowLayer, so they must be filled before the tab starts.
void BuildMap(ks::GameObject& content) {
    auto* map = AddTabPage<MainLobbyController>(content, 2, nullptr);
    ks::GameObject& page = map->gameObject();
    // One map page fills the view; the band above it carries the title and the chest timer.
    ks::GameObject* view = ks::UiFactory::CreateElement(page, "MapView");
    // The last inset is 1580 - 1360 = 220, which leaves a view exactly one map page high.
    ks::RectTransform::Of(*view)->Stretch(0, 0, 0, kPagesHeight - LobbyMapRules::kPageHeight);
    Label(page, "Title", "World map", 64, {600, 100}, {-200, kPagesHeight / 2 - 75});
    view->AddComponent<ks::RectMask>();
    ks::GameObject* listContent = ks::UiFactory::CreateElement(*view, "Content");
    // The ScrollView must share its game object with the RecyclingList below, because
    // ScrollToCurrentLevel finds it by asking the list's object for that component.
    auto* scroll = view->AddComponent<ks::ScrollView>();
    scroll->content = ks::RectTransform::Of(*listContent);
    scroll->movement = ks::ScrollView::Movement::Clamped;
    auto* list = view->AddComponent<ks::RecyclingList>();
    map->levelList = list;
    // Only stored here. StartLayer hands it to the list as the function that creates an item.
    map->onCreatePage = BuildMapPage;
    ks::Image* pointer = ks::UiFactory::CreateImage(page, "Pointer", "lobby/level_pointer", {90, 90});
    // Stays hidden until LevelButton::Refresh finds the button of the current level and moves the
    // pointer under it.
    pointer->gameObject().SetActive(false);
    map->transfPointer = &pointer->gameObject();
    struct Side {
        const char* name;
        const char* sprite;
        const char* caption;
        float y;
        // A pointer to member, so that one loop can store each button in its own field of the
        // controller.
        ks::Ref<ks::Button> MainLobbyController::*slot;
    } sides[] = {{"BtnOpenCrateNew", "icons/chest_new", "Chest", 560, &MainLobbyController::btnOpenCrateNew},
                 {"BtnTaskOnline", "icons/achievement", "Tasks", 380, &MainLobbyController::btnTaskOnline},
                 {"BtnStarterPack", "icons/gem_pack_2", "Offer", 200, &MainLobbyController::btnStarterPack}};
    for (const Side& s : sides) {
        ks::Image* img = ks::UiFactory::CreateImage(page, s.name, s.sprite, {140, 140});
        img->preserveAspect = true;
        LayerCanvasFactory::Place(img->gameObject(), {440, s.y});
        // StartLayer later attaches to this field the popup that a tap opens.
        map->*s.slot = img->gameObject().AddComponent<ks::Button>();
        Label(img->gameObject(), "Caption", s.caption, 34, {180, 50}, {0, -80});
    }
    // Both timer labels start empty; RefreshCountdowns writes their text and ShowLayer or
    // RefreshCountdowns decides whether they are seen.
    map->txtCountDown = Label(page, "TxtCountDown", "", 36, {420, 60}, {300, kPagesHeight / 2 - 75});
    map->txtCountdownStarterPack = Label(page, "TxtCountdownStarterPack", "", 34, {260, 50}, {420, 90});
}

// Creates the five pages in index order under the strip and gives the lobby the list of their
// controllers. Despite its name it also builds the map, through BuildMap.
void BuildOtherTabs(ks::GameObject& content, LobbyController& lobby) {
    auto* shop = AddTabPage<ShopController>(content, 0, "Shop");
    ShopTemplates::BuildShopTab(*shop);
    auto* upgrade = AddTabPage<UIUpgadeController>(content, 1, nullptr);
    EquipmentTemplates::BuildUpgradeTab(*upgrade, kPagesHeight);
    // Called between tabs 1 and 3 so that the children of the strip stay in tab order.
    BuildMap(content);
    auto* ranking = AddTabPage<UIRankingController>(content, 3, "Your record");
    ranking->txtLevelsWon = Label(ranking->gameObject(), "TxtRankWon", "", 54, {900, 90}, {0, 120});
    ranking->txtAchievements = Label(ranking->gameObject(), "TxtRankAchievements", "", 54, {900, 90}, {0, 0});
    auto* settings = AddTabPage<UISettingController>(content, 4, "Settings");
    const struct {
        const char* name;
        TypeVolumeButton type;
        const char* on;
        const char* off;
        const char* caption;
        float y;
    } mutes[] = {
        {"BtnMuteMusic", TypeVolumeButton::MUSIC, "ui/toggle_music_on", "ui/toggle_music_off", "Music", 150},
        {"BtnMuteSfx", TypeVolumeButton::SFX, "ui/toggle_sound_on", "ui/toggle_sound_off", "Sound", -120}};
    for (const auto& m : mutes) {
        ks::Image* image = ks::UiFactory::CreateImage(settings->gameObject(), m.name, m.on, {180, 180});
        LayerCanvasFactory::Place(image->gameObject(), {120, m.y});
        image->gameObject().AddComponent<ks::Button>();
        auto* mute = image->gameObject().AddComponent<MuteButton>();
        mute->typeVolumeButton = m.type;
        mute->sprOn = m.on;
        mute->sprOff = m.off;
        // Runs after the type and both sprites are set, since the button needs them to show its
        // state.
        mute->Refresh();
        Label(settings->gameObject(), std::string(m.name) + "Caption", m.caption, 56, {300, 90}, {-160, m.y});
    }
    // BuildMap returns nothing, so the map's controller is looked up under the strip. The list is
    // read by tab index, so the shop must stay first and the map third.
    lobby.listTabLobby = {shop, upgrade, content.GetComponentInChildren<MainLobbyController>(true), ranking,
                          settings};
}

// Builds one button of the tab bar; BuildTabBar passes it to the TabViewController as a callback.
TabViewButtonElement* BuildTabButton(ks::RectTransform& parent) {
    // Counts the children already in the bar, so the first button is named TabButton_0. Any other
    // child of the bar would shift the numbers.
    const int index = parent.gameObject().transform().childCount();
    ks::Image* bg =
        ks::UiFactory::CreateImage(parent.gameObject(), "TabButton_" + std::to_string(index), "ui/tab_off",
                                   {TabViewButtonElement::defaultWidthValue, kTabBar - 20});
    bg->gameObject().AddComponent<ks::Button>();
    auto* group = bg->gameObject().AddComponent<ks::OpacityGroup>();
    auto* element = bg->gameObject().AddComponent<TabViewButtonElement>();
    ks::Image* icon = ks::UiFactory::CreateImage(bg->gameObject(), "Icon", "", {110, 110});
    // The icon has no sprite yet; the sprite names are kept in the lists that BuildTabBar fills.
    icon->preserveAspect = true;
    LayerCanvasFactory::Place(icon->gameObject(), {0, 8});
    element->imgBG = bg;
    element->imgIcon = icon;
    element->canvasGroup = group;
    element->transIcon = ks::RectTransform::Of(icon->gameObject());
    return element;
}

// Builds the bar, the cursor and the controller that ties them to the page strip. The controller
// sits on a separate holder, so the bar itself holds nothing but the tab buttons.
void BuildTabBar(ks::GameObject& root, LobbyController& lobby, ks::PageScroll& pages) {
    ks::Image* bar = ks::UiFactory::CreateImage(root, "TabBar", "ui/panel_dark", {1080, kTabBar});
    LayerCanvasFactory::Place(bar->gameObject(), {0, -960 + kTabBar / 2});
    ks::GameObject* holder = ks::UiFactory::CreateElement(root, "TabView", {1080, kTabBar});
    auto* tabs = holder->AddComponent<TabViewController>();
    tabs->tabParent = ks::RectTransform::Of(bar->gameObject());
    tabs->btnElement = BuildTabButton;
    tabs->horizontalScroll = &pages;
    // Adds one entry per tab to three parallel lists: tab 2 gets "lobby/tab_2", "lobby/tab_2_on"
    // and "Map".
    for (int i = 0; i < 5; ++i) {
        tabs->listSpriteMenu.push_back("lobby/tab_" + std::to_string(i));
        tabs->listSpriteMenuSelected.push_back("lobby/tab_" + std::to_string(i) + "_on");
        tabs->listNameMenu.emplace_back(kTabNames[i]);
    }
    ks::GameObject* cursor = ks::UiFactory::CreateElement(bar->gameObject(), "Cursor", {200, kTabBar});
    // The cursor stands over the row, not in it.
    cursor->transform().SetParent(&holder->transform(), false);
    // Placed after the change of parent because the offset, -960 + 95 = -865, is meant for the
    // holder. Under the bar it would be added to the bar's own offset.
    LayerCanvasFactory::Place(*cursor, {0, -960 + kTabBar / 2});
    ks::Image* aim = ks::UiFactory::CreateImage(*cursor, "CursorIcon", "", {130, 130});
    LayerCanvasFactory::Place(aim->gameObject(), {0, 30});
    ks::Text* caption = Label(*cursor, "CursorCaption", "", 38, {220, 50}, {0, -62});
    tabs->transCusor = ks::RectTransform::Of(*cursor);
    tabs->imgAimCusor = aim;
    tabs->imgTxtAnimCusor = caption;
    lobby.tabView = tabs;
}

// The order matters here: the content root is made first because Configure takes it through the
// frame, and the pages are built before the tab bar that drives them.
void BuildLobby(ks::GameObject& root) {
    LayerCanvasFactory::Frame frame;
    frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.0f);
    auto* lobby = root.AddComponent<LobbyController>();
    LayerCanvasFactory::Configure(*lobby, frame, UICanvasKey::CANVAS_LOBBY);
    lobby->lobbyView = root.AddComponent<LobbyView>();
    ks::GameObject& content = *frame.contentRoot;
    ks::Image* bg = ks::UiFactory::CreateImage(content, "Background", "", {1080, 1920});
    ks::RectTransform::Of(bg->gameObject())->Stretch();
    bg->color = ks::Color::FromBytes(30, 44, 58);
    ks::Image* pagesView = ks::UiFactory::CreateImage(content, "Tabs", "", {1080, kPagesHeight});
    // Clear, so the plain background behind the pages shows through.
    pagesView->color = ks::Color::Clear();
    // The view moves up by (190 - 150) / 2 = 20 because the lower bar is the taller one. It then
    // spans -770 to 810 and meets both bars exactly.
    LayerCanvasFactory::Place(pagesView->gameObject(), {0, (kTabBar - kTopBar) / 2});
    pagesView->gameObject().AddComponent<ks::RectMask>();
    ks::GameObject* strip = ks::UiFactory::CreateElement(pagesView->gameObject(), "Content");
    auto* scroll = pagesView->gameObject().AddComponent<ks::ScrollView>();
    scroll->content = ks::RectTransform::Of(*strip);
    BuildOtherTabs(*strip, *lobby);
    // Turns the strip's free scrolling into pages. Its address goes to BuildTabBar at the end,
    // which stores it as horizontalScroll.
    auto* pages = pagesView->gameObject().AddComponent<ks::PageScroll>();
    ks::GameObject* top = ks::UiFactory::CreateElement(content, "TopBar", {1080, kTopBar});
    LayerCanvasFactory::Place(*top, {0, 960 - kTopBar / 2});
    CurrencyBox(*top, "CoinBox", "icons/cash", USER_DATA_SIMPLE::COIN, -270);
    CurrencyBox(*top, "GemBox", "icons/gems", USER_DATA_SIMPLE::DIAMOND, 270);
    ShopTemplates::AddGoShopButtons(*top);
    BuildTabBar(content, *lobby, *pages);
}

}  // namespace

// Each layer needs two steps: a builder registered under a template name, and that name set for
// the layer's key. For the character selection, ChooseCharacterTemplate does the first step under
// the name passed to it.
void LobbyTemplates::Register(ks::Engine& engine) {
    engine.templates().Register(kLobby, BuildLobby);
    LayerTemplates::SetTemplate(UICanvasKey::CANVAS_LOBBY, kLobby);
    ChooseCharacterTemplate::Register(engine, kChooseCharacter);
    LayerTemplates::SetTemplate(UICanvasKey::CHOOSE_CHARACTER, kChooseCharacter);
    ShopTemplates::Register(engine);
}

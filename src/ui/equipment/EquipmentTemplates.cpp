/*
 * Builds the widget trees of the upgrade popup, the fuse screen and the item information screen in
 * code, and registers them with the engine. Each layer builder makes the layer root, adds and
 * configures its controller, then creates the widgets and stores pointers to them in the
 * controller or its view. Register ties a builder to a template name and a canvas key to that
 * name, so both steps are needed for a layer to be found by its key. The upgrade tab takes a
 * shorter path and gets the browser built straight into it.
 */
#include "ui/equipment/EquipmentTemplates.h"

#include <string>

#include "data/profile/DataResource.h"
#include "level/DataResourceInGame.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiSkeleton.h"
#include "ui/common/DataUserShowValue.h"
#include "ui/common/ExtendButton.h"
#include "ui/equipment/BrowserBuilder.h"
#include "ui/equipment/ButtonItemFuseElement.h"
#include "ui/equipment/EquipmentBrowser.h"
#include "ui/equipment/ItemInformationScreenController.h"
#include "ui/equipment/ItemInformationView.h"
#include "ui/equipment/SkeletonEquipSkinInGame.h"
#include "ui/equipment/UIUpgadeController.h"
#include "ui/equipment/UI_FuseController.h"
#include "ui/equipment/UpgradePopUpController.h"
#include "ui/layers/LayerCanvasFactory.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/lobby/ChooseCharacterTemplate.h"

namespace {

using BrowserBuilder::Label;

// Hosts the same browser as the upgrade tab, inside a panel with its own back button, title and
// coin display.
void BuildUpgradePopUp(ks::GameObject& root) {
    LayerCanvasFactory::Frame frame;
    frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.6f);
    auto* layer = root.AddComponent<UpgradePopUpController>();
    LayerCanvasFactory::Configure(*layer, frame, UICanvasKey::UPGRADE_POPUP);
    ks::GameObject& content = *frame.contentRoot;
    ks::Image* panel = ks::UiFactory::CreateImage(content, "Panel", "ui/panel", {1080, 1800});
    ks::GameObject* body = ks::UiFactory::CreateElement(panel->gameObject(), "Browser", {1080, 1580});
    // Taken as offsets between centres, the body spans 710 down to -870 inside a panel of 900 to
    // -900. That leaves the strip above 710 for the back button, title and coin box, which stand
    // at 820.
    LayerCanvasFactory::Place(*body, {0, -80});
    // The height passed here repeats the body's own height from its creation above, so the two
    // have to change together.
    layer->browser = BrowserBuilder::Build(*body, 1580);
    layer->btnBack =
        ks::UiFactory::CreateButton(panel->gameObject(), "BtnUpgradeBack", "ui/back", "", {110, 110});
    LayerCanvasFactory::Place(layer->btnBack->gameObject(), {-450, 820});
    Label(panel->gameObject(), "Title", "Equipment", 64, {500, 100}, {-120, 820});
    ks::Image* coins = ks::UiFactory::CreateImage(panel->gameObject(), "CoinBox", "ui/panel_dark", {330, 90});
    LayerCanvasFactory::Place(coins->gameObject(), {330, 820});
    ks::Image* icon = ks::UiFactory::CreateImage(coins->gameObject(), "Icon", "icons/cash", {70, 70});
    icon->preserveAspect = true;
    LayerCanvasFactory::Place(icon->gameObject(), {-115, 0});
    ks::Text* value = Label(coins->gameObject(), "Value", "0", 48, {220, 80}, {40, 0});
    auto* display = value->gameObject().AddComponent<DataUserShowValue>();
    // The data type tells the display which profile value it stands for, and the list below makes
    // the display known to the layer.
    display->userDataType = USER_DATA_SIMPLE::COIN;
    layer->listBaseDataShow.push_back(display);
}

// Makes one copy tile for the fuse screen, which receives this function as templateButtonItem. The
// returned element is a component of the new slot object, so it lives as long as that object does.
ButtonItemFuseElement* BuildFuseCopy(ks::Transform& parent) {
    ks::Image* slot = ks::UiFactory::CreateImage(parent.gameObject(), "FuseItem", "ui/slot", {160, 160});
    auto* button = slot->gameObject().AddComponent<ks::Button>();
    auto* element = slot->gameObject().AddComponent<ButtonItemFuseElement>();
    element->btnOnClick = button;
    ks::Image* item = ks::UiFactory::CreateImage(slot->gameObject(), "Icon", "", {130, 110});
    item->preserveAspect = true;
    element->imgItem = item;
    ks::Image* chosen =
        ks::UiFactory::CreateImage(slot->gameObject(), "Chosen", "ui/slot_selected", {160, 160});
    // The selection frame and the lock start hidden, and the element keeps pointers to both so
    // they can be switched on later.
    chosen->gameObject().SetActive(false);
    element->objBeChoose = &chosen->gameObject();
    ks::Image* lock = ks::UiFactory::CreateImage(slot->gameObject(), "Lock", "ui/lock", {70, 70});
    LayerCanvasFactory::Place(lock->gameObject(), {45, 45});
    lock->gameObject().SetActive(false);
    element->objLock = &lock->gameObject();
    // The tile itself starts inactive too, so whoever asks for one has to activate it after
    // filling it.
    slot->gameObject().SetActive(false);
    return element;
}

// Nests two objects: an outer frame that stays active and an inner holder that carries the button,
// the icon and the element. An empty slot therefore still shows its frame. The given name goes to
// the holder, and the frame gets the same name with "Frame" added.
ButtonItemElement* BuildFuseSlot(ks::GameObject& parent, const std::string& name, ks::Vec2 at, float size) {
    ks::Image* frame = ks::UiFactory::CreateImage(parent, name + "Frame", "ui/slot", {size, size});
    LayerCanvasFactory::Place(frame->gameObject(), at);
    ks::Image* holder =
        ks::UiFactory::CreateImage(frame->gameObject(), name, "ui/slot_selected", {size, size});
    auto* element = holder->gameObject().AddComponent<ButtonItemElement>();
    element->btnOnClick = holder->gameObject().AddComponent<ks::Button>();
    // The icon is sized from the slot: 200 gives 170 by 150, and 220 gives 190 by 170.
    ks::Image* item = ks::UiFactory::CreateImage(holder->gameObject(), "Icon", "", {size - 30, size - 50});
    item->preserveAspect = true;
    element->imgItem = item;
    // Hiding the holder also hides the button inside it, so an empty slot cannot be tapped.
    holder->gameObject().SetActive(false);
    return element;
}

// The vertical positions are packed tightly. Taken as offsets between centres, the slots end at
// 380, the hint fills 380 to 320, the result fills 320 to 100, the combine button fills 100 to
// -20, and the grid starts at -30. Moving or resizing one of them means shifting its neighbours.
void BuildFuse(ks::GameObject& root) {
    LayerCanvasFactory::Frame frame;
    frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.6f);
    auto* layer = root.AddComponent<UI_FuseController>();
    LayerCanvasFactory::Configure(*layer, frame, UICanvasKey::FUSE);
    ks::GameObject& content = *frame.contentRoot;
    ks::Image* panel = ks::UiFactory::CreateImage(content, "Panel", "ui/panel", {1040, 1700});
    Label(panel->gameObject(), "Title", "Fuse", 72, {600, 110}, {0, 760});
    layer->btnClose =
        ks::UiFactory::CreateButton(panel->gameObject(), "BtnFuseClose", "ui/close", "", {110, 110});
    LayerCanvasFactory::Place(layer->btnClose->gameObject(), {450, 770});
    Label(panel->gameObject(), "Rule", "Three items of one kind and one rank make the first one rank up", 34,
          {940, 90}, {0, 660});
    // The three slots stand at x -300, 0 and 300; at a width of 200 this leaves gaps of 100.
    for (int j = 0; j < 3; ++j)
        layer->listButtonItemToCombine[static_cast<size_t>(j)] =
            BuildFuseSlot(panel->gameObject(), "FuseSlot_" + std::to_string(j),
                          {-300.0f + 300.0f * static_cast<float>(j), 480}, 200);
    layer->resultItem = BuildFuseSlot(panel->gameObject(), "FuseResult", {0, 210}, 220);
    Label(panel->gameObject(), "ResultCaption", "Result", 34, {200, 50}, {-200, 210});
    layer->txtHint = Label(panel->gameObject(), "TxtFuseHint", "", 36, {940, 60}, {0, 350});
    layer->btnCombine = ks::UiFactory::CreateButton(panel->gameObject(), "BtnCombine", "ui/button_green",
                                                    "Combine", {380, 120});
    LayerCanvasFactory::Place(layer->btnCombine->gameObject(), {0, 40});
    ks::GameObject* grid = ks::UiFactory::CreateElement(panel->gameObject(), "Copies", {960, 800});
    LayerCanvasFactory::Place(*grid, {0, -430});
    // The grid is left empty here. The controller gets the container and the function that makes a
    // tile, so it can create as many copies as it needs.
    layer->parentItem = grid;
    layer->templateButtonItem = BuildFuseCopy;
}

// Splits the screen in two: the controller sits on the layer root, while the view on the content
// object holds the widget pointers. The controller reaches them through itemView.
void BuildItemInformation(ks::GameObject& root) {
    LayerCanvasFactory::Frame frame;
    frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.6f);
    auto* layer = root.AddComponent<ItemInformationScreenController>();
    LayerCanvasFactory::Configure(*layer, frame, UICanvasKey::ITEM_INFORMATION);
    ks::GameObject& content = *frame.contentRoot;
    auto* view = content.AddComponent<ItemInformationView>();
    layer->itemView = view;
    // Covers the 1080 by 1920 area with a clear colour, so it is not seen but can carry a button
    // around the 900 by 1000 panel. It is created ahead of the panel, as an earlier child of the
    // content.
    ks::Image* shade = ks::UiFactory::CreateImage(content, "BtnInfoBackground", "", {1080, 1920});
    shade->color = ks::Color::Clear();
    view->btnBackground = shade->gameObject().AddComponent<ks::Button>();
    ks::Image* panel = ks::UiFactory::CreateImage(content, "Panel", "ui/popup_frame", {900, 1000});
    view->btnClose =
        ks::UiFactory::CreateButton(panel->gameObject(), "BtnInfoClose", "ui/close", "", {100, 100});
    LayerCanvasFactory::Place(view->btnClose->gameObject(), {400, 450});
    ks::Image* bound = ks::UiFactory::CreateImage(panel->gameObject(), "Bounder", "ui/slot", {360, 260});
    LayerCanvasFactory::Place(bound->gameObject(), {-170, 260});
    view->imgBounder = bound;
    // The item image leaves a margin of 30 on each side of its 360 by 260 bounder.
    view->imgItem = ks::UiFactory::CreateImage(bound->gameObject(), "Item", "", {300, 200});
    view->imgIconType = ks::UiFactory::CreateImage(panel->gameObject(), "TypeIcon", "", {110, 110});
    LayerCanvasFactory::Place(view->imgIconType->gameObject(), {230, 330});
    ks::Text* name = Label(panel->gameObject(), "TxtNameAndLevel", "", 44, {400, 160}, {200, 180});
    name->color = ks::Color::FromBytes(60, 46, 34);
    view->txtNameAndLevel = name;
    ks::Image* board = ks::UiFactory::CreateImage(panel->gameObject(), "Board", "ui/panel", {780, 320});
    LayerCanvasFactory::Place(board->gameObject(), {0, -80});
    ks::Text* describe = Label(board->gameObject(), "TxtContentDescribe", "", 44, {740, 300}, {0, 0});
    view->txtContentDescribe = describe;
    view->btnEquipOrUnEquip = ks::UiFactory::CreateButton(panel->gameObject(), "BtnEquipOrUnEquip",
                                                          "ui/button_green", "", {380, 120});
    LayerCanvasFactory::Place(view->btnEquipOrUnEquip->gameObject(), {-200, -380});
    // The button is created with an empty caption and gets its text as a separate child, so the
    // view holds a pointer to it and can change the wording.
    view->txtEquip =
        Label(view->btnEquipOrUnEquip->gameObject(), "TxtEquip", "Equip", 50, {340, 100}, {0, 0});
    ks::Button* upgrade = ks::UiFactory::CreateButton(panel->gameObject(), "BtnUpgradeItem", "ui/button_grey",
                                                      "Upgrade", {380, 120});
    LayerCanvasFactory::Place(upgrade->gameObject(), {200, -380});
    // ExtendButton is added to the object that already has the plain button, and the view keeps
    // the ExtendButton.
    view->btnUpgrade = upgrade->gameObject().AddComponent<ExtendButton>();
}

}  // namespace

// The browser goes directly onto the tab's own object, with no layer root or panel, and the caller
// chooses the height.
void EquipmentTemplates::BuildUpgradeTab(UIUpgadeController& tab, float height) {
    tab.browser = BrowserBuilder::Build(tab.gameObject(), height);
}

void EquipmentTemplates::Register(ks::Engine& engine) {
    ks::TemplateRegistry& t = engine.templates();
    // The names registered here are the ones SetTemplate assigns to the canvas keys below, so a
    // renamed constant has to reach both calls.
    t.Register(kUpgradePopUp, BuildUpgradePopUp);
    t.Register(kFuse, BuildFuse);
    t.Register(kItemInformation, BuildItemInformation);
    LayerTemplates::SetTemplate(UICanvasKey::UPGRADE_POPUP, kUpgradePopUp);
    LayerTemplates::SetTemplate(UICanvasKey::FUSE, kFuse);
    LayerTemplates::SetTemplate(UICanvasKey::ITEM_INFORMATION, kItemInformation);
    // The popup's change-soldier button opens the soldiers over a level too.
    if (!t.Has(kChooseCharacter)) ChooseCharacterTemplate::Register(engine, kChooseCharacter);
    // An entry already set for the soldier screen is kept; this one fills the gap when there is
    // none.
    if (LayerTemplates::GetData().GetTemplate(UICanvasKey::CHOOSE_CHARACTER).empty())
        LayerTemplates::SetTemplate(UICanvasKey::CHOOSE_CHARACTER, kChooseCharacter);
    // Adds the gun skin component as a named part to the in-game character templates listed by the
    // default resource, so those characters carry it without a change to their own builders.
    for (const std::string& name : DataResourceInGame::Default(0).listTemplateCharacterInGame)
        t.AddPart(name, kGunSkinPart,
                  [](ks::GameObject& root) { root.AddComponent<SkeletonEquipSkinInGame>(); });
}

/*
 * Assembles the widget tree of the equipment browser and links each part to the fields of the
 * behaviours that drive it. Build adds the browser component to the parent, then creates the
 * preview, slots, buttons, tabs, row container and stat-change box under it. Item rows are not
 * created during Build: it hands BuildRow to the browser as a template function. No tap action is
 * attached here either; the buttons are only created and linked, so the behaviours' own Init
 * methods have to bind them.
 */
#include "ui/equipment/BrowserBuilder.h"

#include "data/profile/DataResource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiSkeleton.h"
#include "ui/common/NumberBySprite.h"
#include "ui/common/ShowValueChangeController.h"
#include "ui/equipment/ButtonEquipmentElement.h"
#include "ui/equipment/ButtonTab.h"
#include "ui/equipment/EquipmentBrowser.h"
#include "ui/equipment/SkeletonCharacterItemEquiper.h"
#include "ui/equipment/TabItemElement.h"
#include "ui/layers/LayerCanvasFactory.h"

namespace {

const ks::Color kDark = ks::Color::FromBytes(60, 46, 34);
constexpr float kRowHeight = 108.0f;

ks::Button* AddButton(ks::GameObject& parent, const std::string& name, const char* sprite,
                      const std::string& caption, ks::Vec2 size, ks::Vec2 at) {
    ks::Button* b = ks::UiFactory::CreateButton(parent, name, sprite, caption, size);
    LayerCanvasFactory::Place(b->gameObject(), at);
    return b;
}

// Makes a new row under the given parent on each call and returns its element with the parts
// linked. The icon, description and price are placeholders to be filled in afterwards. BtnEquip,
// ObjEquipped and BtnBuy take the same 240 by 84 place at x 370, so they are alternatives. Only
// ObjEquipped starts hidden, which means the row's state has to be set before it is shown.
TabItemElement* BuildRow(ks::Transform& parent) {
    ks::Image* bg =
        ks::UiFactory::CreateImage(parent.gameObject(), "ItemRow", "ui/panel", {1040, kRowHeight});
    ks::GameObject& row = bg->gameObject();
    auto* e = row.AddComponent<TabItemElement>();
    ks::Image* chosen = ks::UiFactory::CreateImage(row, "Chosen", "ui/slot_selected", {1040, kRowHeight});
    chosen->gameObject().SetActive(false);
    e->objBeChoosing = &chosen->gameObject();
    e->imgSprItem = ks::UiFactory::CreateImage(row, "Icon", "", {170, 90});
    LayerCanvasFactory::Place(e->imgSprItem->gameObject(), {-420, 0});
    e->btnInfo = AddButton(row, "BtnInfo", "ui/button_blue", "", {64, 64}, {-330, -22});
    BrowserBuilder::Label(e->btnInfo->gameObject(), "Caption", "i", 40, {60, 60}, {0, 4});
    ks::Text* text = ks::UiFactory::CreateText(row, "TxtDescription", "", 23, {440, 104});
    text->color = ks::Color::FromBytes(255, 244, 214);
    text->alignment = ks::TextAnchor::MiddleLeft;
    LayerCanvasFactory::Place(text->gameObject(), {-55, 0});
    e->txtDescription = text;
    e->btnEquip = AddButton(row, "BtnEquip", "ui/button_green", "Equip", {240, 84}, {370, 0});
    ks::GameObject* equipped = ks::UiFactory::CreateElement(row, "ObjEquipped", {240, 84});
    LayerCanvasFactory::Place(*equipped, {370, 0});
    ks::Image* check = ks::UiFactory::CreateImage(*equipped, "Check", "ui/check", {60, 60});
    LayerCanvasFactory::Place(check->gameObject(), {-85, 0});
    BrowserBuilder::Label(*equipped, "Caption", "Equipped", 32, {200, 80}, {35, 0},
                          ks::Color::FromBytes(140, 236, 110));
    equipped->SetActive(false);
    e->objEquipped = equipped;
    e->btnBuy = AddButton(row, "BtnBuy", "ui/button_yellow", "", {240, 84}, {370, 0});
    ks::Image* cash = ks::UiFactory::CreateImage(e->btnBuy->gameObject(), "Icon", "icons/cash", {54, 54});
    cash->preserveAspect = true;
    LayerCanvasFactory::Place(cash->gameObject(), {-80, 0});
    e->txtPriceBuy = BrowserBuilder::Label(e->btnBuy->gameObject(), "TxtPrice", "0", 38, {160, 70}, {30, 0});
    // The try button has its own place to the left of the shared one, so it can appear together
    // with the buy button.
    e->btnTryByWatchVideo = AddButton(row, "BtnTry", "ui/button_blue", "", {110, 84}, {190, 0});
    ks::Image* video =
        ks::UiFactory::CreateImage(e->btnTryByWatchVideo->gameObject(), "Icon", "ui/video", {70, 60});
    video->preserveAspect = true;
    return e;
}

// The index i picks both the slot's picture and its entry in arrayButtonEquipElement, so slots
// follow the type order of listImageTypeItem. It must be a valid index in both; Build passes 0 to
// 5.
void BuildSlot(ks::GameObject& parent, EquipmentBrowser& browser, int i, ks::Vec2 at) {
    ks::Image* frame = ks::UiFactory::CreateImage(parent, "Slot_" + std::to_string(i), "ui/slot", {130, 130});
    LayerCanvasFactory::Place(frame->gameObject(), at);
    auto* slot = frame->gameObject().AddComponent<ButtonEquipmentElement>();
    slot->btnOnClick = frame->gameObject().AddComponent<ks::Button>();
    ks::Image* back =
        ks::UiFactory::CreateImage(frame->gameObject(), "Background", "ui/panel_light", {110, 110});
    back->color = ks::Color{1, 1, 1, 0.35f};
    slot->objBackgroudItem = &back->gameObject();
    DataResource art;
    // This type picture becomes the slot's empty look: ButtonEquipmentElement::Init copies the
    // sprite it finds here into defaultIcon. Putting an item's picture here before that Init would
    // make the item the empty look.
    slot->imgItem = ks::UiFactory::CreateImage(frame->gameObject(), "Icon",
                                               art.listImageTypeItem[static_cast<size_t>(i)], {110, 90});
    slot->imgItem->preserveAspect = true;
    ks::Image* chosen =
        ks::UiFactory::CreateImage(frame->gameObject(), "Chosen", "ui/slot_selected", {130, 130});
    chosen->gameObject().SetActive(false);
    slot->objectBeChooses = &chosen->gameObject();
    ks::Image* badge = ks::UiFactory::CreateImage(frame->gameObject(), "Badge", "ui/badge", {50, 50});
    LayerCanvasFactory::Place(badge->gameObject(), {52, 52});
    slot->txtAmount = BrowserBuilder::Label(badge->gameObject(), "TxtAmount", "0", 30, {50, 50}, {0, 0});
    // The amount text is a child of the badge, so hiding the badge for an amount of 0 hides the
    // text with it.
    slot->objPanelAmount = &badge->gameObject();
    browser.arrayButtonEquipElement[static_cast<size_t>(i)] = slot;
}

void BuildTab(ks::GameObject& parent, EquipmentBrowser& browser, int i, float y) {
    // Centres six tabs on the parent, 165 apart: tab 0 is at -412.5, tab 5 at 412.5. Another
    // number of tabs needs another starting value.
    const float x = -412.5f + 165.0f * static_cast<float>(i);
    ks::Image* bg =
        ks::UiFactory::CreateImage(parent, "TypeTab_" + std::to_string(i), "ui/tab_off", {150, 66});
    LayerCanvasFactory::Place(bg->gameObject(), {x, y});
    // The button and image are not linked to the tab here, because ButtonTab::Init fetches both
    // from the tab's own object.
    bg->gameObject().AddComponent<ks::Button>();
    auto* tab = bg->gameObject().AddComponent<ButtonTab>();
    // Chosen tabs become 150 * 1.1 = 165 wide, exactly the step between tabs, so a larger scale
    // would make a chosen tab reach past its share.
    tab->sizeScale = 1.1f;
    DataResource art;
    ks::Image* icon = ks::UiFactory::CreateImage(bg->gameObject(), "Icon",
                                                 art.listImageTypeItem[static_cast<size_t>(i)], {90, 48});
    icon->preserveAspect = true;
    // The icon serves as the highlight child, so the picture itself grows when the tab is chosen.
    tab->objChildHighLight = &icon->gameObject();
    browser.listButtonChangeTabItem[static_cast<size_t>(i)] = tab;
}

// Makes one row for ShowNumber: four digit images, then the percent sign. That order matters,
// since ShowNumber treats the last entry of listNumber as the sign and the ones before it as
// digits. Four places hold values up to 9999.
NumberBySprite* Digits(ks::GameObject& parent, const std::string& name, float x) {
    ks::GameObject* holder = ks::UiFactory::CreateElement(parent, name, {200, 70});
    LayerCanvasFactory::Place(*holder, {x, 0});
    auto* row = holder->AddComponent<ks::HorizontalLayoutGroup>();
    // The row leaves sizes to its children, because ShowNumber gives each digit image the native
    // size of its sprite.
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->spacing = 2;
    row->childAlignment = ks::ChildAlignment::MiddleLeft;
    auto* number = holder->AddComponent<NumberBySprite>();
    number->listSpriteNumber = NumberBySprite::GetDigitSprites();
    for (int i = 0; i < 4; ++i) {
        // The images start without a sprite; ShowNumber sets one for each place it shows.
        ks::Image* place = ks::UiFactory::CreateImage(*holder, "Digit" + std::to_string(i), "", {36, 54});
        number->listNumber.emplace_back(&place->gameObject());
    }
    ks::Text* percent = ks::UiFactory::CreateText(*holder, "Percent", "%", 44, {46, 64});
    percent->color = kDark;
    number->listNumber.emplace_back(&percent->gameObject());
    return number;
}

// Builds the box that ShowUpValue fills, reading from left to right: sign, stat icon, change, stat
// icon again, new total.
ShowValueChangeController* BuildStatChange(ks::GameObject& parent, ks::Vec2 at) {
    ks::Image* box = ks::UiFactory::CreateImage(parent, "StatChange", "ui/panel_light", {600, 110});
    LayerCanvasFactory::Place(box->gameObject(), at);
    auto* group = box->gameObject().AddComponent<ks::OpacityGroup>();
    // Invisible until ShowUpValue raises the alpha to 1, so the placeholder sprites are not seen.
    group->alpha = 0.0f;
    auto* change = box->gameObject().AddComponent<ShowValueChangeController>();
    change->canvasGroup = group;
    change->sprIncrease = "digits/plus";
    change->sprDecrease = "digits/minus";
    DataResource art;
    // Both lists hold copies of the strings, as art ends with this function. They use the same
    // type order as the slots and tabs, so one type index gives the same picture in all of them.
    change->indexItemTypeSpriteIncrease.assign(art.listImageTypeItem.begin(), art.listImageTypeItem.end());
    change->indexItemTypeSpriteTotal = change->indexItemTypeSpriteIncrease;
    change->imgArrow = ks::UiFactory::CreateImage(box->gameObject(), "Arrow", "digits/plus", {44, 44});
    LayerCanvasFactory::Place(change->imgArrow->gameObject(), {-260, 0});
    change->imgValueIncrease = ks::UiFactory::CreateImage(box->gameObject(), "IconChange", "", {80, 60});
    change->imgValueIncrease->preserveAspect = true;
    LayerCanvasFactory::Place(change->imgValueIncrease->gameObject(), {-185, 0});
    // The increase and decrease rows share one position, which works because ShowUpValue shows one
    // and hides the other.
    change->numberBySpriteIncrease = Digits(box->gameObject(), "Increase", -40);
    change->numberBySpriteDecrease = Digits(box->gameObject(), "Decrease", -40);
    change->imgValueTotal = ks::UiFactory::CreateImage(box->gameObject(), "IconTotal", "", {80, 60});
    change->imgValueTotal->preserveAspect = true;
    LayerCanvasFactory::Place(change->imgValueTotal->gameObject(), {90, 0});
    change->numberBySpriteTotal = Digits(box->gameObject(), "Total", 200);
    return change;
}

}  // namespace

ks::Text* BrowserBuilder::Label(ks::GameObject& parent, const std::string& name, const std::string& text,
                                float size, ks::Vec2 box, ks::Vec2 at, ks::Color color) {
    ks::Text* t = ks::UiFactory::CreateText(parent, name, text, size, box);
    t->color = color;
    t->bold = true;
    LayerCanvasFactory::Place(t->gameObject(), at);
    return t;
}

EquipmentBrowser* BrowserBuilder::Build(ks::GameObject& parent, float height) {
    auto* browser = parent.AddComponent<EquipmentBrowser>();
    // Positions count from the parent's centre, so its top edge is at half the height. With a
    // height of 1600, top is 800 and the preview sits at y 560.
    const float top = height / 2;
    // The preview between the six slots.
    ks::Image* stage = ks::UiFactory::CreateImage(parent, "Preview", "ui/panel_dark", {380, 420});
    LayerCanvasFactory::Place(stage->gameObject(), {0, top - 240});
    auto* skeleton = ks::UiFactory::CreateElement(stage->gameObject(), "Skeleton", {360, 400})
                         ->AddComponent<ks::UiSkeleton>();
    skeleton->skeletonRotation = 90.0f;
    skeleton->unitsToCanvas = 320.0f;
    skeleton->rootAt = {0.5f, 0.4f};
    auto* preview = stage->gameObject().AddComponent<SkeletonCharacterItemEquiper>();
    preview->skeletonDisplay = skeleton;
    browser->spinCharacterEquipper = preview;
    for (int i = 0; i < 6; ++i) {
        // Slots 0 to 2 fill the left column and 3 to 5 the right, with i % 3 as the row. Slot 4
        // lands at x 330, y top - 245.
        const float x = i < 3 ? -330.0f : 330.0f;
        BuildSlot(parent, *browser, i, {x, top - 95 - 150.0f * static_cast<float>(i % 3)});
    }
    browser->btnChangeSoldier = AddButton(parent, "BtnChangeSoldier", "ui/button_blue", "Change soldier",
                                          {400, 96}, {-250, top - 530});
    browser->btnFuse = AddButton(parent, "BtnFuse", "ui/button_yellow", "Fuse", {400, 96}, {250, top - 530});
    for (int i = 0; i < 6; ++i) BuildTab(parent, *browser, i, top - 640);
    ks::GameObject* rows = ks::UiFactory::CreateElement(parent, "Items", {1080, 900});
    // At the parent's centre the container has the same origin as the parent, so firstRowAt can be
    // written in the same top-based coordinates.
    LayerCanvasFactory::Place(*rows, {0, 0});
    browser->parentItem = rows;
    browser->templateTabItem = BuildRow;
    browser->firstRowAt = {0, top - 735};
    // Rows are 108 tall, so a step of 112 leaves a gap of 4.
    browser->rowStep = kRowHeight + 4;
    // The box reaches over the lower edge of the preview, which it can do because it is
    // transparent except while a change is shown.
    browser->showValueChangeController = BuildStatChange(parent, {0, top - 430});
    return browser;
}

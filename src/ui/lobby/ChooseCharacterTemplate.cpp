/*
 * Assembles the character selection layer from UI parts and connects them to the controller that
 * runs it. BuildChooseCharacter creates the root, the controller and the view, then fills in the
 * view's references as it makes each part. The texts and visibility set here are starting values
 * that LoadInformationCharacter replaces. Avatars are not made here: BuildAvatar is handed to the
 * controller, which calls it once per catalogue character.
 */
#include "ui/lobby/ChooseCharacterTemplate.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiSkeleton.h"
#include "ui/common/DataUserShowValue.h"
#include "ui/equipment/SkeletonCharacterItemEquiper.h"
#include "ui/layers/LayerCanvasFactory.h"
#include "ui/lobby/ChooseCharacterController.h"

namespace {

const ks::Color kInk = ks::Color::FromBytes(255, 244, 214);

// Gives the screen's labels one ink colour and bold type, and returns the text so the caller can
// align it or keep a reference.
ks::Text* Label(ks::GameObject& parent, const std::string& name, const std::string& text, float size,
                ks::Vec2 box, ks::Vec2 at) {
    ks::Text* t = ks::UiFactory::CreateText(parent, name, text, size, box);
    t->color = kInk;
    t->bold = true;
    LayerCanvasFactory::Place(t->gameObject(), at);
    return t;
}

// Makes one avatar without knowing its character: the picture starts with no sprite name, and
// ChooseCharacterElement::Init supplies the sprite, the index and the press handler.
ChooseCharacterElement* BuildAvatar(ks::Transform& parent) {
    ks::Image* slot =
        ks::UiFactory::CreateImage(parent.gameObject(), "CharacterAvatar", "ui/slot", {220, 220});
    auto* element = slot->gameObject().AddComponent<ChooseCharacterElement>();
    element->btnOnChoose = slot->gameObject().AddComponent<ks::Button>();
    ks::Image* chosen =
        ks::UiFactory::CreateImage(slot->gameObject(), "Chosen", "ui/slot_selected", {220, 220});
    // The mark starts hidden; LoadInformationCharacter turns it on for the avatar whose index
    // matches the preview.
    chosen->gameObject().SetActive(false);
    element->objectBeChoose = &chosen->gameObject();
    ks::Image* avatar = ks::UiFactory::CreateImage(slot->gameObject(), "Avatar", "", {180, 180});
    avatar->preserveAspect = true;
    element->imgAvatar = avatar;
    return element;
}

// Each row pairs a caption with a pointer to the view member that will hold its value label, so
// one loop builds the rows and fills the view. A new statistic needs a row here, a member in
// ChooseCharacterView and a SetLabel call in LoadInformationCharacter.
void BuildStats(ks::GameObject& panel, ChooseCharacterView& v) {
    const struct {
        const char* caption;
        ks::Ref<ks::Text> ChooseCharacterView::*slot;
    } rows[] = {{"HP", &ChooseCharacterView::txtHp},
                {"Damage", &ChooseCharacterView::txtDmg},
                {"Speed", &ChooseCharacterView::txtSpeed},
                {"Armor", &ChooseCharacterView::txtArmor},
                {"Head guard", &ChooseCharacterView::txtReduceHs},
                {"Head-shot %", &ChooseCharacterView::txtHSRate},
                {"Range", &ChooseCharacterView::txtRange},
                {"Piercing", &ChooseCharacterView::txtArmorPenetration}};
    // Rows go down from 240 in steps of 62, which leaves 6 between boxes 56 high. The eighth row
    // lands at 240 - 7 * 62 = -194.
    float y = 240;
    for (const auto& r : rows) {
        ks::Text* caption =
            Label(panel, std::string("Caption") + r.caption, r.caption, 38, {300, 56}, {-100, y});
        caption->alignment = ks::TextAnchor::MiddleLeft;
        ks::Text* value = Label(panel, std::string("Value") + r.caption, "0", 38, {160, 56}, {170, y});
        value->alignment = ks::TextAnchor::MiddleRight;
        // Stores the label in the member this row names; for "HP" this is v.txtHp = value.
        v.*r.slot = value;
        y -= 62;
    }
}

// The content root must exist before Configure receives the frame and before any part is created
// under it.
void BuildChooseCharacter(ks::GameObject& root) {
    LayerCanvasFactory::Frame frame;
    frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.0f);
    auto* layer = root.AddComponent<ChooseCharacterController>();
    LayerCanvasFactory::Configure(*layer, frame, UICanvasKey::CHOOSE_CHARACTER);
    ks::GameObject& content = *frame.contentRoot;
    ks::Image* bg = ks::UiFactory::CreateImage(content, "Background", "", {1080, 1920});
    ks::RectTransform::Of(bg->gameObject())->Stretch();
    bg->color = ks::Color::FromBytes(34, 40, 60);
    auto* v = content.AddComponent<ChooseCharacterView>();
    // With viewer set here, StartLayer does not have to search the children for it.
    layer->viewer = v;
    Label(content, "Title", "Soldiers", 76, {800, 110}, {0, 850});
    ks::Image* coins = ks::UiFactory::CreateImage(content, "CoinBox", "ui/panel_dark", {400, 100});
    LayerCanvasFactory::Place(coins->gameObject(), {290, 730});
    ks::Image* coinIcon = ks::UiFactory::CreateImage(coins->gameObject(), "Icon", "icons/cash", {80, 80});
    LayerCanvasFactory::Place(coinIcon->gameObject(), {-145, 0});
    ks::Text* coinValue = Label(coins->gameObject(), "Value", "0", 52, {280, 90}, {45, 0});
    // Ties the label to COIN, the same balance that CharacterPurchase checks and spends.
    coinValue->gameObject().AddComponent<DataUserShowValue>()->userDataType = USER_DATA_SIMPLE::COIN;
    v->btnBack = ks::UiFactory::CreateButton(content, "BtnBackCharacter", "ui/back", "", {120, 120});
    LayerCanvasFactory::Place(v->btnBack->gameObject(), {-450, 850});

    ks::Image* stage = ks::UiFactory::CreateImage(content, "Preview", "ui/panel_light", {460, 620});
    LayerCanvasFactory::Place(stage->gameObject(), {-270, 300});
    auto* skeleton = ks::UiFactory::CreateElement(stage->gameObject(), "Skeleton", {420, 560})
                         ->AddComponent<ks::UiSkeleton>();
    skeleton->skeletonRotation = 90.0f;
    skeleton->unitsToCanvas = 300.0f;
    skeleton->rootAt = {0.5f, 0.42f};
    v->skeletonAnimCharacter = skeleton;
    // The equiper must sit on the same object as the skeleton, because ShowEquippedGun looks for
    // it there with GetComponent and does nothing when it is missing.
    skeleton->gameObject().AddComponent<SkeletonCharacterItemEquiper>()->skeletonDisplay = skeleton;
    v->imgName = Label(content, "TxtCharacterName", "", 64, {460, 90}, {-270, -50});
    ks::Image* stats = ks::UiFactory::CreateImage(content, "Stats", "ui/panel_dark", {500, 620});
    LayerCanvasFactory::Place(stats->gameObject(), {260, 300});
    BuildStats(stats->gameObject(), *v);

    ks::GameObject* state = ks::UiFactory::CreateElement(content, "State", {1000, 200});
    LayerCanvasFactory::Place(*state, {0, -190});
    // "Owned" and "Not owned" share one place, and LoadInformationCharacter shows exactly one of
    // them. "Playing" and the buy button share the place at 230 in the same way, so moving one of
    // a pair means moving the other.
    v->objBought = &Label(*state, "ObjBought", "Owned", 50, {400, 80}, {-260, 0})->gameObject();
    v->objNotBought = &Label(*state, "ObjNotBought", "Not owned", 50, {400, 80}, {-260, 0})->gameObject();
    v->objSelected = &Label(*state, "ObjSelected", "Playing", 56, {400, 90}, {230, 0})->gameObject();
    v->btnBuy = ks::UiFactory::CreateButton(*state, "BtnBuyCharacter", "ui/button_green", "", {420, 140});
    LayerCanvasFactory::Place(v->btnBuy->gameObject(), {230, 0});
    ks::Image* priceIcon =
        ks::UiFactory::CreateImage(v->btnBuy->gameObject(), "Icon", "icons/cash", {70, 70});
    LayerCanvasFactory::Place(priceIcon->gameObject(), {-130, 0});
    // The label shows either the price or "Select", so its box has to fit both.
    v->txtPrice = Label(v->btnBuy->gameObject(), "TxtCharacterPrice", "0", 52, {260, 100}, {40, 0});

    // With a step of 250 and slots 220 wide, four avatars span 3 * 250 + 220 = 970 of the 1000
    // here. A fifth would make the row 1220 wide.
    ks::GameObject* list = ks::UiFactory::CreateElement(content, "Avatars", {1000, 240});
    LayerCanvasFactory::Place(*list, {0, -480});
    // StartLayer makes no avatars unless both parentElement and elementTemplate are set, so both
    // are assigned while the layer is being built.
    layer->parentElement = list;
    layer->elementTemplate = BuildAvatar;
}

}  // namespace

// Hands over the builder without calling it, so registering creates no part of the screen.
void ChooseCharacterTemplate::Register(ks::Engine& engine, const std::string& name) {
    engine.templates().Register(name, BuildChooseCharacter);
}

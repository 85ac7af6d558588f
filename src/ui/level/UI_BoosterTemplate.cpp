// The booster screen's template: a panel with the stage caption, the coins and gems, four booster
// cards and the play, close and upgrade buttons.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/common/DataUserShowValue.h"
#include "ui/layers/LayerCanvasFactory.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/level/BoosterButton.h"
#include "ui/level/UI_Booster.h"

namespace {

const ks::Color kInk = ks::Color::FromBytes(255, 244, 214);
const ks::Color kPanelInk = ks::Color::FromBytes(92, 58, 30);

// One row of the card table in Build. The strings are literals, so the bare pointers stay valid;
// the position is relative to the panel.
struct CardDef {
    BoosterType type;
    const char* name;
    const char* label;
    const char* icon;
    ks::Vec2 at;
};

// Makes a caption in the cream ink and returns it, so that a caller can keep a ref to it or change
// the colour, as the panel's own caption does.
ks::Text* AddText(ks::GameObject& parent, const char* name, const std::string& text, float size, ks::Vec2 box,
                  ks::Vec2 at) {
    ks::Text* t = ks::UiFactory::CreateText(parent, name, text, size, box);
    t->color = kInk;
    LayerCanvasFactory::Place(t->gameObject(), at);
    return t;
}

// Builds one card and wires its BoosterButton. The component sits on the card's root, which bears
// the name from the table, and StartLayer later calls Init on it, so the type and refs must be set
// by then.
BoosterButton* BuildCard(ks::GameObject& panel, const CardDef& def) {
    ks::Image* card = ks::UiFactory::CreateImage(panel, def.name, "ui/panel_dark", {400, 470});
    LayerCanvasFactory::Place(card->gameObject(), def.at);
    ks::GameObject& root = card->gameObject();
    auto* button = root.AddComponent<BoosterButton>();
    button->boosterType = def.type;
    ks::Image* icon = ks::UiFactory::CreateImage(root, "Icon", def.icon, {170, 170});
    icon->preserveAspect = true;
    LayerCanvasFactory::Place(icon->gameObject(), {0, 110});
    AddText(root, "Label", def.label, 40, {380, 60}, {0, -5});

    // Holds just the remaining-amount badge. Hiding this group leaves the choose button alone,
    // since that hangs from the card itself.
    ks::GameObject* free = ks::UiFactory::CreateElement(root, "NotChosen", {400, 470});
    // The choose and remove buttons sit right under the booster, where scripts find them
    // ("BoosterHP/BtnChoose"); the booster shows the one its state calls for.
    ks::Button* choose = ks::UiFactory::CreateButton(root, "BtnChoose", "ui/button_green", "", {300, 100});
    LayerCanvasFactory::Place(choose->gameObject(), {0, -150});
    button->btnOnClick = ks::Ref<ks::Button>(choose);
    button->txtPrice =
        ks::Ref<ks::Text>(AddText(choose->gameObject(), "TxtPrice", "0", 44, {280, 90}, {0, 0}));
    // Covers the same 280 by 90 area of the button as the price, so the two are meant to take
    // turns; shown together they would overprint.
    ks::GameObject* use = ks::UiFactory::CreateElement(choose->gameObject(), "Use", {280, 90});
    AddText(*use, "TxtUse", "USE", 44, {280, 90}, {0, 0});
    button->objUse = ks::Ref<ks::GameObject>(use);
    ks::Image* remain = ks::UiFactory::CreateImage(*free, "RemainAmount", "ui/badge", {120, 70});
    // The card reaches 200 to the side and 235 up from its centre. The badge ends at 130 + 60 =
    // 190 and 190 + 35 = 225, 10 units inside both edges.
    LayerCanvasFactory::Place(remain->gameObject(), {130, 190});
    button->objRemainAmount = ks::Ref<ks::GameObject>(&remain->gameObject());
    button->txtAmountRemain =
        ks::Ref<ks::Text>(AddText(remain->gameObject(), "TxtAmountRemain", "x0", 36, {110, 60}, {0, 0}));
    button->objNotChoose = ks::Ref<ks::GameObject>(free);

    ks::GameObject* chosen = ks::UiFactory::CreateElement(root, "Chosen", {400, 470});
    ks::Image* check = ks::UiFactory::CreateImage(*chosen, "Check", "ui/check", {110, 110});
    LayerCanvasFactory::Place(check->gameObject(), {-120, 180});
    AddText(*chosen, "TxtChosen", "CHOSEN", 40, {300, 60}, {0, -80});
    button->objChoose = ks::Ref<ks::GameObject>(chosen);
    ks::Button* remove =
        ks::UiFactory::CreateButton(root, "BtnRemove", "ui/button_red", "REMOVE", {300, 100});
    // Same place and size as the choose button, so one of the two must be hidden at any time or
    // they would cover each other.
    LayerCanvasFactory::Place(remove->gameObject(), {0, -150});
    button->btnRemove = ks::Ref<ks::Button>(remove);
    return button;
}

// Builds one currency box: the icon spans -180 to -100 and the value -90 to 170, inside a box that
// reaches 190 each way. The "0" is a placeholder for the display component.
void AddCurrency(ks::GameObject& parent, const char* name, const char* icon, USER_DATA_SIMPLE kind,
                 ks::Vec2 at) {
    ks::Image* box = ks::UiFactory::CreateImage(parent, name, "ui/panel_dark", {380, 100});
    LayerCanvasFactory::Place(box->gameObject(), at);
    ks::Image* picture = ks::UiFactory::CreateImage(box->gameObject(), "Icon", icon, {80, 80});
    picture->preserveAspect = true;
    LayerCanvasFactory::Place(picture->gameObject(), {-140, 0});
    ks::Text* value = AddText(box->gameObject(), "Value", "0", 48, {260, 90}, {40, 0});
    auto* display = value->gameObject().AddComponent<DataUserShowValue>();
    // The kind is set before Init, so that Init already knows which currency this display is for.
    display->userDataType = kind;
    display->Init();
}

void Build(ks::GameObject& root) {
    LayerCanvasFactory::Frame frame;
    frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.7f);
    auto* layer = root.AddComponent<UI_Booster>();
    LayerCanvasFactory::Configure(*layer, frame, UICanvasKey::BOOSTER);
    ks::Image* panel =
        ks::UiFactory::CreateImage(*frame.contentRoot, "BoosterPanel", "ui/popup_frame", {960, 1400});
    // Centred 60 below the middle, the panel's top edge lies at -60 + 700 = 640. The header sticks
    // out to 670, still clear of the currency row, whose lower edge is at 830 - 55 = 775.
    LayerCanvasFactory::Place(panel->gameObject(), {0, -60});
    ks::GameObject& p = panel->gameObject();
    ks::Image* header = ks::UiFactory::CreateImage(p, "Header", "ui/popup_header", {700, 140});
    LayerCanvasFactory::Place(header->gameObject(), {0, 660});
    // A placeholder caption; ShowLayer writes the real stage number.
    layer->txtCurrentStage =
        ks::Ref<ks::Text>(AddText(header->gameObject(), "TxtStage", "STAGE - 1", 60, {600, 110}, {0, 0}));
    // Dark on the light panel: the cream ink of the header and cards would not read there.
    AddText(p, "TxtChooseBoosters", "Choose your boosters", 44, {800, 70}, {0, 540})->color = kPanelInk;

    // One parent for both boxes, so ShowLayer can show or hide them with a single call. It hangs
    // from the content root, outside the panel.
    ks::GameObject* cash = ks::UiFactory::CreateElement(*frame.contentRoot, "CashGem", {900, 110});
    LayerCanvasFactory::Place(*cash, {0, 830});
    AddCurrency(*cash, "Coins", "icons/cash", USER_DATA_SIMPLE::COIN, {-220, 0});
    AddCurrency(*cash, "Gems", "icons/gems", USER_DATA_SIMPLE::DIAMOND, {220, 0});
    layer->objectCashGemShow = ks::Ref<ks::GameObject>(cash);

    // Two columns and two rows with gaps of 30: cards 400 wide at -215 and 215 end at -15 and 15,
    // and cards 470 high at 240 and -260 end at 5 and -25.
    const CardDef cards[] = {
        {BoosterType::HP, "BoosterHP", "+ HEALTH", "icons/booster_hp", {-215, 240}},
        {BoosterType::Damage, "BoosterDamage", "+ DAMAGE", "icons/booster_dmg", {215, 240}},
        {BoosterType::Armor, "BoosterArmor", "+ ARMOR", "icons/booster_armor", {-215, -260}},
        {BoosterType::MS, "BoosterMS", "+ SPEED", "icons/booster_ms", {215, -260}},
    };
    // Each index must match its field. GetButton picks a card by field while the card carries the
    // type from its row, so a mix-up would show one booster's flag on another's card.
    layer->boosterHP = ks::Ref<BoosterButton>(BuildCard(p, cards[0]));
    layer->boosterDamage = ks::Ref<BoosterButton>(BuildCard(p, cards[1]));
    layer->boosterArmor = ks::Ref<BoosterButton>(BuildCard(p, cards[2]));
    layer->boosterMs = ks::Ref<BoosterButton>(BuildCard(p, cards[3]));

    ks::Button* play =
        ks::UiFactory::CreateButton(p, "BtnBoosterPlay", "ui/button_yellow", "PLAY", {420, 130});
    // Play spans -60 to 360 and upgrade -400 to -80, which leaves 20 between them. Their tops at
    // -535 stay 40 below the lower cards, which end at -495.
    LayerCanvasFactory::Place(play->gameObject(), {150, -600});
    layer->btnPlayGame = ks::Ref<ks::Button>(play);
    ks::Button* upgrade =
        ks::UiFactory::CreateButton(p, "BtnBoosterUpgrade", "ui/button_blue", "UPGRADE", {320, 130});
    LayerCanvasFactory::Place(upgrade->gameObject(), {-240, -600});
    layer->btnUpgrade = ks::Ref<ks::Button>(upgrade);
    ks::Button* close = ks::UiFactory::CreateButton(p, "BtnBoosterClose", "ui/close", "", {100, 100});
    LayerCanvasFactory::Place(close->gameObject(), {430, 660});
    layer->btnClose = ks::Ref<ks::Button>(close);
}

}  // namespace

// Ties the name to Build and the BOOSTER key to the name; both calls must use the same kTemplate.
void UI_Booster::RegisterTemplate(ks::Engine& engine) {
    engine.templates().Register(kTemplate, Build);
    LayerTemplates::SetTemplate(UICanvasKey::BOOSTER, kTemplate);
}

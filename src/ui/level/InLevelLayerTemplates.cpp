/*
 * Builds the level's four screens in code and registers the builders as templates. A builder gets
 * a root object, puts a frame under it, adds the screen's controller, configures it with its layer
 * key, then creates the widgets and stores them in the controller's fields; no click handler is
 * attached here. Pause and revival start from the popup frame and reuse its title and close
 * button, while the HUD and the end screen place their widgets on a bare content root. Register
 * links layer key, template name and builder.
 */
#include "ui/level/InLevelLayerTemplates.h"

#include <string>

#include "data/profile/DataResource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/layers/LayerCanvasFactory.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/level/GameoverController.h"
#include "ui/level/InGameCanvasController.h"
#include "ui/level/PauseController.h"
#include "ui/level/UIBossHealthBar.h"
#include "ui/level/UI_ItemElement.h"
#include "ui/level/UI_Revival.h"

namespace {

const ks::Color kInk = ks::Color::FromBytes(255, 244, 214);

// A label that never takes the map's touches.
ks::Text* Label(ks::GameObject& parent, const char* name, const std::string& text, float size, ks::Vec2 box,
                ks::Vec2 at) {
    ks::Text* t = ks::UiFactory::CreateText(parent, name, text, size, box);
    t->color = kInk;
    t->raycastTarget = false;
    // One line each; a wrapping text is laid out again every frame (its measured and drawn widths
    // differ), which the level's frame cannot afford.
    t->wrap = false;
    LayerCanvasFactory::Place(t->gameObject(), at);
    return t;
}

// The button keeps its touches, unlike Label and Decor, which switch raycastTarget off so that
// presses pass through them.
ks::Button* Btn(ks::GameObject& parent, const char* name, const char* sprite, const std::string& label,
                ks::Vec2 size, ks::Vec2 at) {
    ks::Button* b = ks::UiFactory::CreateButton(parent, name, sprite, label, size);
    LayerCanvasFactory::Place(b->gameObject(), at);
    return b;
}

// Keeps the touches of the rest of the screen for the map: the HUD sits everywhere but takes only
// its button's presses.
ks::Image* Decor(ks::GameObject& parent, const char* name, const char* sprite, ks::Vec2 size, ks::Vec2 at) {
    ks::Image* i = ks::UiFactory::CreateImage(parent, name, sprite, size);
    i->raycastTarget = false;
    LayerCanvasFactory::Place(i->gameObject(), at);
    return i;
}

void BuildInGame(ks::GameObject& root) {
    LayerCanvasFactory::Frame frame;
    frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.0f);
    auto* layer = root.AddComponent<InGameCanvasController>();
    LayerCanvasFactory::Configure(*layer, frame, UICanvasKey::INGAME);
    ks::GameObject& c = *frame.contentRoot;
    // Full-screen flash first, so the buttons draw over it: a red vignette, clear in the middle, so
    // the soldier and the fight stay in sight while it fades.
    ks::Image* hurt = Decor(c, "HurtFlash", "fx/hurt_vignette", {1080, 1920}, {0, 0});
    // Matches kHurtAlpha, the value a flash starts from. The object is left active here and
    // InGameCanvasController::StartLayer hides it.
    hurt->color = ks::Color{1.0f, 1.0f, 1.0f, 0.5f};
    layer->imgHurtEffect = hurt;
    layer->btnPause = Btn(c, "BtnPause", "ui/pause", "", {120, 120}, {-450, 850});
    // The pause sprite says it all; an empty label would still be laid out every frame.
    if (ks::Transform* label = layer->btnPause->transform().Find("Label"))
        label->gameObject().SetActive(false);
    Decor(c, "KillBox", "ui/panel_dark", {420, 100}, {0, 850});
    // Created after KillBox at the same spot, so it draws on top; 400 by 90 inside 420 by 100
    // leaves 10 units at the sides and 5 above and below.
    layer->txtAmountEnemy = Label(c, "TxtKill", "Kill : 0/0", 46, {400, 90}, {0, 850});
    ks::Image* frameBar = Decor(c, "BossHealthBar", "ui/bar_frame", {760, 64}, {0, 740});
    // The fill is a child of the frame, so hiding the frame hides both. At 740 by 48 in 760 by 64
    // it leaves a rim of 10 at the sides and 8 above and below.
    ks::Image* fill = Decor(frameBar->gameObject(), "BossHealthFill", "ui/bar_fill_red", {740, 48}, {0, 0});
    fill->type = ks::ImageType::Filled;
    auto* bar = frameBar->gameObject().AddComponent<UIBossHealthBar>();
    bar->fill = fill;
    // Two references to one object: objHealthBar switches its visibility, bossProgressBar is what
    // the boss's health is given to drive.
    layer->objHealthBar = &frameBar->gameObject();
    layer->bossProgressBar = bar;
}

void BuildPause(ks::GameObject& root) {
    LayerCanvasFactory::Frame frame = LayerCanvasFactory::BuildPopupFrame(root, {820, 900});
    auto* layer = root.AddComponent<PauseController>();
    LayerCanvasFactory::Configure(*layer, frame, UICanvasKey::PAUSE_MENU);
    frame.title->SetText("PAUSE");
    frame.close->gameObject().name = "BtnClosePause";
    frame.accept->gameObject().SetActive(false);
    ks::GameObject& p = *frame.panel;
    layer->btnClosePause = frame.close;
    // Rows are 160 apart (170, 10, -150) and 130 high, which leaves 30 between buttons.
    layer->btnResume = Btn(p, "BtnResume", "ui/button_green", "Resume", {480, 130}, {0, 170});
    layer->btnReplay = Btn(p, "BtnPauseReplay", "ui/button_blue", "Replay", {480, 130}, {0, 10});
    layer->btnGoHome = Btn(p, "BtnPauseHome", "ui/button_grey", "Home", {480, 130}, {0, -150});
}

void BuildRevive(ks::GameObject& root) {
    LayerCanvasFactory::Frame frame = LayerCanvasFactory::BuildPopupFrame(root, {860, 1100});
    auto* layer = root.AddComponent<UI_Revival>();
    LayerCanvasFactory::Configure(*layer, frame, UICanvasKey::REVIVE);
    frame.title->SetText("REVIVE?");
    frame.message->gameObject().SetActive(false);
    frame.close->gameObject().name = "BtnReviveClose";
    frame.accept->gameObject().SetActive(false);
    ks::GameObject& p = *frame.panel;
    layer->btnClose = frame.close;
    ks::Image* ring = Decor(p, "ReviveRing", "", {300, 300}, {0, 180});
    ring->color = ks::Color::FromBytes(214, 64, 52);
    ring->type = ks::ImageType::Filled;
    ring->fillMethod = ks::FillMethod::Radial360;
    layer->fillCircle = ring;
    // Placed on the ring's centre at {0, 180} and created after it, so the number draws over the
    // circle.
    layer->txtNumberShow = Label(p, "ReviveCountdown", "9", 150, {300, 220}, {0, 180});
    // Centres at -190 and 190 with a width of 330 put the inner edges at -25 and 25, a gap of 50.
    layer->btnWatchVideo = Btn(p, "BtnReviveVideo", "ui/button_green", "Free", {330, 130}, {-190, -230});
    layer->btnByGem = Btn(p, "BtnReviveGem", "ui/button_blue", "20", {330, 130}, {190, -230});
    // The icons go through Decor so they take no touches: a tap on the picture still presses the
    // button beneath.
    Decor(layer->btnByGem->gameObject(), "GemIcon", "icons/gems", {70, 70}, {-110, 0})->preserveAspect = true;
    Decor(layer->btnWatchVideo->gameObject(), "VideoIcon", "ui/video", {70, 70}, {-110, 0})->preserveAspect =
        true;
}

void BuildEndGame(ks::GameObject& root) {
    LayerCanvasFactory::Frame frame;
    frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.6f);
    auto* layer = root.AddComponent<GameoverController>();
    LayerCanvasFactory::Configure(*layer, frame, UICanvasKey::END_GAME);
    ks::GameObject& c = *frame.contentRoot;
    ks::Image* banner = Decor(c, "EndBanner", "ui/popup_header", {900, 200}, {0, 560});
    layer->imgBanner = banner;
    layer->txtBanner = Label(banner->gameObject(), "EndBannerText", "", 96, {860, 180}, {0, 0});
    layer->txtBanner->bold = true;
    ks::Image* fx = Decor(c, "FxWin", "ui/star", {160, 160}, {0, 720});
    layer->fxWin = &fx->gameObject();
    Decor(c, "RewardPanel", "ui/panel", {900, 380}, {0, 200});
    // An empty holder for the reward elements, inside the panel made before it: 860 by 300 in 900
    // by 380.
    ks::GameObject* list = ks::UiFactory::CreateElement(c, "RewardList", {860, 300});
    LayerCanvasFactory::Place(*list, {0, 200});
    layer->transParentItem = list;
    layer->btnWatchVideoToX3 = Btn(c, "BtnWatchVideoX3", "ui/button_yellow", "x3", {420, 140}, {0, -120});
    layer->btnGoNextLevel = Btn(c, "BtnNextLevel", "ui/button_green", "Next", {420, 140}, {0, -300});
    layer->btnGoReplay = Btn(c, "BtnReplay", "ui/button_blue", "Replay", {320, 130}, {-200, -480});
    layer->btnClose = Btn(c, "BtnHome", "ui/button_grey", "Home", {320, 130}, {200, -480});
}

}  // namespace

void InLevelLayerTemplates::Register(ks::Engine& engine) {
    ks::TemplateRegistry& t = engine.templates();
    const struct {
        UICanvasKey key;
        const char* name;
        void (*build)(ks::GameObject&);
    } rows[] = {
        {UICanvasKey::INGAME, kInGame, BuildInGame},
        {UICanvasKey::PAUSE_MENU, kPause, BuildPause},
        {UICanvasKey::REVIVE, kRevive, BuildRevive},
        {UICanvasKey::END_GAME, kEndGame, BuildEndGame},
    };
    for (const auto& row : rows) {
        // Register may be called again: a name already known keeps its builder, while the link
        // from key to name is simply set anew.
        if (!t.Has(row.name)) t.Register(row.name, row.build);
        LayerTemplates::SetTemplate(row.key, row.name);
    }
    // The template name comes from a default-built DataResource, so it is the class's initial
    // value, not one changed on some other instance.
    t.AddPart(DataResource{}.itemUITemplate, UI_ItemElement::kPartName,
              [](ks::GameObject& root) { root.AddComponent<UI_ItemElement>(); });
}

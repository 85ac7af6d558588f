/*
 * Builds a screen for trying out popups, layers, the coin counter, the stat-change display and the
 * mute buttons. Registration installs the templates and a scene builder. The builder makes sure
 * there is a data manager, creates the canvas controller, points the INGAME key at the banner
 * template, and lets a short-lived Demo lay out the canvas part by part. The header step has to
 * come before the button and stat steps, because it creates the status text whose reference their
 * listeners copy. After that, a tap runs a listener that calls a controller or service and reports
 * through Say.
 */
#include "app/scenes/LayersDemoScene.h"

#include <memory>
#include <string>

#include "app/scenes/DataManagerServices.h"
#include "data/audio/AudioAssistant.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/AppEvents.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/common/ButtonSound.h"
#include "ui/common/DataUserShowValue.h"
#include "ui/common/ExtendButton.h"
#include "ui/common/MuteButton.h"
#include "ui/common/NumberBySprite.h"
#include "ui/common/ShowValueChangeController.h"
#include "ui/layers/KorvaneSoldierCanvas.h"
#include "ui/layers/LayerCanvasFactory.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/layers/UICanvasController.h"

namespace {

// Used both to register the scene and by the fade button, which loads this same scene again.
constexpr const char* kScene = "LayersDemo";
// Ties the registered template to the INGAME entry that BuildLayersDemo sets on the canvas
// controller; both places must use the same name.
constexpr const char* kMiddleTemplate = "LayersDemoMiddle";
const ks::Color kInk = ks::Color::FromBytes(255, 244, 214);

// The Middle layer of the demo: a banner across the top that stays under popups and ignores the
// back key.
class DemoBannerLayer : public KorvaneSoldierCanvas {};

// Only stores a recipe under kMiddleTemplate. The lambda runs when the template is instantiated,
// so it builds everything from the root it is handed and captures nothing.
void RegisterMiddleTemplate(ks::Engine& engine) {
    engine.templates().Register(kMiddleTemplate, [](ks::GameObject& root) {
        LayerCanvasFactory::Frame frame;
        frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.0f);
        auto* layer = root.AddComponent<DemoBannerLayer>();
        // Configure runs before the position is assigned below, so Middle is what the layer ends
        // up with, whatever Configure stored.
        LayerCanvasFactory::Configure(*layer, frame, UICanvasKey::INGAME);
        // The demo borrows the HUD's key for a banner that stays beside the screens.
        layer->position = AbsUICanvas::Position::Middle;
        ks::Image* banner =
            ks::UiFactory::CreateImage(*frame.contentRoot, "Banner", "ui/panel_dark", {1000, 140});
        LayerCanvasFactory::Place(banner->gameObject(), {0, -90});
        ks::Text* text = ks::UiFactory::CreateText(banner->gameObject(), "BannerText",
                                                   "Middle layer: stays under popups", 42, {760, 120});
        text->color = kInk;
        LayerCanvasFactory::Place(text->gameObject(), {-90, 0});
        ks::Button* close =
            ks::UiFactory::CreateButton(banner->gameObject(), "BtnMiddleClose", "ui/close", "", {96, 96});
        LayerCanvasFactory::Place(close->gameObject(), {430, 0});
        // The raw pointer relies on the button living no longer than the layer: the button is
        // built under the same root that carries the layer component.
        close->onClick.AddListener([layer] { layer->Close(); });
    });
}

// The demo's own start: the data manager (with the catalogue, for the profile's coins) and what the
// interface adds to it.
void EnsureDataManager(ks::Engine& engine) {
    // Stays null when a living data manager exists, so the catalogue is read only when a new
    // manager has to be made.
    std::shared_ptr<const DataShopController> shop;
    if (!DataManager::instance || !DataManager::instance->IsAlive()) {
        auto loaded = std::make_shared<DataShopController>();
        ContentReport report;
        // A failed load is logged and not fatal: the shop object is still handed on, holding
        // whatever the loader put in it.
        if (!CatalogueLoader::Load(ks::AssetPaths::Resolve("catalogue").string(), *loaded, report))
            ks::Log::Error("layers demo: the catalogue did not load");
        shop = loaded;
    }
    // Runs on each build of the scene, also for a manager that was there before, so
    // AddDataManagerServices can meet an object it has already equipped.
    if (DataManager* data = DataManager::Ensure(engine, shop)) AddDataManagerServices(data->gameObject());
}

// Writes what just happened on the status line (and the log, for headless runs).
void Say(const ks::Ref<ks::Text>& status, const std::string& line) {
    // The reference tests false once the text is gone, for example when a popup callback fires
    // after the scene was replaced; the log line is written either way.
    if (status) status->SetText(line);
    ks::Log::Info("layers demo: " + line);
}

// Lives on the stack of BuildLayersDemo and is gone before the first tap. Listeners must therefore
// capture copies of its members and never the Demo itself.
struct Demo {
    ks::Engine& engine;
    ks::GameObject* root = nullptr;
    // The status line; the buttons' actions outlive this builder, so they hold it by reference.
    ks::Ref<ks::Text> status;

    // Returns the button so the caller can chain onClick.AddListener to it. The size is fixed, so
    // callers choose only the name, the look and the position.
    ks::Button* AddButton(const std::string& name, const std::string& label, const char* sprite,
                          ks::Vec2 at) {
        ks::Button* b = ks::UiFactory::CreateButton(*root, name, sprite, label, {460, 120});
        LayerCanvasFactory::Place(b->gameObject(), at);
        return b;
    }
    void BuildHeader();
    void BuildButtons();
    void BuildStatChange();
    void BuildMutes();
};

// Creates the title, the coin counter and the status line. It is the step that fills the status
// member, which stays empty until this has run.
void Demo::BuildHeader() {
    ks::Image* header = ks::UiFactory::CreateImage(*root, "Header", "ui/popup_header", {1040, 150});
    LayerCanvasFactory::Place(header->gameObject(), {0, 860});
    ks::Text* title =
        ks::UiFactory::CreateText(header->gameObject(), "Title", "Screens and popups", 60, {700, 120});
    title->color = kInk;
    title->bold = true;
    ks::Image* coinBox = ks::UiFactory::CreateImage(*root, "CoinBox", "ui/panel_dark", {420, 110});
    LayerCanvasFactory::Place(coinBox->gameObject(), {-280, 700});
    ks::Image* icon = ks::UiFactory::CreateImage(coinBox->gameObject(), "CoinIcon", "icons/cash", {90, 90});
    icon->preserveAspect = true;
    LayerCanvasFactory::Place(icon->gameObject(), {-150, 0});
    ks::Text* coins = ks::UiFactory::CreateText(coinBox->gameObject(), "CoinValue", "0", 56, {280, 100});
    coins->color = kInk;
    LayerCanvasFactory::Place(coins->gameObject(), {50, 0});
    // The coin type is assigned before Init, so Init already knows which balance this text stands
    // for.
    auto* display = coins->gameObject().AddComponent<DataUserShowValue>();
    display->userDataType = USER_DATA_SIMPLE::COIN;
    display->Init();
    status = ks::UiFactory::CreateText(*root, "DemoStatus", "Tap a button", 40, {1000, 90});
    status->color = kInk;
    LayerCanvasFactory::Place(status->gameObject(), {0, -880});
}

// Lays the buttons out in two columns and gives each its action. Every listener takes its own copy
// of status as s, since this builder no longer exists when a tap arrives.
void Demo::BuildButtons() {
    const float left = -250, right = 250;
    AddButton("BtnWarning", "Warning", "ui/button_yellow", {left, 520})->onClick.AddListener([s = status] {
        UICanvasController::Instance->ShowPopUpWarning("Oops!", "There are no video to watch now");
        Say(s, "warning shown");
    });
    AddButton("BtnOption", "Question", "ui/button_blue", {right, 520})->onClick.AddListener([s = status] {
        // Two messages can follow one tap: "option shown" as soon as the call returns, and "option
        // accepted" when the popup runs the callback. The chest button works the same way.
        UICanvasController::Instance->ShowPopUpOption("Sell item?", "Sell this gun for 200 coins?",
                                                      [s] { Say(s, "option accepted"); });
        Say(s, "option shown");
    });
    AddButton("BtnCrate", "Chest", "ui/button_green", {left, 370})->onClick.AddListener([s = status] {
        UICanvasController::Instance->ShowCratePopUp("Congratulation!", "You got a military chest",
                                                     [s] { Say(s, "chest accepted"); });
        Say(s, "chest shown");
    });
    AddButton("BtnStacked", "Popup on popup", "ui/button_blue", {right, 370})
        ->onClick.AddListener([s = status] {
            UICanvasController* ui = UICanvasController::Instance;
            // Both popups are requested within a single tap, so the second is asked for without
            // waiting for an answer to the first. Each has its own callback, which lets the status
            // line tell which one was accepted.
            ui->ShowPopUpOption("First", "The lower popup", [s] { Say(s, "lower accepted"); });
            ui->ShowPopUpOption("Second", "The upper popup", [s] { Say(s, "upper accepted"); });
            Say(s, "two popups shown");
        });
    AddButton("BtnMiddle", "Middle layer", "ui/button_grey", {left, 220})->onClick.AddListener([s = status] {
        // Brings up the demo banner and not a real HUD, because BuildLayersDemo set
        // kMiddleTemplate as the template for this key.
        UICanvasController::Instance->ShowLayer(UICanvasKey::INGAME);
        Say(s, "middle layer shown");
    });
    AddButton("BtnCoins", "+100 coins", "ui/button_yellow", {right, 220})->onClick.AddListener([s = status] {
        if (DataManager::instance && DataManager::instance->userProfile)
            DataManager::instance->userProfile->UpdateBaseItem(USER_DATA_SIMPLE::COIN, 100);
        Say(s, "100 coins added");
    });
    // Put together by hand instead of through AddButton, since the listener here goes on an
    // ExtendButton and not on the onClick of a ks::Button.
    ks::GameObject* punch =
        &ks::UiFactory::CreateImage(*root, "BtnPunch", "ui/button_red", {460, 120})->gameObject();
    LayerCanvasFactory::Place(*punch, {right, 70});
    ks::Text* label = ks::UiFactory::CreateText(*punch, "Label", "Punch", 44, {440, 100});
    label->bold = true;
    auto* extend = punch->AddComponent<ExtendButton>();
    // The count sits behind a shared pointer because a lambda's by-value captures are const in its
    // body, and because copies of the listener must share one count. The increment comes before
    // the text is made, so the first run reports 1.
    auto punches = std::make_shared<int>(0);
    extend->AddListener(
        [s = status, punches] { Say(s, "punch ran " + std::to_string(++*punches) + " time(s)"); });
    AddButton("BtnLoading", "Fade scene", "ui/button_grey", {left, -440})->onClick.AddListener([s = status] {
        // Reported before the load is requested, while this scene and its status text are still in
        // place.
        Say(s, "fading");
        if (DataManager::instance) DataManager::instance->LoadLevel(kScene);
    });
    ks::Button* back = AddButton("BtnBackKey", "Back key", "ui/button_grey", {right, -440});
    // The one button to which this code adds a ButtonSound.
    back->gameObject().AddComponent<ButtonSound>();
    // The init-capture binds to the Engine that the member refers to, not to the member, so it
    // stays valid after the Demo is gone.
    back->onClick.AddListener([s = status, &e = engine] {
        // Sends the back-key event itself, so its subscribers respond as they would to the real
        // key and the demo can be driven by taps alone.
        e.events().Trigger(ks::BackKeyPressed{});
        Say(s, "back key sent");
    });
}

// Assembles the display by hand: a panel with an arrow, a change icon with its number, and a total
// icon with its number, all wired into one ShowValueChangeController. The button added at the end
// drives it.
void Demo::BuildStatChange() {
    ks::Image* box = ks::UiFactory::CreateImage(*root, "StatChange", "ui/panel_light", {700, 150});
    LayerCanvasFactory::Place(box->gameObject(), {0, -250});
    auto* group = box->gameObject().AddComponent<ks::OpacityGroup>();
    // The panel starts fully transparent; the controller receives this group and with it the means
    // to fade the panel in.
    group->alpha = 0.0f;
    auto* change = box->gameObject().AddComponent<ShowValueChangeController>();
    change->canvasGroup = group;
    change->sprIncrease = "digits/plus";
    change->sprDecrease = "digits/minus";
    // Order matters: the button below passes 0 and reports damage, which matches the first icon.
    // Moving the entries would make the icon and the message disagree.
    change->indexItemTypeSpriteIncrease = {"icons/booster_dmg", "icons/booster_hp", "icons/booster_armor",
                                           "icons/booster_ms"};
    change->indexItemTypeSpriteTotal = change->indexItemTypeSpriteIncrease;
    // Builds one number as a row of four digit images and a percent sign. It captures locals by
    // reference, which is fine only because it is called inside this function and never stored.
    auto digits = [&](const std::string& name, float x) {
        ks::GameObject* holder = ks::UiFactory::CreateElement(box->gameObject(), name, {200, 80});
        LayerCanvasFactory::Place(*holder, {x, 0});
        // A row, so the places a short number leaves hidden take no room.
        auto* row = holder->AddComponent<ks::HorizontalLayoutGroup>();
        row->childControlWidth = false;
        row->childControlHeight = false;
        row->spacing = 2;
        row->childAlignment = ks::ChildAlignment::MiddleLeft;
        auto* number = holder->AddComponent<NumberBySprite>();
        number->listSpriteNumber = NumberBySprite::GetDigitSprites();
        // Four places cover values up to 9999; a total of 135 needs three of them.
        for (int i = 0; i < 4; ++i) {
            ks::Image* place = ks::UiFactory::CreateImage(*holder, "Digit" + std::to_string(i), "", {40, 60});
            number->listNumber.emplace_back(&place->gameObject());
        }
        ks::Text* percent = ks::UiFactory::CreateText(*holder, "Percent", "%", 48, {50, 70});
        percent->color = ks::Color::FromBytes(60, 46, 34);
        // The percent sign goes in last, after the digits, so the list has the same order as the
        // row on screen: four digits, then the sign at index 4.
        number->listNumber.emplace_back(&percent->gameObject());
        return number;
    };
    change->imgArrow = ks::UiFactory::CreateImage(box->gameObject(), "Arrow", "digits/plus", {50, 50});
    LayerCanvasFactory::Place(change->imgArrow->gameObject(), {-300, 0});
    change->imgValueIncrease = ks::UiFactory::CreateImage(box->gameObject(), "IconChange", "", {80, 80});
    LayerCanvasFactory::Place(change->imgValueIncrease->gameObject(), {-220, 0});
    // The increase and decrease numbers share the same spot at x -80, since one tap shows a change
    // in one direction only.
    change->numberBySpriteIncrease = digits("Increase", -80);
    change->numberBySpriteDecrease = digits("Decrease", -80);
    change->imgValueTotal = ks::UiFactory::CreateImage(box->gameObject(), "IconTotal", "", {80, 80});
    LayerCanvasFactory::Place(change->imgValueTotal->gameObject(), {80, 0});
    change->numberBySpriteTotal = digits("Total", 220);
    auto shows = std::make_shared<int>(0);
    // A checked reference, because the listener may run when the display no longer exists; the tap
    // then only writes the status line.
    ks::Ref<ShowValueChangeController> shown = change;
    AddButton("BtnStatChange", "Stat change", "ui/button_green", {-250, 70})
        ->onClick.AddListener([s = status, shown, shows] {
            // Even counts go up and odd ones down. The first tap reads 0 and shows +15 with a
            // total of 135, the second reads 1 and shows 5 down with a total of 115, and so on in
            // turn.
            const bool up = (*shows)++ % 2 == 0;
            if (shown) shown->ShowUpValue(up, 0, up ? 15 : 5, up ? 135 : 115, true);
            Say(s, up ? "damage +15%" : "damage -5%");
        });
}

// Both mute buttons come from one table, so another volume type needs only a new row with its
// sprites and x position.
void Demo::BuildMutes() {
    const struct {
        const char* name;
        TypeVolumeButton type;
        const char* on;
        const char* off;
        float x;
    } rows[] = {{"BtnMuteMusic", TypeVolumeButton::MUSIC, "ui/toggle_music_on", "ui/toggle_music_off", -120},
                {"BtnMuteSfx", TypeVolumeButton::SFX, "ui/toggle_sound_on", "ui/toggle_sound_off", 120}};
    for (const auto& r : rows) {
        ks::Image* image = ks::UiFactory::CreateImage(*root, r.name, r.on, {160, 160});
        LayerCanvasFactory::Place(image->gameObject(), {r.x, -630});
        // The plain button is added first, so it is already on the object when MuteButton arrives.
        image->gameObject().AddComponent<ks::Button>();
        auto* mute = image->gameObject().AddComponent<MuteButton>();
        mute->typeVolumeButton = r.type;
        mute->sprOn = r.on;
        mute->sprOff = r.off;
        // The image was created with the on sprite whatever the current setting is, so Refresh has
        // to come after the type and both sprites are assigned.
        mute->Refresh();
    }
}

void BuildLayersDemo(ks::Engine& engine) {
    // Comes first because the coin counter and the coin button reach the profile through
    // DataManager::instance.
    EnsureDataManager(engine);
    if (AudioAssistant::instance) AudioAssistant::instance->PlayMusic(NameMusic::Menu);
    ks::GameObject* ui = engine.Instantiate(LayerTemplates::kCanvasController);
    // Instantiate may yield null, and then the lookup is skipped. The override is made here,
    // before any button exists, so that the first tap on the middle-layer button already finds it.
    if (auto* controller = ui ? ui->GetComponent<UICanvasController>() : nullptr)
        controller->data.SetTemplate(UICanvasKey::INGAME, kMiddleTemplate);
    // Root and status start empty: root is set on the next line and status by BuildHeader.
    Demo demo{engine, nullptr, nullptr};
    demo.root = ks::UiFactory::CreateCanvas(engine.scene(), "LayersDemo", -100);
    ks::Image* bg = ks::UiFactory::CreateImage(*demo.root, "Background", "", {1080, 1920});
    ks::RectTransform::Of(bg->gameObject())->Stretch();
    bg->color = ks::Color::FromBytes(38, 52, 66);
    demo.BuildHeader();
    demo.BuildButtons();
    demo.BuildStatChange();
    demo.BuildMutes();
}

}  // namespace

// The scene builder instantiates kCanvasController and refers to kMiddleTemplate by name, so both
// templates must be registered before the scene is built.
void RegisterLayersDemoScene(ks::Engine& engine) {
    LayerTemplates::Register(engine);
    RegisterMiddleTemplate(engine);
    engine.RegisterScene(kScene, BuildLayersDemo);
}

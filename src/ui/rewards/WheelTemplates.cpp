/*
 * Builds the wheel layer, the online bonus layer and the lobby's extra buttons in code, and
 * registers the reward templates. Each builder creates the widgets and stores them in the fields
 * of the component that drives them, so the controllers find their parts through those fields. The
 * order of creation matters: lists are filled in slot or row order, and the wheel's lock panel
 * comes last so that it covers the rest. Register ties each layer key to a name and a builder, and
 * adds the lobby buttons as a part of the lobby template.
 */
#include <cmath>
#include <string>

#include "data/profile/DataResource.h"
#include "platform/anim/ClipAnimator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/layers/LayerCanvasFactory.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/level/UI_ItemElement.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/lobby/MainLobbyController.h"
#include "ui/rewards/CrateShowValue.h"
#include "ui/rewards/ElementTaskOnline.h"
#include "ui/rewards/OnlineBonusController.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/rewards/RewardsWidgets.h"
#include "ui/rewards/SpinWheel.h"
#include "ui/rewards/SpinWheelButton.h"

using namespace RewardsWidgets;

namespace {

// The placing below uses a fixed 45 degrees a slot, which is 360 / 8, so this count and that angle
// change together.
constexpr int kWheelSlots = 8;
constexpr int kOnlineRows = 6;
constexpr int kRewardsPerRow = 2;

// A reward element with the children UI_ItemElement fills (icon, amount, first-time mark).
UI_ItemElement* ItemElement(ks::GameObject& parent, const std::string& name, ks::Vec2 at) {
    ks::Image* frame = ks::UiFactory::CreateImage(parent, name, "ui/slot", {104, 104});
    frame->raycastTarget = false;
    LayerCanvasFactory::Place(frame->gameObject(), at);
    // Icon and amount start empty and are filled later; the child names come from DataResource and
    // must stay as they are for that.
    Picture(frame->gameObject(), DataResource::kItemIcon, "", {84, 84}, {0, 0});
    Label(frame->gameObject(), DataResource::kItemAmount, "", 32, {150, 40}, {0, -70}, kBody);
    Picture(frame->gameObject(), DataResource::kItemFirstTime, "ui/star", {44, 44}, {48, 48})
        ->gameObject()
        .SetActive(false);
    return frame->gameObject().AddComponent<UI_ItemElement>();
}

void BuildWheelFace(SpinWheel& layer, ks::GameObject& board) {
    // Slots are children of the wheel and turn with it, while the flash and the pointer are
    // children of the board and stay still.
    ks::Image* wheel = Picture(board, "Wheel", "rewards/wheel", {640, 640}, {0, 20});
    layer.wheel = &wheel->gameObject();
    for (int k = 0; k < kWheelSlots; ++k) {
        // Slot k lies k slots clockwise of the top at angle 0 (as the art draws it).
        const float a = (90.0f - 45.0f * static_cast<float>(k)) * 3.14159265f / 180.0f;
        ks::GameObject* slot =
            ks::UiFactory::CreateElement(wheel->gameObject(), "Slot_" + std::to_string(k), {150, 190});
        // Slot 2 gets a = 0 and so lies at (200, 0), on the right, turned by -90 to face outwards.
        // Its stop, 45 × 2 - 360 = -270, is the same as a quarter turn anticlockwise, which brings
        // it to the top under the pointer.
        LayerCanvasFactory::Place(*slot, {200.0f * std::cos(a), 200.0f * std::sin(a)});
        slot->transform().SetLocalRotation(-45.0f * static_cast<float>(k));
        // Both lists are filled in slot order, because UpdateSpin uses one index for the icon, the
        // amount and the reward.
        layer.listImageReward.emplace_back(Picture(*slot, "Icon", "", {96, 96}, {0, 24}));
        layer.listAmountReward.emplace_back(Label(*slot, "Amount", "", 40, {160, 56}, {0, -50}));
    }
    ks::Image* flash = Picture(board, "RewardFlash", "rewards/wheel_flash", {640, 640}, {0, 20});
    layer.objRewardFlash = flash;
    ks::Image* pointer = Picture(board, "Pointer", "rewards/wheel_pointer", {120, 150}, {0, 370});
    auto* clip = pointer->gameObject().AddComponent<ks::ClipAnimator>();
    // The wheel runs on real time, so its pointer must not depend on the game's time scale.
    clip->unscaledTime = true;
    clip->controllerPath = "sprites/rewards/wheel_pointer.clip.json";
    layer.cursor = clip;
}

void BuildLobbyButtons(ks::GameObject& root) {
    auto* map = root.GetComponentInChildren<MainLobbyController>(true);
    // A lobby without a MainLobbyController gets neither the wheel button nor the chest badge.
    if (!map) return;
    ks::GameObject& page = map->gameObject();
    ks::Image* img = Picture(page, "BtnSpinWheel", "icons/spin", {140, 140}, {440, -40});
    // Picture turns this off, and without it the button would get no taps.
    img->raycastTarget = true;
    auto* button = img->gameObject().AddComponent<ks::Button>();
    Label(img->gameObject(), "Caption", "Wheel", 34, {180, 50}, {0, -80});
    ks::Image* mark = Picture(img->gameObject(), "FreeSpinMark", "ui/badge", {56, 56}, {52, 52});
    Label(mark->gameObject(), "Text", "!", 38, {56, 56}, {0, 0});
    auto* opener = img->gameObject().AddComponent<SpinWheelButton>();
    opener->button = button;
    opener->objMark = &mark->gameObject();
    // The chest button carries the count of chests that can be opened (a waiting free one counts).
    if (!map->btnOpenCrateNew) return;
    ks::GameObject& chest = map->btnOpenCrateNew->gameObject();
    ks::Image* badge = Picture(chest, "ChestBadge", "ui/panel_dark", {64, 56}, {52, 52});
    Label(badge->gameObject(), "TxtChestCount", "0", 34, {60, 60}, {0, 0})
        ->gameObject()
        .AddComponent<CrateShowValue>();
}

}  // namespace

void RewardsTemplates::BuildSpinWheel(ks::GameObject& root) {
    LayerCanvasFactory::Frame frame;
    // The content root has to be in the frame before Configure receives it.
    frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.85f);
    auto* layer = root.AddComponent<SpinWheel>();
    LayerCanvasFactory::Configure(*layer, frame, UICanvasKey::SPINNING);
    ks::GameObject& content = *frame.contentRoot;
    Label(content, "Title", "Lucky wheel", 84, {900, 130}, {0, 820});
    ks::Image* board = Picture(content, "WheelBoard", "rewards/wheel_board", {820, 860}, {0, 180});
    layer->wheelBoard = &board->gameObject();
    BuildWheelFace(*layer, board->gameObject());
    // This button and the video one share the same place; UpdateSpin shows at most one of them, by
    // the kind of spin on offer.
    layer->spinButton = Button(content, "BtnSpin", "ui/button_green", "SPIN FREE", {520, 160}, {0, -430});
    layer->spinWatchVideoButton = IconButton(content, "BtnSpinVideo", "ui/button_yellow", "ui/video",
                                             "SPIN AGAIN", {560, 160}, {0, -430});
    layer->txtShowAvailableFreeSpin = Label(content, "TxtFreeSpin", "", 50, {700, 80}, {0, -560});
    layer->btnClose = Button(content, "BtnSpinClose", "ui/close", "", {120, 120}, {430, 820});
    // Over everything, invisible: no tap reaches the buttons while the wheel turns.
    ks::Image* lock = ks::UiFactory::CreateImage(content, "PanelLock", "", {1080, 1920});
    ks::RectTransform::Of(lock->gameObject())->Stretch();
    lock->color = ks::Color::Clear();
    layer->objPanelLock = &lock->gameObject();
}

void RewardsTemplates::BuildOnlineBonus(ks::GameObject& root) {
    LayerCanvasFactory::Frame frame;
    frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.6f);
    auto* layer = root.AddComponent<OnlineBonusController>();
    LayerCanvasFactory::Configure(*layer, frame, UICanvasKey::TASK_ONLINE_POPUP);
    ks::GameObject& panel = *Panel(*frame.contentRoot, "Online bonus", {960, 1500});
    layer->btnClose = Button(panel, "BtnOnlineClose", "ui/close", "", {100, 100}, {430, 700});
    Label(panel, "Caption", "Played today", 44, {420, 70}, {-150, 560}, kBody);
    layer->txtTimeCounting = Label(panel, "TxtOnlineTime", "00:00", 56, {300, 80}, {200, 560}, kBody);
    for (int i = 0; i < kOnlineRows; ++i) {
        ks::Image* row =
            ks::UiFactory::CreateImage(panel, "TaskRow_" + std::to_string(i), "ui/panel_light", {860, 150});
        // Rows are 150 high and 160 apart, which leaves gaps of 10. Six of them run from y 430
        // down to -370, so the last ends at -445, above the claim buttons, whose top is at -525. A
        // seventh row would run into them.
        LayerCanvasFactory::Place(row->gameObject(), {0, 430.0f - 160.0f * static_cast<float>(i)});
        auto* element = row->gameObject().AddComponent<ElementTaskOnline>();
        element->txtMinutes = Label(row->gameObject(), "TxtMinutes", "", 48, {220, 80}, {-300, 0}, kBody);
        for (int r = 0; r < kRewardsPerRow; ++r)
            element->listElementReward.emplace_back(
                ItemElement(row->gameObject(), "Reward_" + std::to_string(r),
                            {-60.0f + 150.0f * static_cast<float>(r), 14}));
        // The check mark and the lock share one side of the row, both centred at x 340, and are
        // handed to the row's component as two separate objects.
        element->objReceived =
            &Picture(row->gameObject(), "ObjReceived", "ui/check", {90, 90}, {340, 0})->gameObject();
        element->objNotReceived =
            &Picture(row->gameObject(), "ObjNotReceived", "ui/lock", {80, 80}, {340, 0})->gameObject();
        layer->elementTaskOnline.emplace_back(element);
    }
    layer->btnClaim = Button(panel, "BtnClaim", "ui/button_green", "Claim", {380, 150}, {-210, -600});
    layer->btnWatchVideoTo2x =
        IconButton(panel, "BtnClaimX2", "ui/button_yellow", "ui/video", "Claim x2", {400, 150}, {210, -600});
}

void RewardsTemplates::Register(ks::Engine& engine) {
    ks::TemplateRegistry& t = engine.templates();
    // Each row keeps a layer key, its template name and its builder together, so a new reward
    // layer is one more row here.
    const struct {
        UICanvasKey key;
        const char* name;
        void (*build)(ks::GameObject&);
    } rows[] = {{UICanvasKey::NEW_CRATE_POPUP, kCratePopup, BuildCratePopup},
                {UICanvasKey::OPEN_CHEST, kOpenChest, BuildOpenChest},
                {UICanvasKey::SPINNING, kSpinWheel, BuildSpinWheel},
                {UICanvasKey::TASK_ONLINE_POPUP, kOnlineBonus, BuildOnlineBonus}};
    for (const auto& row : rows) {
        // The check keeps a repeated call from registering a name twice.
        if (!t.Has(row.name)) t.Register(row.name, row.build);
        LayerTemplates::SetTemplate(row.key, row.name);
    }
    // The part is attached by the lobby template's name, so the lobby's own builder needs no
    // knowledge of the reward buttons.
    t.AddPart(LobbyTemplates::kLobby, kLobbyPart, BuildLobbyButtons);
}

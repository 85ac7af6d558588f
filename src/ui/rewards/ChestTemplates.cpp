/*
 * Builds the object trees of the two chest screens in code: the popup that offers the ways to open
 * a chest, and the screen that plays the opening and shows the reward. Each builder makes the
 * content root, adds the controller to the layer's root object, configures it with a canvas key,
 * then creates the widgets and stores them in the controller's fields. No tap handlers are
 * attached here, so a widget that is not stored in a field is plain decoration. Both screens share
 * ValueBox for their counters.
 */
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSkeleton.h"
#include "ui/common/DataUserShowValue.h"
#include "ui/layers/LayerCanvasFactory.h"
#include "ui/rewards/CrateShowValue.h"
#include "ui/rewards/OpenChestController.h"
#include "ui/rewards/PopUpOpenCrateController.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/rewards/RewardsWidgets.h"

using namespace RewardsWidgets;

namespace {

// A value box: an icon and a live number of one profile counter.
template <class Display = DataUserShowValue>
Display* ValueBox(ks::GameObject& parent, const char* name, const char* icon, USER_DATA_SIMPLE kind,
                  ks::Vec2 at) {
    // The icon covers -156 to -80 and the number -75 to 155 across the box, which reaches from
    // -170 to 170. A wider number field would run under the icon.
    ks::Image* box = ks::UiFactory::CreateImage(parent, name, "ui/panel_dark", {340, 96});
    LayerCanvasFactory::Place(box->gameObject(), at);
    Picture(box->gameObject(), "Icon", icon, {76, 76}, {-118, 0});
    ks::Text* value = Label(box->gameObject(), "Value", "0", 50, {230, 86}, {40, 0});
    // The display component sits on the number's own object, not on the box. The template argument
    // decides how the number is shown, and the kind set next decides which counter it follows.
    auto* display = value->gameObject().AddComponent<Display>();
    display->userDataType = kind;
    return display;
}

}  // namespace

void RewardsTemplates::BuildCratePopup(ks::GameObject& root) {
    LayerCanvasFactory::Frame frame;
    // The content root has to exist first: Configure receives it in the frame, and the panel below
    // is created under it.
    frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.6f);
    auto* layer = root.AddComponent<PopUpOpenCrateController>();
    LayerCanvasFactory::Configure(*layer, frame, UICanvasKey::NEW_CRATE_POPUP);
    ks::GameObject& panel = *Panel(*frame.contentRoot, "Chests", {920, 1240});
    // At 100 by 100 around (410, 570) the button ends at 460 and 620, exactly the top right corner
    // of the 920 by 1240 panel. Resizing the panel means moving it too.
    layer->btnClose = Button(panel, "BtnCrateClose", "ui/close", "", {100, 100}, {410, 570});
    Picture(panel, "Chest", "icons/chest_new", {300, 300}, {0, 330});
    // CrateShowValue is used in place of the plain display so that a waiting free opening shows as
    // 1 when no chest is held.
    layer->listBaseDataUIShow.emplace_back(ValueBox<CrateShowValue>(
        panel, "ChestBox", "icons/chest_new", USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, {-190, 130}));
    layer->listBaseDataUIShow.emplace_back(
        ValueBox(panel, "GemBox", "icons/gems", USER_DATA_SIMPLE::DIAMOND, {190, 130}));

    // The three ways to open are 150 high and stand 180 apart, at -40, -220 and -400, which leaves
    // gaps of 30.
    ks::Button* normal =
        IconButton(panel, "BtnOpenNormal", "ui/button_green", "icons/chest_new", "", {640, 150}, {0, -40});
    layer->btnNormalOpen = normal;
    // The button gets two captions in the same spot, kept as separate objects so that the
    // controller can switch between them. With both active the texts would overlap.
    layer->objHaveCrate =
        &Label(normal->gameObject(), "ObjHaveCrate", "Open a chest", 50, {480, 130}, {60, 0})->gameObject();
    layer->objNotHaveCrate =
        &Label(normal->gameObject(), "ObjNotHaveCrate", "No chest held", 50, {480, 130}, {60, 0})
             ->gameObject();

    // The caption spells out the price and is not built from ChestOpening::kGemPrice. A change of
    // that constant needs the same change here and in BuildOpenChest.
    layer->btnOpenByGem = IconButton(panel, "BtnOpenByGem", "ui/button_blue", "icons/gems", "Open for 30",
                                     {640, 150}, {0, -220});

    // One button carries two faces, the free opening and the video. Each is an element of the
    // button's full 640 by 150 size with its own icon and caption, so switching one object
    // switches the whole face.
    ks::Button* video = Button(panel, "BtnOpenByVideo", "ui/button_yellow", "", {640, 150}, {0, -400});
    layer->btnOpenByWatchVideo = video;
    ks::GameObject* free = ks::UiFactory::CreateElement(video->gameObject(), "ObjFreeOpen", {640, 150});
    Picture(*free, "Icon", "icons/chest_new", {110, 110}, {-240, 0});
    Label(*free, "Caption", "Open free", 54, {480, 130}, {60, 0});
    layer->objFreeOpen = free;
    ks::GameObject* watch = ks::UiFactory::CreateElement(video->gameObject(), "ObjWatchVideo", {640, 150});
    Picture(*watch, "Icon", "ui/video", {110, 110}, {-240, 0});
    Label(*watch, "Caption", "Watch to open", 50, {480, 130}, {60, 0});
    layer->objWatchVideo = watch;
    layer->txtShowTimeCountdown = Label(panel, "TxtCrateCountdown", "", 44, {700, 70}, {0, -520}, kBody);
}

void RewardsTemplates::BuildOpenChest(ks::GameObject& root) {
    LayerCanvasFactory::Frame frame;
    frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.0f);
    auto* layer = root.AddComponent<OpenChestController>();
    // From here on the widgets go under the content root, while the controller itself stays on the
    // layer's root object.
    LayerCanvasFactory::Configure(*layer, frame, UICanvasKey::OPEN_CHEST);
    ks::GameObject& content = *frame.contentRoot;
    ks::Image* bg = ks::UiFactory::CreateImage(content, "Background", "", {1080, 1920});
    ks::RectTransform::Of(bg->gameObject())->Stretch();
    bg->color = ks::Color::FromBytes(28, 30, 52);
    Label(content, "Title", "Chest", 80, {800, 120}, {0, 840});
    layer->btnBack = Button(content, "BtnChestBack", "ui/back", "", {120, 120}, {-450, 840});
    layer->listBaseData.emplace_back(
        ValueBox(content, "GemBox", "icons/gems", USER_DATA_SIMPLE::DIAMOND, {300, 700}));
    layer->listBaseData.emplace_back(ValueBox<CrateShowValue>(
        content, "ChestBox", "icons/chest_new", USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, {-300, 700}));

    // Both glows are children of this element, so moving or hiding it affects them together. They
    // share a centre but differ in size, and the smaller one is turned so that the two copies of
    // the picture do not line up.
    ks::GameObject* fx = ks::UiFactory::CreateElement(content, "Fx", {600, 600});
    LayerCanvasFactory::Place(*fx, {0, 300});
    layer->objFx = fx;
    layer->fxPlay = &Picture(*fx, "Glow", "rewards/chest_glow", {620, 620}, {0, 0})->gameObject();
    layer->fxPlay2 = &Picture(*fx, "Glow2", "rewards/chest_glow", {420, 420}, {0, 0})->gameObject();
    layer->fxPlay2->transform().SetLocalRotation(15.0f);

    ks::GameObject* chest = ks::UiFactory::CreateElement(content, "ChestSkeleton", {640, 640});
    LayerCanvasFactory::Place(*chest, {0, 80});
    auto* skeleton = chest->AddComponent<ks::UiSkeleton>();
    skeleton->unitsToCanvas = 330.0f;
    skeleton->rootAt = {0.5f, 0.42f};
    layer->skeletonDisplay = skeleton;

    // Icon and amount hang under one object and can be shown or moved as a unit. The icon reaches
    // down to -90 and the amount starts at -95, so they do not touch.
    ks::GameObject* avatar = ks::UiFactory::CreateElement(content, "RewardItem", {300, 360});
    LayerCanvasFactory::Place(*avatar, {0, 300});
    layer->objAvatarItem = avatar;
    layer->imgAvatar = Picture(*avatar, "Icon", "", {260, 260}, {0, 40});
    layer->txtAmountReward = Label(*avatar, "TxtChestReward", "", 80, {400, 110}, {0, -150});

    // This button covers heights -435 to -285 and the open-again button below covers -375 to -225.
    // They overlap, so only one of the two can sensibly be visible at a time.
    ks::GameObject* instant = ks::UiFactory::CreateElement(content, "OpenInstant", {600, 160});
    LayerCanvasFactory::Place(*instant, {0, -360});
    layer->objOpenInstant = instant;
    layer->btnOpenInstant =
        Button(*instant, "BtnOpenInstant", "ui/button_green", "Open now", {480, 150}, {0, 0});

    // The three open-again buttons repeat the popup's spacing of 180, at -300, -480 and -660. As
    // in the popup, the first holds two captions in one place, for a chest held and for none.
    ks::Button* again =
        IconButton(content, "BtnOpenAgain", "ui/button_green", "icons/chest_new", "", {640, 150}, {0, -300});
    layer->btnOpenAgainNormal = again;
    layer->objAvailableToOpenAgain =
        &Label(again->gameObject(), "ObjAvailable", "Open another", 50, {480, 130}, {60, 0})->gameObject();
    layer->objNotAvailableToOpenAgain =
        &Label(again->gameObject(), "ObjNotAvailable", "No chest held", 50, {480, 130}, {60, 0})
             ->gameObject();
    layer->btnOpenByGem = IconButton(content, "BtnOpenAgainGem", "ui/button_blue", "icons/gems",
                                     "Open for 30", {640, 150}, {0, -480});
    layer->btnOpenByWatchVideo = IconButton(content, "BtnOpenAgainVideo", "ui/button_yellow", "ui/video",
                                            "Watch to open", {640, 150}, {0, -660});
}

/*
 * Builds three hidden full-screen overlays on one canvas and lets the ad and store services show
 * and hide them through presenter callbacks. Create hands over the service pointers and runs
 * Build, which makes the widgets, keeps references to them and registers the callbacks last. Taps
 * travel the other way: the buttons call back into the ad or store service, which decides what
 * happens next. While an ad shows, Update polls that service to refresh the countdown and the
 * close controls. The callbacks hold a raw pointer to this object, so Detach or OnDestroy has to
 * clear them before either side goes away.
 */
#include "app/ServiceOverlays.h"

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/services/LocalAdsService.h"
#include "platform/services/LocalAnalyticsService.h"
#include "platform/services/LocalStoreService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace ks {
namespace {

// A full-screen backdrop that swallows every tap below it.
GameObject* Backdrop(GameObject& parent, const std::string& name, Color color) {
    Image* img = UiFactory::CreateImage(parent, name, "", {1080, 1920});
    img->color = color;
    img->raycastTarget = true;
    RectTransform::Of(img->gameObject())->Stretch();
    // Starts hidden; the presenter callbacks registered in Build switch it on.
    img->gameObject().SetActive(false);
    return &img->gameObject();
}

void Place(GameObject& o, Vec2 at) {
    RectTransform::Of(o)->anchoredPosition = at;
}

}  // namespace

ServiceOverlays* ServiceOverlays::Create(Engine& engine, LocalAdsService& ads, LocalStoreService& store,
                                         std::shared_ptr<LocalAnalyticsService> analytics) {
    GameObject* root = UiFactory::CreateCanvas(engine.scene(), "ServiceOverlays", kSortingOrder);
    engine.scene().DontDestroyOnLoad(root);
    auto* view = root->AddComponent<ServiceOverlays>();
    // The service pointers go in before Build, which calls SetPresenter on both without a null
    // test.
    view->ads_ = &ads;
    view->store_ = &store;
    view->analytics_ = std::move(analytics);
    view->Build();
    return view;
}

void ServiceOverlays::Build() {
    GameObject& root = gameObject();
    // The rewarded video.
    GameObject* video = Backdrop(root, "AdOverlay", Color::FromBytes(12, 16, 28, 245));
    Place(UiFactory::CreateText(*video, "AdTitle", "Rewarded video", 64, {900, 120})->gameObject(), {0, 400});
    // The "5" is a placeholder that Update overwrites with the real count once an ad is showing.
    Text* countdown = UiFactory::CreateText(*video, "AdCountdown", "5", 160, {600, 240});
    Place(countdown->gameObject(), {0, 0});
    Button* close = UiFactory::CreateButton(*video, "BtnAdClose", "ui/button_red", "Close", {460, 110});
    Place(close->gameObject(), {0, -600});
    // Kept so that Update can switch the words on the button while the countdown runs.
    closeLabel_ = close->gameObject().GetComponentInChildren<Text>(true);
    // The pointer is tested at the time of the tap, because Detach may have cleared it while the
    // button still exists.
    close->onClick.AddListener([this] {
        if (ads_) ads_->CloseShowing();
    });
    // The interstitial: its close button comes after a moment.
    GameObject* inter = Backdrop(root, "InterstitialOverlay", Color::FromBytes(28, 22, 48, 245));
    Place(UiFactory::CreateText(*inter, "InterTitle", "Advertisement", 72, {900, 120})->gameObject(),
          {0, 200});
    Button* interClose = UiFactory::CreateButton(*inter, "BtnInterClose", "ui/button_grey", "X", {120, 120});
    Place(interClose->gameObject(), {420, 820});
    // Stays hidden until Update sees an interstitial that CanClose allows to be closed.
    interClose->gameObject().SetActive(false);
    interClose->onClick.AddListener([this] {
        if (ads_) ads_->CloseShowing();
    });
    // The store's confirm dialog.
    GameObject* dialog = Backdrop(root, "StoreDialog", Color::FromBytes(0, 0, 0, 170));
    Image* panel = UiFactory::CreateImage(*dialog, "StorePanel", "ui/panel", {820, 620});
    Place(UiFactory::CreateText(panel->gameObject(), "StoreDialogTitle", "Confirm purchase", 56, {740, 100})
              ->gameObject(),
          {0, 200});
    // Empty for now: the store presenter writes the product and its price each time the dialog
    // opens.
    Text* price = UiFactory::CreateText(panel->gameObject(), "StoreDialogPrice", "", 52, {740, 200});
    Place(price->gameObject(), {0, 40});
    Button* buy =
        UiFactory::CreateButton(panel->gameObject(), "BtnStoreBuy", "ui/button_green", "Buy", {300, 110});
    Place(buy->gameObject(), {-180, -200});
    buy->onClick.AddListener([this] {
        if (store_) store_->AnswerDialog(true);
    });
    Button* cancel = UiFactory::CreateButton(panel->gameObject(), "BtnStoreCancel", "ui/button_grey",
                                             "Cancel", {300, 110});
    Place(cancel->gameObject(), {180, -200});
    cancel->onClick.AddListener([this] {
        if (store_) store_->AnswerDialog(false);
    });

    // These must be set before the presenters below are registered, since the callbacks reach the
    // widgets through them.
    video_ = video;
    inter_ = inter;
    dialog_ = dialog;
    interClose_ = &interClose->gameObject();
    countdown_ = countdown;
    price_ = price;

    // Shown in the same frame the stand-in opens an ad, so the next drawn frame has it.
    ads_->SetPresenter({[this](AdKind kind) {
                            // Every kind other than Rewarded gets the interstitial screen.
                            if (GameObject* o = (kind == AdKind::Rewarded ? video_ : inter_).Get())
                                o->SetActive(true);
                            // Called directly instead of waiting for the next tick; otherwise the
                            // overlay could appear with the text and close button left from the ad
                            // before.
                            Update();
                        },
                        [this] {
                            // The callback does not say which ad ended, so both screens are
                            // hidden.
                            if (video_) video_->SetActive(false);
                            if (inter_) inter_->SetActive(false);
                        }});
    store_->SetPresenter({[this](const StoreProduct& p) {
                              // The product's own name: the id after the store identifier.
                              std::string name = p.id.substr(p.id.rfind('.') + 1);
                              // For an id "a.b.coin_pack" the name starts as "coin_pack" and
                              // becomes "coin pack". An id without a dot is used whole, because
                              // npos + 1 wraps round to 0.
                              for (char& c : name)
                                  if (c == '_') c = ' ';
                              // The text is written before the dialog is switched on, so the price
                              // of an earlier product does not show.
                              if (price_) price_->SetText(name + "\n" + p.priceText);
                              if (dialog_) dialog_->SetActive(true);
                          },
                          [this] {
                              if (dialog_) dialog_->SetActive(false);
                          }});
}

void ServiceOverlays::Update() {
    if (!ads_ || !ads_->IsShowing()) return;
    if (countdown_) {
        const double left = ads_->CountdownLeft();
        // Rounded up, so 4.2 seconds left reads "5" and 0.3 reads "1"; the reward text comes only
        // when nothing is left.
        countdown_->SetText(left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "Reward earned");
    }
    if (closeLabel_) closeLabel_->SetText(ads_->CountdownLeft() > 0 ? "Close (no reward)" : "Close");
    // Set on each tick, not just once, so the button hides again when a later interstitial may not
    // be closed yet.
    if (interClose_) interClose_->SetActive(ads_->ShowingKind() == AdKind::Interstitial && ads_->CanClose());
}

// The presenters are cleared while the pointers are still set; nulling them first would skip both
// calls. Afterwards the null tests in Update, the button handlers and OnDestroy turn those into
// no-ops, so the overlays can stay in the scene without the services.
void ServiceOverlays::Detach() {
    if (ads_) ads_->SetPresenter({});
    if (store_) store_->SetPresenter({});
    ads_ = nullptr;
    store_ = nullptr;
    analytics_.reset();
}

void ServiceOverlays::OnApplicationPause(bool paused) {
    // Flushes on the way into a pause, since a mobile system may end a paused app without further
    // notice. Resuming writes nothing.
    if (paused && analytics_) analytics_->Flush();
}

void ServiceOverlays::OnApplicationQuit() {
    if (analytics_) analytics_->Flush();
}

void ServiceOverlays::OnDestroy() {
    // The stand-ins outlive the scene: leave them no hooks into freed objects.
    if (ads_) ads_->SetPresenter({});
    // After Detach both pointers are null and neither presenter is touched a second time.
    if (store_) store_->SetPresenter({});
}

}  // namespace ks

/*
 * Passes a message from static fields into a popup layer and runs its accept action. A caller
 * fills the statics with SetupContent and then shows the POPUP layer; ShowLayer moves them into
 * the instance. StartLayer runs once per object while ShowLayer runs at each showing, so a popup
 * reused from the cache gets new texts without gaining a second set of listeners.
 */
#include "ui/layers/PopUpController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/layers/LayerCanvasFactory.h"

std::string PopUpController::strTittle;
std::string PopUpController::strContent;
std::string PopUpController::strAccept;
PopUpType PopUpController::staticPopupType = PopUpType::ShowUp;
std::function<void()> PopUpController::onClickAccept;

void PopUpController::SetupContent(const std::string& tittle, const std::string& content, PopUpType type,
                                   std::function<void()> delegateClick, const std::string& accept) {
    strTittle = tittle;
    strContent = content;
    strAccept = accept;
    staticPopupType = type;
    if ((type == PopUpType::Optional || type == PopUpType::CRATE) && delegateClick)
        onClickAccept = std::move(delegateClick);
}

void PopUpController::ResetStatics() {
    strTittle.clear();
    strContent.clear();
    strAccept.clear();
    staticPopupType = PopUpType::ShowUp;
    onClickAccept = {};
}

void PopUpController::StartLayer() {
    KorvaneSoldierCanvas::StartLayer();
    if (btnClose) btnClose->onClick.AddListener([this] { Close(); });
    if (btnAccept) btnAccept->onClick.AddListener([this] { ClickAcceptSolution(); });
}

void PopUpController::ShowLayer() {
    KorvaneSoldierCanvas::ShowLayer();
    if (txtTittle) txtTittle->SetText(strTittle);
    if (txtContent) txtContent->SetText(strContent);
    if (txtContentAccept) txtContentAccept->SetText(strAccept);
    popupType = staticPopupType;
    // The action is this popup's from now on: one waiting for a later popup must not leak into it.
    action_ = popupType == PopUpType::ShowUp ? std::function<void()>{} : std::move(onClickAccept);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. For ShowUp
    // this also drops an action that was still waiting.
    onClickAccept = {};
    // Both objects are set either way, because a reused popup may have been shown before with
    // another type.
    if (btnAccept) btnAccept->gameObject().SetActive(popupType != PopUpType::ShowUp);
    if (objBoxRare) objBoxRare->SetActive(popupType == PopUpType::CRATE);
}

// With the action gone, a second click during the closing motion finds nothing to run. Close comes
// after the action, so if the action opened another popup, this one is taken out from beneath it.
void PopUpController::ClickAcceptSolution() {
    if (!action_) return;
    // Taken before it runs: the action may open another popup, whose own action must survive.
    std::function<void()> action = std::move(action_);
    action_ = {};
    action();
    Close();
}

// The component is added before Configure, which writes the key's row into it and attaches the
// animator to its object.
void PopUpController::RegisterTemplate(ks::Engine& engine, const std::string& name) {
    engine.templates().Register(name, [](ks::GameObject& root) {
        LayerCanvasFactory::Frame frame = LayerCanvasFactory::BuildPopupFrame(root, {900, 760});
        auto* popup = root.AddComponent<PopUpController>();
        LayerCanvasFactory::Configure(*popup, frame, UICanvasKey::POPUP);
        popup->txtTittle = frame.title;
        popup->txtContent = frame.message;
        popup->btnClose = frame.close;
        popup->btnAccept = frame.accept;
        popup->txtContentAccept =
            frame.accept ? frame.accept->gameObject().GetComponentInChildren<ks::Text>() : nullptr;
        // The picture starts hidden; ShowLayer turns it on for CRATE.
        popup->objBoxRare = LayerCanvasFactory::AddChestPicture(frame.panel->transform());
    });
}

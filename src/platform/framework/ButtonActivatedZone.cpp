/*
 * Tracks which object may use the zone and how many uses are left. Physics callbacks are reduced
 * to the owning object and passed to TriggerEnter and TriggerExit, which set and clear the user.
 * ActivateZone is reached from entry or from the button, and both paths check the remaining uses
 * first.
 */
#include "platform/framework/ButtonActivatedZone.h"

#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

namespace ks {

namespace {
// A collider on a child counts as the object that holds the rigidbody, which is where Accepts
// looks for the Character.
GameObject* OwnerOf(Collider* c) {
    if (!c) return nullptr;
    if (Rigidbody2D* b = c->attachedRigidbody()) return &b->gameObject();
    return &c->gameObject();
}
}  // namespace

// Overwrites any count set before Awake with the maximum.
void ButtonActivatedZone::Awake() {
    numberOfActivationsLeft = maxNumberOfActivations;
    HidePrompt();
}

bool ButtonActivatedZone::Accepts(GameObject* object) const {
    if (!object) return false;
    Character* c = object->GetComponent<Character>();
    if (!c) return !requiresPlayerType;
    return !requiresPlayerType || c->characterType == CharacterType::Player;
}

bool ButtonActivatedZone::CheckNumberOfUses() const {
    return !limitNumberOfActivations || numberOfActivationsLeft > 0;
}

void ButtonActivatedZone::TriggerEnter(GameObject* object) {
    if (!isActiveAndEnabled() || !Accepts(object) || !CheckNumberOfUses()) return;
    // Set before activation, so that an override of ActivateZone can read the user.
    user_.Reset(object);
    if (autoActivation) {
        ActivateZone();
        return;
    }
    ShowPrompt();
}

void ButtonActivatedZone::TriggerExit(GameObject* object) {
    // Objects other than the current user leave without effect.
    if (object && user_.Get() == object) {
        user_.Reset();
        HidePrompt();
    }
}

void ButtonActivatedZone::TriggerButtonAction() {
    if (!isActiveAndEnabled() || !user_ || !CheckNumberOfUses()) return;
    ActivateZone();
}

void ButtonActivatedZone::ActivateZone() {
    // The use is taken here, so an override that should respect the limit has to call the base.
    // With a maximum of 1, the count drops to 0 and the prompt is hidden.
    if (limitNumberOfActivations && numberOfActivationsLeft > 0) --numberOfActivationsLeft;
    if (!CheckNumberOfUses()) HidePrompt();
}

void ButtonActivatedZone::ShowPrompt() {
    if (GameObject* p = buttonPrompt.Get()) p->SetActive(true);
}

void ButtonActivatedZone::HidePrompt() {
    if (GameObject* p = buttonPrompt.Get()) p->SetActive(false);
}

void ButtonActivatedZone::OnTriggerEnter2D(Collider* other) {
    TriggerEnter(OwnerOf(other));
}
void ButtonActivatedZone::OnTriggerExit2D(Collider* other) {
    TriggerExit(OwnerOf(other));
}

}  // namespace ks

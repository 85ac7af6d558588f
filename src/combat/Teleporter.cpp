/*
 * Runs a jump between two pads as a routine. Entering the pad or pressing its button picks the
 * object, Teleport records it in moving_ and raises running_, and I_Teleport goes through the four
 * steps. Flags note what the jump has taken (camera, screen, condition), and both the normal end
 * and OnDisable give back by those flags. ActivateZone depends on TriggerEnter having remembered a
 * character in _player.
 */
#include "combat/Teleporter.h"

#include <algorithm>

#include "level/GameManager.h"
#include "map/CharacterPathfinder2D.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterController2D.h"
#include "platform/framework/FrameworkEvents.h"

namespace {

// Drops the walk of a character that has just been moved: a route planned from the old pad would
// drag it back.
void ClearRoute(ks::Character& c) {
    if (c.characterType == ks::CharacterType::Player && GameManager::Instance)
        if (LevelMap* map = GameManager::Instance->levelMap.Get()) map->DisablePathFinding();
    // List, index and moving flag are reset together so that they agree: -1 points at no waypoint
    // of the now empty list.
    if (auto* route = c.gameObject().GetComponent<CharacterPathfinder2D>()) {
        route->Waypoints = std::vector<Toolbox::Point3>{};
        route->NextWaypointIndex = -1;
        route->IsMoving = false;
        route->DisablePathLine();
    }
    if (ks::CharacterController2D* controller = c.controller()) controller->Stop();
}

}  // namespace

void Teleporter::Awake() {
    requiresPlayerType = OnlyAffectsPlayer;
    ButtonActivatedZone::Awake();
}

bool Teleporter::IsIgnored(const ks::GameObject* object) const {
    return std::any_of(_ignoreList.begin(), _ignoreList.end(),
                       [object](const ks::Ref<ks::GameObject>& o) { return o.Get() == object; });
}

void Teleporter::AddToIgnoreList(ks::GameObject* object) {
    if (object && !IsIgnored(object)) _ignoreList.emplace_back(object);
}

void Teleporter::RemoveFromIgnoreList(const ks::GameObject* object) {
    // Entries whose object is gone are dropped as well, so they don't pile up in the list.
    std::erase_if(_ignoreList,
                  [object](const ks::Ref<ks::GameObject>& o) { return !o || o.Get() == object; });
}

void Teleporter::TriggerEnter(ks::GameObject* object) {
    // An arrival still on the list is turned away before anything is remembered, so it can't
    // become _player either.
    if (!object || IsIgnored(object)) return;
    // Taken again on each entry, so a change of OnlyAffectsPlayer after Awake still counts.
    requiresPlayerType = OnlyAffectsPlayer;
    auto* c = object->GetComponent<ks::Character>();
    const bool isPlayer = c && c->characterType == ks::CharacterType::Player;
    // A pad for the soldier remembers nobody else: an enemy walking on it must not be sent later.
    if (c && (isPlayer || !OnlyAffectsPlayer)) _player = c;
    // With both conditions met, an object without a Character is sent too.
    if (!OnlyAffectsPlayer && autoActivation) return Teleport(object);
    ButtonActivatedZone::TriggerEnter(object);
}

void Teleporter::TriggerExit(ks::GameObject* object) {
    ButtonActivatedZone::TriggerExit(object);
    RemoveFromIgnoreList(object);
    if (ks::Character* c = _player.Get(); c && &c->gameObject() == object && !running_) _player = nullptr;
}

void Teleporter::ActivateZone() {
    // When this refuses, neither the base class nor the jump runs.
    if (!CheckNumberOfUses()) return;
    ButtonActivatedZone::ActivateZone();
    if (ks::Character* c = _player.Get()) Teleport(&c->gameObject());
}

void Teleporter::Teleport(ks::GameObject* object) {
    if (!object || !Destination || running_ || !isActiveAndEnabled()) return;
    // Both are set before the routine starts, because its steps read moving_ and its end clears
    // running_. Set afterwards, they could leave the pad busy for good if the routine had already
    // run through.
    moving_ = object;
    running_ = true;
    StartRoutine(I_Teleport());
}

// Null for an object that is gone or has no Character; such an object can still be moved, but
// nothing is frozen and the camera is not released.
ks::Character* Teleporter::Moved() const {
    ks::GameObject* o = moving_.Get();
    return o ? o->GetComponent<ks::Character>() : nullptr;
}

// Without a fade the four steps follow each other with no wait. With the default times the last
// two come 0.3 + 0.5 = 0.8 seconds after the first two.
ks::Routine Teleporter::I_Teleport() {
    BeforeFadeIn();
    FadeInComplete();
    if (FadeToBlack) {
        co_await ks::WaitForSeconds{FadeDuration};
        co_await ks::WaitForSeconds{BetweenFadeDuration};
    }
    AfterFadePause();
    AfterFadeOut();
    running_ = false;
    // Cleared last, since the steps above find the character through it.
    moving_ = nullptr;
}

void Teleporter::BeforeFadeIn() {
    ks::Character* c = Moved();
    if (TeleportCamera && c) {
        engine().events().Trigger(ks::CameraEvent{ks::CameraEventType::StopFollowing, c});
        cameraReleased_ = true;
    }
    if (FadeToBlack) {
        engine().events().Trigger(ks::FadeEvent{true, FadeDuration});
        faded_ = true;
    }
}

void Teleporter::FadeInComplete() {
    ks::GameObject* o = moving_.Get();
    Teleporter* there = Destination.Get();
    // The destination may have gone since Teleport checked it. Nothing moves then, but the later
    // steps still give back what BeforeFadeIn took.
    if (!o || !there) return;
    o->transform().SetPosition(there->transform().position());
    RemoveFromIgnoreList(o);
    there->AddToIgnoreList(o);
    if (ks::Character* c = Moved()) {
        ClearRoute(*c);
        // Only a Normal character is frozen. One already frozen by something else leaves froze_
        // false, so the end of the jump doesn't lift a freeze it didn't set.
        if (FreezeDuringFade && c->conditionState == ks::CharacterCondition::Normal) {
            c->conditionState = ks::CharacterCondition::Frozen;
            froze_ = true;
        }
    }
}

// Each flag falls once its event is sent, so a call from OnDisable after this step has run sends
// nothing twice.
void Teleporter::AfterFadePause() {
    if (cameraReleased_) {
        engine().events().Trigger(ks::CameraEvent{ks::CameraEventType::StartFollowing, Moved()});
        cameraReleased_ = false;
    }
    if (faded_) {
        engine().events().Trigger(ks::FadeEvent{false, FadeDuration});
        faded_ = false;
    }
}

void Teleporter::AfterFadeOut() {
    Unfreeze();
}

void Teleporter::Unfreeze() {
    if (!froze_) return;
    froze_ = false;
    // Only a character still frozen by this jump: one that died in the fade stays dead.
    if (ks::Character* c = Moved(); c && c->conditionState == ks::CharacterCondition::Frozen)
        c->conditionState = ks::CharacterCondition::Normal;
}

void Teleporter::OnDisable() {
    if (!running_) return;
    // Switched off mid-jump (its routine is gone): undo what the jump had taken.
    AfterFadePause();
    // Needs moving_ still set, so it comes before the reset below.
    Unfreeze();
    running_ = false;
    moving_ = nullptr;
}

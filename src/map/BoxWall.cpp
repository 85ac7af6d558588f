/*
 * Handles a box from activation to its return to the pool. While enabled it listens to its health
 * and to pointer presses; a tap hands it to the level as a target, and hits renew the time that
 * IsUnhitFor measures from. Both ways out, death and dropping below the window, share
 * ReturnToPool, which clears the target, stores the object and removes its map cell.
 */
#include "map/BoxWall.h"

#include "data/catalogue/NameSound.h"
#include "level/GameManager.h"
#include "level/ObjectPoolManager.h"
#include "map/BoxDespawn.h"
#include "map/RenderMapManager.h"
#include "platform/core/Engine.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/framework/Health.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

bool BoxWall::Working = true;

void BoxWall::Awake() {
    _health = gameObject().GetComponent<ks::Health>();
    if (!spriteRen) spriteRen = gameObject().GetComponentInChildren<ks::SpriteRenderer>(true);
}

void BoxWall::OnEnable() {
    if (ks::Health* h = _health.Get()) {
        // Added on every activation and removed in OnDisable, so a reused box does not react twice
        // to one death or hit.
        deathListener_ = h->OnDeath.Add([this] { OnDeath(); });
        hitListener_ = h->OnHit.Add([this](int, ks::GameObject*) { MarkTargeted(); });
    }
    if (auto* input = engine().GetSystem<ks::InputSystem>()) {
        receiverId_ = input->AddReceiver(*this, kTapPriority);
        receiverAdded_ = true;
    }
}

void BoxWall::OnDisable() {
    if (ks::Health* h = _health.Get()) {
        h->OnDeath.Remove(deathListener_);
        h->OnHit.Remove(hitListener_);
    }
    deathListener_ = hitListener_ = 0;
    // Only a receiver that was really added is removed, since the input system may have been
    // absent at activation.
    if (!receiverAdded_) return;
    if (auto* input = engine().GetSystem<ks::InputSystem>()) input->RemoveReceiver(receiverId_);
    receiverAdded_ = false;
}

void BoxWall::SetSprite(const std::string& boxSprite) {
    if (ks::SpriteRenderer* r = spriteRen.Get()) r->SetSprite(boxSprite);
    const GameManager* gm = gameManager.Get();
    indexExplosion = gm ? gm->dataResourceInGame.GetIndexExplosion(boxSprite) : 0;
}

void BoxWall::MarkTargeted() {
    lastHitTime_ = engine().time().time;
}

bool BoxWall::IsUnhitFor(float seconds) const {
    // Reaching the limit counts: last hit at 9.5, asked at 12 for 2.5 seconds, gives true.
    return engine().time().time - lastHitTime_ >= seconds;
}

void BoxWall::ReturnToPool() {
    GameManager* gm = gameManager.Get();
    if (!gm) return;
    // The level must let go of the box before it is stored, or the player could keep aiming at an
    // object waiting for reuse.
    gm->ForgetTarget(&gameObject());
    if (ObjectPoolManager* pools = gm->objectPoolManager.Get()) pools->boxWallPool.Store(&gameObject());
    // Relies on storePosition still naming this box's cell, so SetStorePosition has to be called
    // for each new use.
    if (RenderMapManager* map = gm->renderMapManager.Get()) map->RemoveBoxAtPosition(storePosition);
}

void BoxWall::SelfDestroy() {
    ReturnToPool();
    gameObject().SetActive(false);
}

void BoxWall::OnDeath() {
    ReturnToPool();
    const ks::Vec2 at = transform().position();
    engine().events().Trigger(ks::SoundRequest{GetSoundRequestName(NameSound::BOX_EXPLOSION), at, false});
    GameManager* gm = gameManager.Get();
    ObjectPoolManager* pools = gm ? gm->objectPoolManager.Get() : nullptr;
    ks::GameObject* fx = pools ? pools->GetBoxFXExplosion(indexExplosion) : nullptr;
    // Without an effect the box has still been returned and its sound requested.
    if (!fx) return;
    if (auto* despawn = fx->GetComponent<BoxDespawn>()) {
        // The effect needs its pool and key to find its way back, and its position before it is
        // shown, so activation comes last.
        despawn->pools = pools;
        despawn->Init(indexExplosion);
    }
    fx->transform().SetPosition(at);
    fx->SetActive(true);
}

void BoxWall::OnTap() {
    if (!Working) return;
    if (GameManager* gm = gameManager.Get()) gm->TrySetTargetBoxWallShootForPlayer(&transform());
}

bool BoxWall::AcceptsPointer(ks::Vec2 screen) {
    const ks::Camera* cam = ks::Camera::Main(engine().scene());
    const ks::Collider* collider = gameObject().GetComponent<ks::Collider>();
    if (!Working || !cam || !collider || !isActiveAndEnabled()) return false;
    // The test uses the collider's bounding box in world units, so the screen point is converted
    // first. The result is false even on a hit, which leaves the press to receivers of lower
    // priority.
    if (collider->bounds().Contains(cam->ScreenToWorld(screen, ks::InputSystem::kCanvasSize))) OnTap();
    return false;
}

/*
 * Builds the templates for ground marks and particle bursts, and hands out pooled copies. Of finds
 * or makes the home object that owns both pools, registering the templates first. MarkSpot and
 * Burst take an object from a pool or instantiate one, set it up, give it a callback that stores
 * it back, and activate it last. The crazy burst is only registered here and uses no pool.
 */
#include "presentation/BossEffects.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/DrawCircle.h"
#include "presentation/FadeSpriteScript.h"
#include "presentation/ParticalControll.h"
#include "presentation/SpotMark.h"

namespace {

const ks::Color kWarnRed{1.0f, 0.25f, 0.15f, 1.0f};

ks::Ref<BossEffects>& Instance() {
    static ks::Ref<BossEffects> instance;
    return instance;
}

// A red ring on the ground over a faint disc that darkens while the mark is up.
void BuildSpot(ks::GameObject& root) {
    auto* line = root.AddComponent<ks::LineRenderer>();
    line->color = kWarnRed;
    line->sortingLayer = ks::SortingLayers::Ground + 2;
    auto* ring = root.AddComponent<DrawCircle>();
    ring->line = line;
    ring->segments = 32;
    // A unit ring to start with; MarkSpot calls Init again with the real radius.
    ring->Init(1.0f, 1.0f);
    ks::GameObject* fill = root.scene().CreateObject("Fill", &root.transform());
    auto* disc = fill->AddComponent<ks::SpriteRenderer>();
    disc->sprite = "fx/shadow";
    // Twice the unit radius, so the disc fills the ring.
    disc->size = ks::Vec2{2.0f, 2.0f};
    disc->sortingLayer = ks::SortingLayers::Ground + 1;
    auto* fade = fill->AddComponent<FadeSpriteScript>();
    fade->sprite = disc;
    fade->startColor = kWarnRed.WithAlpha(0.1f);
    fade->colorToFade = kWarnRed.WithAlpha(0.45f);
    root.AddComponent<SpotMark>();
}

void BuildBurst(ks::GameObject& root, bool destroyWhenDone) {
    auto* p = root.AddComponent<ks::ParticleSystem>();
    p->looping = false;
    p->duration = 0.3f;
    // With no steady rate and no looping, the burst at time zero is the only emission, and its
    // last particle is gone after at most 0.6 seconds.
    p->rateOverTime = 0.0f;
    p->bursts = {ks::ParticleBurst{0.0f, 24}};
    p->lifetimeMin = 0.3f;
    p->lifetimeMax = 0.6f;
    p->speedMin = 1.5f;
    p->speedMax = 4.0f;
    p->sizeStart = 0.25f;
    p->sizeEnd = 0.05f;
    p->maxParticles = 48;
    root.AddComponent<ParticalControll>()->IsDestroy = destroyWhenDone;
}

}  // namespace

void BossEffects::Register(ks::Engine& engine) {
    // The three templates are registered together, so finding the first one stands for all of
    // them.
    if (engine.templates().Has(kSpotTemplate)) return;
    engine.templates().Register(kSpotTemplate, BuildSpot);
    engine.templates().Register(kBurstTemplate, [](ks::GameObject& root) { BuildBurst(root, false); });
    engine.templates().Register(kCrazyBurstTemplate, [](ks::GameObject& root) {
        // The shared setup runs first because the lines below override parts of it, such as 40
        // particles in place of 24.
        BuildBurst(root, true);
        auto* p = root.GetComponent<ks::ParticleSystem>();
        p->bursts = {ks::ParticleBurst{0.0f, 40}};
        p->colorStart = ks::Color{1.0f, 0.3f, 0.9f, 1.0f};
        p->speedMax = 6.0f;
        p->maxParticles = 64;
    });
}

BossEffects& BossEffects::Of(ks::Engine& engine) {
    ks::Ref<BossEffects>& instance = Instance();
    // A home object that is gone or belongs to another engine is not reused; a new one is made in
    // this engine's scene.
    if (BossEffects* e = instance.Get(); e && &e->engine() == &engine) return *e;
    Register(engine);
    instance = engine.scene().CreateObject("BossEffects")->AddComponent<BossEffects>();
    return *instance.Get();
}

void BossEffects::ResetStatics() {
    Instance() = nullptr;
}

ks::GameObject* BossEffects::MarkSpot(ks::Engine& engine, ks::Vec2 at, float radius, float seconds) {
    // Written as negated comparisons so that NaN is refused along with zero and negative values.
    if (!(radius > 0.0f) || !(seconds > 0.0f)) return nullptr;
    BossEffects& home = Of(engine);
    ks::GameObject* spot = home.spots.New();
    if (!spot) {
        ks::InstantiateParams made;
        // Kept inactive so that place, size and timing are set before the mark starts, just as for
        // one taken from the pool.
        made.active = false;
        spot = engine.Instantiate(kSpotTemplate, made);
    }
    if (!spot) return nullptr;
    spot->transform().SetPosition(at);
    // A pooled ring still has the size of its last use, so ring and disc are sized every time:
    // radius 1.5 gives a disc 3 by 3.
    if (auto* ring = spot->GetComponent<DrawCircle>()) ring->Init(radius, radius);
    if (ks::Transform* fill = spot->transform().Find("Fill")) {
        if (auto* disc = fill->gameObject().GetComponent<ks::SpriteRenderer>())
            disc->size = ks::Vec2{2.0f * radius, 2.0f * radius};
        // The fade lasts as long as the mark, so the disc is darkest when time runs out.
        if (auto* fade = fill->gameObject().GetComponent<FadeSpriteScript>()) fade->fadeDuration = seconds;
    }
    auto* timer = spot->GetComponent<SpotMark>();
    timer->remaining = seconds;
    // The callback holds a Ref, not a bare pointer, so a mark that ends after its home object is
    // gone is simply not stored.
    ks::Ref<BossEffects> self(&home);
    timer->goBack = [self](ks::GameObject& o) {
        if (self) self->spots.Store(&o);
    };
    spot->SetActive(true);
    return spot;
}

void BossEffects::EndSpot(ks::GameObject* spot) {
    // Ending goes through the mark's own timer, which holds the callback to the pool.
    if (SpotMark* timer = spot ? spot->GetComponent<SpotMark>() : nullptr) timer->End();
}

ks::GameObject* BossEffects::Burst(ks::Engine& engine, ks::Vec2 at, ks::Color color) {
    BossEffects& home = Of(engine);
    ks::GameObject* burst = home.bursts.New();
    if (!burst) {
        ks::InstantiateParams made;
        made.active = false;
        burst = engine.Instantiate(kBurstTemplate, made);
    }
    if (!burst) return nullptr;
    burst->transform().SetPosition(at);
    // Set on every use, since a pooled burst keeps the colour of its last one.
    if (auto* p = burst->GetComponent<ks::ParticleSystem>()) p->colorStart = color;
    ks::Ref<BossEffects> self(&home);
    // This callback is given no object, unlike the mark's, so it carries its own Ref to the burst
    // and stores it only while both still exist.
    ks::Ref<ks::GameObject> me(burst);
    burst->GetComponent<ParticalControll>()->Done_callBack = [self, me] {
        if (self && me) self->bursts.Store(me.Get());
    };
    burst->SetActive(true);
    return burst;
}

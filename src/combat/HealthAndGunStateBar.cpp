/*
 * Borrows a pooled bar object for a character and gives it back when the character hides or is
 * disabled. OnEnable and a revival lead to UpdateProgressBar, which takes a bar, makes it follow
 * the character and fills it; UpdateBar then changes single bars by index, and Update hides them
 * again some time after the last show request. The held bar in _progressBar is the state they
 * share: while it is set no second one is taken, and OnHide clears it.
 */
#include "combat/HealthAndGunStateBar.h"

#include "data/catalogue/DataConfig.h"
#include "level/GameManager.h"
#include "level/ObjectPoolManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Health.h"
#include "platform/framework/ProgressBar.h"
#include "platform/render/SortingLayers.h"

namespace {

// The three bars of the pooled object, top to bottom: health, shot timer or reload, ammunition.
struct BarLook {
    const char* name;
    float y;
    float height;
    ks::Color fill;
};
constexpr float kBarWidth = 0.9f;
// The order of the rows matters: UpdateProgressBar colours and fills the bar at index 0 as health,
// so that row has to be created first.
constexpr BarLook kBars[] = {
    {"Health", 0.0f, 0.1f, DataConfig::RedColorHeath},
    {"Shot", -0.09f, 0.05f, ks::Color{1.0f, 0.85f, 0.2f, 1.0f}},
    {"Ammo", -0.15f, 0.05f, ks::Color{0.35f, 0.7f, 1.0f, 1.0f}},
};

}  // namespace

void HealthAndGunStateBar::BuildTemplate(ks::GameObject& root) {
    root.AddComponent<ks::FollowTarget>();
    for (const BarLook& look : kBars) {
        ks::GameObject* child = root.scene().CreateObject(look.name, &root.transform());
        child->transform().SetLocalPosition({0.0f, look.y});
        auto* bar = child->AddComponent<ks::ProgressBar>();
        bar->size = {kBarWidth, look.height};
        bar->foregroundColor = look.fill;
        bar->sortingLayer = ks::SortingLayers::Effects;
    }
}

void HealthAndGunStateBar::Awake() {
    health = gameObject().GetComponent<ks::Health>();
    if (ks::Health* h = health.Get()) h->SetHealthBar(this);
}

void HealthAndGunStateBar::OnEnable() {
    if (ks::Health* h = health.Get()) {
        ks::Ref<HealthAndGunStateBar> self(this);
        hideListener_ = h->OnHide.Add([self] {
            if (self) self->OnHide();
        });
        // A revival that keeps the object active brings no OnEnable: take the bar back here.
        reviveListener_ = h->OnRevive.Add([self] {
            if (self && self->isActiveAndEnabled()) self->UpdateProgressBar();
        });
    }
    UpdateProgressBar();
}

void HealthAndGunStateBar::OnDisable() {
    if (ks::Health* h = health.Get()) {
        h->OnHide.Remove(hideListener_);
        h->OnRevive.Remove(reviveListener_);
    }
    hideListener_ = reviveListener_ = 0;
    // Disabling also returns the bar when no hide event came before it; after one, this call finds
    // no bar and does nothing.
    OnHide();
}

ObjectPoolManager* HealthAndGunStateBar::Pools() {
    if (ObjectPoolManager* p = pool.Get()) return p;
    // Looked up on demand and then kept. While there is no game manager the result stays null and
    // the next call tries again.
    if (GameManager::Instance) pool = GameManager::Instance->objectPoolManager.Get();
    return pool.Get();
}

void HealthAndGunStateBar::UpdateProgressBar() {
    // One bar a character: a re-enable without a hide keeps the bar it holds.
    if (_progressBar) return;
    ObjectPoolManager* pools = Pools();
    ks::GameObject* bar = pools ? pools->SpawnProgressBar() : nullptr;
    // With no pool or no bar to be had the character goes without one until its next enable or
    // revival.
    if (!bar) return;
    _progressBar = bar;
    bar->SetActive(true);
    // Placed directly first, as a reused bar may still stand where its last owner left it.
    bar->transform().SetPosition(transform().position() + HealthBarOffset);
    bar->transform().SetRotation(0.0f);
    bar->name = "HealthBar |" + gameObject().name;
    if (auto* follow = bar->GetComponent<ks::FollowTarget>()) {
        follow->offset = HealthBarOffset;
        follow->SetTarget(&gameObject());
        follow->positionSmoothing = 0.0f;
        follow->followRotation = false;
        follow->updateMode = FollowTargetMode;
    }
    _progressBars.clear();
    for (ks::ProgressBar* b : bar->GetComponentsInChildren<ks::ProgressBar>(true))
        _progressBars.emplace_back(b);
    for (auto& b : _progressBars) b->SetBar(100.0f, 0.0f, 100.0f);
    if (!_progressBars.empty())
        _progressBars[0]->foregroundColor =
            barColor == 1 ? DataConfig::GreenColorHeath : DataConfig::RedColorHeath;
    // Has to be set before the call below, since UpdateBar ignores everything until then.
    isInited = true;
    // A character taken back mid-life shows the health it has, not a full bar.
    if (ks::Health* h = health.Get())
        UpdateBar(0, static_cast<float>(h->currentHealth), 0.0f, static_cast<float>(h->maximumHealth), false);
    _showBar = false;
    SetBarsHidden(!AlwaysVisible);
}

void HealthAndGunStateBar::OnHide() {
    ks::GameObject* bar = _progressBar.Get();
    // The fields are cleared before the bar is stored, so a second hide returns early and cannot
    // store the same bar twice.
    _progressBar = nullptr;
    _progressBars.clear();
    if (!bar) return;
    // A stored bar must not go on following its former owner.
    if (auto* follow = bar->GetComponent<ks::FollowTarget>()) follow->SetTarget(nullptr);
    bar->SetActive(false);
    if (ObjectPoolManager* pools = Pools()) pools->progressPool.Store(bar);
}

void HealthAndGunStateBar::UpdateBar(int index, float current, float minimum, float maximum, bool show) {
    if (!isInited) return;
    if (index >= 0 && index < static_cast<int>(_progressBars.size()))
        if (ks::ProgressBar* b = _progressBars[static_cast<size_t>(index)].Get())
            b->SetBar(current, minimum, maximum);
    if (!AlwaysVisible && show) {
        _showBar = true;
        // Each show request restarts the display time: with DisplayDurationOnHit at 1, hits at
        // 10.0 and 10.6 keep the bars up until just after 11.6.
        _lastShowTimestamp = engine().time().time;
    }
}

void HealthAndGunStateBar::SetBarsHidden(bool hidden) {
    for (auto& b : _progressBars)
        if (b) b->hidden = hidden;
}

void HealthAndGunStateBar::Update() {
    if (_progressBars.empty() || AlwaysVisible) return;
    if (_showBar && engine().time().time - _lastShowTimestamp > DisplayDurationOnHit) _showBar = false;
    SetBarsHidden(!_showBar);
}

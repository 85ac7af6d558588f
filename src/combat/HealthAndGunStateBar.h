#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ListenerList.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/framework/FollowTarget.h"
#include "platform/framework/HealthBarTarget.h"

namespace ks {
class GameObject;
class Health;
class ProgressBar;
}  // namespace ks
class ObjectPoolManager;

// The bars over a character: health (index 0), the shot timer or reload (1) and the ammunition (2).
// The bar object is borrowed from the level's progress-bar pool while the character is on the field
// and goes back exactly once, when the character is hidden or disabled; a re-enabled character takes
// one again, a revived one too.
class HealthAndGunStateBar : public ks::Behaviour, public ks::HealthBarTarget {
public:
    // Health colour: 0 red, 1 green.
    int barColor = 0;
    ks::FollowUpdateMode FollowTargetMode = ks::FollowUpdateMode::LateUpdate;
    ks::Vec2 HealthBarOffset{0.0f, 1.0f};
    // Never hides when set; otherwise it shows for DisplayDurationOnHit seconds after each update.
    bool AlwaysVisible = true;
    float DisplayDurationOnHit = 1.0f;
    // Where bars are taken from (the game manager's pools when not set).
    ks::Ref<ObjectPoolManager> pool;

    // The template of the pooled bar object: a follower and three bars under it.
    static void BuildTemplate(ks::GameObject& root);

    // Bar `index` shows `current` between `minimum` and `maximum`; with `show` a hidden bar appears.
    void UpdateBar(int index, float current, float minimum, float maximum, bool show) override;
    // Takes a bar object from the pool (unless one is held) and sets it up over the owner.
    void UpdateProgressBar();
    // Returns the held bar object to the pool (nothing when none is held).
    void OnHide();

    // The bar object held now (null while none is).
    ks::GameObject* progressBar() const { return _progressBar.Get(); }
    bool barShown() const { return _showBar; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ObjectPoolManager* Pools();
    void SetBarsHidden(bool hidden);

    ks::Ref<ks::Health> health;
    ks::Ref<ks::GameObject> _progressBar;
    std::vector<ks::Ref<ks::ProgressBar>> _progressBars;
    double _lastShowTimestamp = 0.0;
    bool _showBar = false;
    bool isInited = false;
    ks::ListenerList<>::Id hideListener_ = 0;
    ks::ListenerList<>::Id reviveListener_ = 0;
};

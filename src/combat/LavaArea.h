#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class DamageOnTouch;
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace ks
class LavaArea;

// What a lava pool needs of the boss attack that leaves it: the damage of its touch, and taking the
// pool back into the attack's own pool.
class LavaOwner {
public:
    virtual ~LavaOwner() = default;
    virtual int DamageLava() const = 0;
    virtual void StoreLava(LavaArea& area) = 0;
};

// A pool of lava a boss leaves behind: it burns what touches it for lifeTime seconds, fades during
// its last fadeLenght seconds, then goes back to its attack (or, once the attack is gone, only
// deactivates).
class LavaArea : public ks::Behaviour {
public:
    std::vector<ks::Ref<ks::DamageOnTouch>> listDamageOnTouch;
    // Skeletal pools, played idle then fade; sprite pools fade their alpha over fadeSeconds.
    std::vector<std::shared_ptr<ks::SkeletonAnimation>> listAnimations;
    std::vector<ks::Ref<ks::SpriteRenderer>> listSprites;
    std::string animationIdle = "idle";
    std::string animationFade = "fade";
    float fadeSeconds = 1.0f;
    float lifeTime = 3.0f;
    float counterLifeTime = 0.0f;
    float fadeLenght = 0.0f;
    bool isInit = false;
    bool isFaded = false;

    // The template of a pool: a burning trigger under a lava sprite.
    static void BuildTemplate(ks::GameObject& root);

    // Belongs to `owner` (a behaviour that is a LavaOwner): takes its damage and sets up the look.
    void InitData(ks::Behaviour* owner);
    // Back to the owner's pool (when it still exists) and inactive.
    void DeActionObject();

    void OnEnable() override;
    void Update() override;

private:
    LavaOwner* Owner() const;
    void SetUp();

    ks::Ref<ks::Behaviour> actionShootBullet;
};

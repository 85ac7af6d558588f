#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class Image;
class OpacityGroup;
}  // namespace ks
class NumberBySprite;

// The stat change shown after equipping an item: an arrow up or down with the change, the stat's
// icon and the new total, at full opacity for half a second, then fading out. Runs on real time, so
// it shows the same over a paused game. A new change restarts it at full opacity.
class ShowValueChangeController : public ks::Behaviour {
public:
    ks::Ref<NumberBySprite> numberBySpriteDecrease;
    ks::Ref<NumberBySprite> numberBySpriteIncrease;
    ks::Ref<NumberBySprite> numberBySpriteTotal;
    // Icon of each stat, by item type index.
    std::vector<std::string> indexItemTypeSpriteIncrease;
    std::vector<std::string> indexItemTypeSpriteTotal;
    std::string sprDecrease;
    std::string sprIncrease;
    ks::Ref<ks::Image> imgArrow;
    ks::Ref<ks::Image> imgValueIncrease;
    ks::Ref<ks::Image> imgValueTotal;
    ks::Ref<ks::OpacityGroup> canvasGroup;
    ks::RoutineId coShowUp = 0;
    float timeWait = 0.5f;

    void ShowUpValue(bool isIncrease, int indexItemType, int value, int total, bool isPercent);

    void OnDisable() override { coShowUp = 0; }

private:
    ks::Routine I_ShowUp();
};

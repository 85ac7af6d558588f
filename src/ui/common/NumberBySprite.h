#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class GameObject;
}

// A number drawn with digit sprites: every place of listNumber but the last is a digit image from
// the left, the last is the percent sign. A number with more digits than places shows its leading
// digits.
class NumberBySprite : public ks::Behaviour {
public:
    // Sprites of the digits 0 to 9, by digit.
    std::vector<std::string> listSpriteNumber;
    // The digit places (images), then the percent sign.
    std::vector<ks::Ref<ks::GameObject>> listNumber;

    // Shows a non-negative number (a negative one shows as 0), with the percent sign when asked.
    void ShowNumber(int number, bool isPercent);

    // The game's digit sprites ("digits/digit_0" ... "digits/digit_9").
    static std::vector<std::string> GetDigitSprites();
};

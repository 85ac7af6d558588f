/*
 * Spells a number out over a row of prepared images by indexing its decimal text from the left,
 * and hides the places that the number does not fill.
 */
#include "ui/common/NumberBySprite.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

std::vector<std::string> NumberBySprite::GetDigitSprites() {
    std::vector<std::string> sprites;
    for (int d = 0; d < 10; ++d) sprites.push_back("digits/digit_" + std::to_string(d));
    return sprites;
}

void NumberBySprite::ShowNumber(int number, bool isPercent) {
    if (listNumber.empty()) return;
    const std::string text = std::to_string(number < 0 ? 0 : number);
    // Five entries give four digit places. The empty check above keeps this unsigned subtraction
    // from wrapping.
    const size_t places = listNumber.size() - 1;
    for (size_t i = 0; i < places; ++i) {
        ks::GameObject* place = listNumber[i].Get();
        if (!place) continue;
        // With four places, 57 fills two and hides two, while 12345 shows 1234.
        const bool shown = i < text.size();
        place->SetActive(shown);
        if (!shown) continue;
        const size_t digit = static_cast<size_t>(text[i] - '0');
        if (auto* image = place->GetComponent<ks::Image>(); image && digit < listSpriteNumber.size()) {
            image->SetSprite(listSpriteNumber[digit]);
            image->SetNativeSize();
        }
    }
    if (ks::GameObject* percent = listNumber.back().Get()) percent->SetActive(isPercent);
}

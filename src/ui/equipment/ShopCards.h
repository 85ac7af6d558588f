#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

class CashElement;
class GemElement;
namespace ks {
class GameObject;
class Text;
class Transform;
}  // namespace ks

// The pack cards the tab and the small shop share: a dark card that takes the tap, its icon, its
// amount and a price plate.
class ShopCards {
public:
    static constexpr ks::Color kInk = ks::Color::FromBytes(255, 244, 214);
    static constexpr ks::Color kPanelInk = ks::Color::FromBytes(92, 58, 30);

    // A gem pack card of `size` under `parent`: icon, amount, store price, best-deal ribbon.
    static GemElement* MakeGemCard(ks::Transform& parent, ks::Vec2 size);
    // A cash pack card of `size`: icon, amount and its price in gems.
    static CashElement* MakeCashCard(ks::Transform& parent, ks::Vec2 size);
    // A bold label in the cream ink, placed at `at`.
    static ks::Text* Label(ks::GameObject& parent, const std::string& name, const std::string& text,
                           float size, ks::Vec2 box, ks::Vec2 at, ks::Color color = kInk);
    // An icon kept in proportion, placed at `at`.
    static void Icon(ks::GameObject& parent, const std::string& name, const std::string& sprite, ks::Vec2 box,
                     ks::Vec2 at);
};

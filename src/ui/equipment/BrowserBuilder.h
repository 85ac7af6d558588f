#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

class EquipmentBrowser;
namespace ks {
class GameObject;
class Text;
}  // namespace ks

// Builds the equipment browser's look in code, for the upgrade tab and the upgrade popup alike.
namespace BrowserBuilder {

// A bold label placed in its parent.
ks::Text* Label(ks::GameObject& parent, const std::string& name, const std::string& text, float size,
                ks::Vec2 box, ks::Vec2 at, ks::Color color = ks::Color::FromBytes(255, 244, 214));
// The browser on `parent` (1080 wide, `height` tall, centred): preview, slots, buttons, tabs, rows.
EquipmentBrowser* Build(ks::GameObject& parent, float height);

}  // namespace BrowserBuilder

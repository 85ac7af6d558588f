/*
 * Thin inline helpers over UiFactory for the reward templates: each creates a widget under the
 * given parent, puts it in place through LayerCanvasFactory::Place and returns it for further
 * wiring. IconButton is made of the smaller helpers, and Panel returns the frame to which a screen
 * adds its own children. They keep no state, so templates may call them in whatever order they
 * want the children created.
 */
#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vec2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/layers/LayerCanvasFactory.h"

// The few widget shapes the reward screens are built from.
namespace RewardsWidgets {

inline const ks::Color kInk = ks::Color::FromBytes(255, 244, 214);
inline const ks::Color kBody = ks::Color::FromBytes(60, 46, 34);

inline ks::Text* Label(ks::GameObject& parent, const std::string& name, const std::string& text, float size,
                       ks::Vec2 box, ks::Vec2 at, ks::Color color = kInk) {
    ks::Text* t = ks::UiFactory::CreateText(parent, name, text, size, box);
    t->color = color;
    t->bold = true;
    LayerCanvasFactory::Place(t->gameObject(), at);
    return t;
}

inline ks::Image* Picture(ks::GameObject& parent, const std::string& name, const std::string& sprite,
                          ks::Vec2 box, ks::Vec2 at) {
    ks::Image* image = ks::UiFactory::CreateImage(parent, name, sprite, box);
    image->preserveAspect = true;
    // Pictures are decoration and let taps through. A caller that wants one tappable has to turn
    // this back on, as the lobby's wheel button does.
    image->raycastTarget = false;
    LayerCanvasFactory::Place(image->gameObject(), at);
    return image;
}

inline ks::Button* Button(ks::GameObject& parent, const std::string& name, const std::string& sprite,
                          const std::string& caption, ks::Vec2 box, ks::Vec2 at) {
    ks::Button* button = ks::UiFactory::CreateButton(parent, name, sprite, caption, box);
    LayerCanvasFactory::Place(button->gameObject(), at);
    return button;
}

// A button with an icon on its left and a caption beside it.
inline ks::Button* IconButton(ks::GameObject& parent, const std::string& name, const std::string& sprite,
                              const std::string& icon, const std::string& caption, ks::Vec2 box,
                              ks::Vec2 at) {
    ks::Button* button = Button(parent, name, sprite, "", box, at);
    // The icon is a square 40 less than the button's height, and the caption's box starts where
    // the icon ends. For a 560 by 160 button the icon is 120 wide at x -190, and the caption is
    // 400 wide at x 70, so they meet at x -130. The box has to be wider than it is tall.
    Picture(button->gameObject(), "Icon", icon, {box.y - 40, box.y - 40}, {-box.x / 2 + box.y / 2 + 10, 0});
    Label(button->gameObject(), "Caption", caption, 50, {box.x - box.y, box.y - 20}, {box.y / 2 - 10, 0});
    return button;
}

// A framed popup panel with a header title; returns the panel.
inline ks::GameObject* Panel(ks::GameObject& content, const std::string& title, ks::Vec2 size) {
    ks::GameObject* panel =
        &ks::UiFactory::CreateImage(content, "Panel", "ui/popup_frame", size)->gameObject();
    ks::GameObject* header =
        &ks::UiFactory::CreateImage(*panel, "Header", "ui/popup_header", {size.x - 60, 130})->gameObject();
    LayerCanvasFactory::Place(*header, {0, size.y / 2 - 70});
    Label(*header, "Title", title, 62, {size.x - 200, 110}, {0, 0});
    return panel;
}

}  // namespace RewardsWidgets

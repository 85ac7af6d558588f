#pragma once
#include "platform/sdl/WindowEvent.h"

namespace ks {

class InputSystem;

// Hands the window's events to the input system: pointer down, move and up (already in the logical
// screen's pixels, mouse and touch alike), the back key (Escape or a phone's back button), focus lost
// and gained, and quit.
class SdlInputTranslator {
public:
    explicit SdlInputTranslator(InputSystem& input) : input_(input) {}

    // Pushes one window event as raw input for the next frame.
    void Forward(const WindowEvent& event);

private:
    InputSystem& input_;
    bool buttonDown_ = false;
};

}  // namespace ks

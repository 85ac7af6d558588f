/*
 * Turns translated window events into raw input pushes, remembering whether the pointer's button
 * is down so that a release the window never reported can still be made up from a later move.
 */
#include "platform/sdl/SdlInputTranslator.h"

#include "platform/input/InputSystem.h"

namespace ks {

void SdlInputTranslator::Forward(const WindowEvent& e) {
    using K = WindowEvent::Kind;
    switch (e.kind) {
        case K::PointerDown:
            buttonDown_ = true;
            input_.PushPointerDown(e.position);
            break;
        case K::PointerMove:
            // The move goes first, so a made-up release follows the position it happens at.
            input_.PushPointerMove(e.position);
            // A button let go outside the window sends no release; the next move shows it is up.
            if (buttonDown_ && !e.pressed) {
                buttonDown_ = false;
                input_.PushPointerUp(e.position);
            }
            break;
        case K::PointerUp:
            // With the flag cleared, the next unpressed move does not push another release.
            buttonDown_ = false;
            input_.PushPointerUp(e.position);
            break;
        case K::Back:
            input_.PushBack();
            break;
        case K::FocusLost:
            input_.PushFocus(false);
            break;
        case K::FocusGained:
            input_.PushFocus(true);
            break;
        case K::Quit:
            input_.PushQuit();
            break;
    }
}

}  // namespace ks

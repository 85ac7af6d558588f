#pragma once
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class Camera;
class WorldText;
}  // namespace ks

// A line at the top of the game-play view that appears once any of the player's progress could not
// be saved this run (ProfileSave::IsSaveFailed), and stays: the player must not believe a lost win
// or a lost first-play set-up is kept. Stands in until the popup layer can carry the message.
class SaveFailureNotice : public ks::Behaviour {
public:
    static constexpr std::string_view kMessage = "Progress not saved:\nthe game cannot write its data folder";

    // The text it shows; created hidden by Create.
    ks::Ref<ks::WorldText> label;

    // Adds the notice under the camera's object, near the top of its view.
    static SaveFailureNotice* Create(ks::Camera& camera);

    // Whether the message is on screen.
    bool IsShown() const;

    void Update() override;
};

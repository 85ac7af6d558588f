#pragma once
#include <filesystem>

#include "platform/core/Behaviour.h"
#include "platform/core/EventBus.h"

namespace ks {
class Engine;
class Scene;
}  // namespace ks

// Hears the sounds a scene asks for (SoundRequest on the event bus) and plays them through the
// audio assistant, the one player of sounds: a game sound name ("GUN_AK47") plays one of its clips,
// any other name is taken as a clip itself ("sfx/ui_touch"). Requests to stop are not followed:
// every clip is a short one-shot.
class SoundRequestPlayer : public ks::Behaviour {
public:
    // The template of a scene's listener.
    static constexpr const char* kTemplate = "SoundRequestPlayer";

    // Registers the listener's template. Where no assistant runs yet (a scene started on its own),
    // the listener's object gets one with the sound table of `audioFolder`.
    static void Register(ks::Engine& engine, const std::filesystem::path& audioFolder);

    // Adds a listener to `scene`, with an assistant of its own when none runs yet.
    static SoundRequestPlayer* Create(ks::Scene& scene, const std::filesystem::path& audioFolder);

    void OnEnable() override;
    void OnDisable() override;

private:
    ks::EventBus::ListenerId listener_ = 0;
};

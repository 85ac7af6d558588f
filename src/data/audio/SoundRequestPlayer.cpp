/*
 * Turns sound requests on the engine's event bus into shots of the audio assistant, listening only
 * while the component is enabled. Both ways of making the listener first see that a live assistant
 * exists.
 */
#include "data/audio/SoundRequestPlayer.h"

#include "data/audio/AudioAssistant.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/framework/FrameworkEvents.h"

namespace {

void AddAssistantIfNone(ks::GameObject& object, const std::filesystem::path& audioFolder) {
    // An instance that is no longer alive counts as none, so a new assistant is added in its
    // place.
    if (AudioAssistant::instance && AudioAssistant::instance->IsAlive()) return;
    object.AddComponent<AudioAssistant>()->audioFolder = audioFolder;
}

}  // namespace

SoundRequestPlayer* SoundRequestPlayer::Create(ks::Scene& scene, const std::filesystem::path& audioFolder) {
    ks::GameObject* object = scene.CreateObject(kTemplate);
    AddAssistantIfNone(*object, audioFolder);
    return object->AddComponent<SoundRequestPlayer>();
}

void SoundRequestPlayer::Register(ks::Engine& engine, const std::filesystem::path& audioFolder) {
    engine.templates().Register(kTemplate, [audioFolder](ks::GameObject& root) {
        AddAssistantIfNone(root, audioFolder);
        root.AddComponent<SoundRequestPlayer>();
    });
}

void SoundRequestPlayer::OnEnable() {
    // The id is kept because OnDisable needs it to unregister this handler.
    listener_ = engine().events().Register<ks::SoundRequest>([](const ks::SoundRequest& request) {
        if (!request.stop) AudioAssistant::ShotName(request.name);
    });
}

void SoundRequestPlayer::OnDisable() {
    engine().events().Unregister<ks::SoundRequest>(listener_);
    listener_ = 0;
}

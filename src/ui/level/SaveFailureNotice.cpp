/*
 * Puts a hidden text under the camera's object and shows it once saving has failed. Create builds
 * the text and the component that watches it; Update polls ProfileSave until the text is enabled,
 * and nothing here hides it again.
 */
#include "ui/level/SaveFailureNotice.h"

#include <string>

#include "data/profile/ProfileSave.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldText.h"

SaveFailureNotice* SaveFailureNotice::Create(ks::Camera& camera) {
    ks::GameObject& cameraObject = camera.gameObject();
    ks::GameObject* object =
        cameraObject.scene().CreateObject("SaveFailureNotice", &cameraObject.transform());
    // Just below the top edge of the view, whatever the camera's size.
    object->transform().SetLocalPosition({0.0f, camera.orthographicSize * 0.85f});
    auto* text = object->AddComponent<ks::WorldText>();
    text->text = std::string(kMessage);
    text->fontSize = 0.4f;
    text->bold = true;
    text->color = ks::Color::FromBytes(255, 90, 70);
    // The text component alone is disabled, not its object, which also carries the notice whose
    // Update turns the text on.
    text->SetEnabled(false);
    auto* notice = object->AddComponent<SaveFailureNotice>();
    notice->label = text;
    return notice;
}

bool SaveFailureNotice::IsShown() const {
    const ks::WorldText* text = label.Get();
    return text && text->enabled();
}

void SaveFailureNotice::Update() {
    ks::WorldText* text = label.Get();
    if (!text || text->enabled() || !ProfileSave::IsSaveFailed()) return;
    text->SetEnabled(true);
}

#include "ui/layers/UICanvasController.h"

#include <array>
#include <string>

#include "platform/core/Log.h"

UICanvasController* UICanvasController::Instance = nullptr;

namespace {

constexpr std::array<std::string_view, 18> kKeyNames = {
    "CANVAS_LOBBY",     "POPUP",        "INGAME",           "FUSE",
    "ITEM_INFORMATION", "SPINNING",     "CHOOSE_CHARACTER", "END_GAME",
    "OPEN_CHEST",       "PAUSE_MENU",   "REVIVE",           "BOOSTER",
    "TUTORIAL",         "MINI_SHOP",    "NEW_CRATE_POPUP",  "TASK_ONLINE_POPUP",
    "IAP_POPUP",        "UPGRADE_POPUP"};

}  // namespace

std::string_view UICanvasController::GetKeyName(UICanvasKey key) {
    const int k = static_cast<int>(key);
    if (k < 0 || k >= static_cast<int>(kKeyNames.size())) return "NONE";
    return kKeyNames[static_cast<size_t>(k)];
}

void UICanvasController::ShowLayer(UICanvasKey key) {
    shownLayers.push_back(key);
    ks::Log::Info("layer: show " + std::string(GetKeyName(key)));
}

void UICanvasController::Awake() {
    Instance = this;
}

void UICanvasController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

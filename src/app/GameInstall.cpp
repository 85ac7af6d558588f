#include "app/GameInstall.h"

#include <memory>
#include <string_view>

#include "app/App.h"
#include "app/PlatformInstall.h"
#include "app/StateHash.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/demo/WorldDemoScene.h"
#include "app/demo/framework/FrameworkDemo.h"
#include "app/demo/gallery/UIGallery.h"
#include "app/scenes/GamePlayScene.h"
#include "app/scenes/LayersDemoScene.h"
#include "data/audio/AudioAssistant.h"
#include "monetization/AnalyticHelper.h"
#include "platform/services/LocalAnalyticsService.h"
#include "ui/layers/UICanvasController.h"

namespace ks {

void InstallGame(App& app) {
    InstallPlatform(app);
    // Analytics go to the local stand-in: one JSON line an event in the data folder.
    auto analytics = std::make_shared<LocalAnalyticsService>(app.dataDir() + "/analytics.jsonl");
    AnalyticHelper::SetSink([analytics](std::string_view name) { analytics->LogEvent(name); });
    RegisterWorldDemoScene(app.engine());
    RegisterFrameworkDemoScene(app.engine());
    RegisterUIGalleryScene(app.engine());
    RegisterGamePlayScene(app.engine());
    RegisterLayersDemoScene(app.engine());
    if (app.options().level) SetGamePlayStartLevel(*app.options().level);
    app.AddReportFiller([&app](nlohmann::json& report) {
        if (app.engine().activeSceneName() != "GamePlay") return;
        const nlohmann::json level = GetGamePlayReport();
        for (auto& [key, value] : level.items()) report[key] = value;
    });
    app.AddStateProvider("gameplay", [] { return GetGamePlayReport(); });
    // The three layer stacks of the scene's interface, as key names.
    app.AddStateProvider("layers", [] {
        return UICanvasController::Instance ? UICanvasController::Instance->DumpStacks()
                                            : nlohmann::json::object();
    });
    app.AddStateProvider("audio", [] {
        const AudioAssistant* audio = AudioAssistant::instance;
        if (!audio) return nlohmann::json::object();
        return nlohmann::json{{"music_muted", audio->mute}, {"sfx_muted", audio->sfx_mode}};
    });
    // A replay of a record must end with the hash its recorded run ended with.
    app.AddReportFiller([&app](nlohmann::json& report) { report["state_hash"] = HashState(app.engine()); });
    InstallAutoplay(app);
    App::SetFirstScene("GamePlay");
}

}  // namespace ks

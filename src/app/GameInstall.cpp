#include "app/GameInstall.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>

#include "app/App.h"
#include "app/ExpectedLoadout.h"
#include "app/PlatformInstall.h"
#include "app/StateHash.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/demo/WorldDemoScene.h"
#include "app/demo/framework/FrameworkDemo.h"
#include "app/demo/gallery/UIGallery.h"
#include "app/scenes/GamePlayScene.h"
#include "app/scenes/LayersDemoScene.h"
#include "app/scenes/LobbyScenes.h"
#include "app/scenes/ServicesDemoScene.h"
#include "data/audio/AudioAssistant.h"
#include "data/profile/DataManager.h"
#include "data/profile/ProfileReport.h"
#include "data/timers/ProfileClock.h"
#include "platform/core/WallClock.h"
#include "platform/input/ScriptNumbers.h"
#include "ui/layers/UICanvasController.h"

namespace ks {
namespace {

bool CheckSeconds(const std::vector<std::string>& args, std::string& error) {
    double v = 0;
    if (ScriptRunner::ParseNumber(args[0], v) && v >= 0 && v <= 1e9) return true;
    error = QuoteForMessage(args[0]) + " is not a number of seconds from 0 to 1000000000";
    return false;
}

// "clock-forward SECONDS": the wall clock the game reads runs this much ahead from now on, so a
// tour can cross an hour or a day. The game sees the new time at once (the timers' last-seen mark).
// The moved clock belongs to this run: when the App ends the system clock is back.
void InstallClockForward(App& app) {
    auto offsetMillis = std::make_shared<int64_t>(0);
    auto moved = std::make_shared<bool>(false);
    app.AddEndHook([moved] {
        if (*moved) WallClock::SetSource({});
    });
    app.script().RegisterCommand(
        "clock-forward",
        {1, 1, "clock-forward SECONDS",
         [offsetMillis, moved](ScriptRunner::Step& s) {
             double seconds = 0;
             ScriptRunner::ParseNumber(s.line.args[0], seconds);
             *offsetMillis += static_cast<int64_t>(seconds * 1000.0);
             *moved = true;
             WallClock::SetSource([offsetMillis] {
                 using namespace std::chrono;
                 return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() +
                        *offsetMillis;
             });
             ProfileClock::Now();
             return ScriptRunner::Status::Done;
         }},
        CheckSeconds);
}

}  // namespace

void InstallGame(App& app) {
    InstallPlatform(app);
    // The map to play is known before the game-play scene registers its levels.
    if (!app.options().mapPath.empty()) SetGamePlayMapFile(app.options().mapPath);
    RegisterWorldDemoScene(app.engine());
    RegisterFrameworkDemoScene(app.engine());
    RegisterUIGalleryScene(app.engine());
    RegisterGamePlayScene(app.engine());
    RegisterServicesDemoScene(app.engine());
    RegisterLayersDemoScene(app.engine());
    RegisterLobbyScenes(app.engine());
    if (app.options().level) SetGamePlayStartLevel(*app.options().level);
    ExpectedLoadout::SetEnabled(app.options().expectedLoadout);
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
    app.AddStateProvider("profile", [] { return DescribeProfile(DataManager::instance); });
    InstallClockForward(app);
    // A replay of a record must end with the hash its recorded run ended with.
    app.AddReportFiller([&app](nlohmann::json& report) { report["state_hash"] = HashState(app.engine()); });
    InstallAutoplay(app);
    App::SetFirstScene("Start");
}

}  // namespace ks

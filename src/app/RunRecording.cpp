/*
 * Ties one run to its input record, for playing back and for recording. LoadReplay goes first,
 * because it rewrites the options the run is built from and sets the replay that Attach and
 * GetStep use; Save goes last and writes what the recorder gathered. The class owns both objects
 * and gives the input system raw pointers, so it must live as long as these are in use.
 */
#include "app/RunRecording.h"

#include "platform/input/InputSystem.h"

#ifndef KS_BUILD_VERSION
#define KS_BUILD_VERSION "unversioned"
#endif

namespace ks {

const std::string& GetBuildVersion() {
    static const std::string version = KS_BUILD_VERSION;
    return version;
}

// The options are changed only after the last check has passed, so a refused record leaves them as
// they were.
bool RunRecording::LoadReplay(AppOptions& options, std::string& error) {
    if (options.replayPath.empty()) return true;
    InputReplay replay{InputRecord{}};
    if (!InputReplay::Load(options.replayPath, GetBuildVersion(), replay, error)) return false;
    const InputRecord& record = replay.record();
    const nlohmann::json& o = record.options;
    const auto scene = o.find("scene");
    const auto level = o.find("level");
    if (scene == o.end() || !scene->is_string()) {
        error = options.replayPath + ": \"options.scene\" must be a text";
        return false;
    }
    // The unsigned test refuses -1 and 2.5, and the bound keeps the later conversion to int in
    // range. A missing level is accepted and clears the option.
    if (level != o.end() && !(level->is_number_unsigned() && level->get<uint64_t>() <= 1000000)) {
        error = options.replayPath + ": \"options.level\" must be a level number";
        return false;
    }
    const auto map = o.find("map");
    if (map != o.end() && !(map->is_string() && !map->get<std::string>().empty())) {
        error = options.replayPath + ": \"options.map\" must be the path of a map file";
        return false;
    }
    options.headless = true;
    options.mapPath = map == o.end() ? std::string() : map->get<std::string>();
    options.seed = record.seed;
    options.scene = scene->get<std::string>();
    options.level = level == o.end() ? std::nullopt : std::optional<int>(level->get<int>());
    const auto loadout = o.find("loadout");
    options.expectedLoadout = loadout != o.end() && *loadout == "expected";
    // The bot's taps are in the record; a bot now would tap a second time.
    options.autoplay = false;
    if (!options.frames && !options.maxSeconds) options.frames = record.frames;
    replay_ = std::make_unique<InputReplay>(std::move(replay));
    return true;
}

void RunRecording::Attach(InputSystem& input, const AppOptions& options, const std::string& scene) {
    if (replay_) input.SetReplay(replay_.get());
    if (options.recordPath.empty()) return;
    // The header is filled from the options as they stand now, so after LoadReplay a new record
    // carries the replayed seed.
    InputRecord header;
    header.buildVersion = GetBuildVersion();
    header.seed = options.seed;
    header.options = {{"scene", scene}, {"autoplay", options.autoplay}};
    // Optional keys are written only when set, and LoadReplay reads a missing one as unset. Both
    // places must keep the same key names.
    if (options.level) header.options["level"] = *options.level;
    if (options.expectedLoadout) header.options["loadout"] = "expected";
    if (!options.mapPath.empty()) header.options["map"] = options.mapPath;
    recorder_ = std::make_unique<InputRecorder>(std::move(header));
    recordPath_ = options.recordPath;
    input.SetRecorder(recorder_.get());
}

float RunRecording::GetStep(int64_t frame, float fallback) const {
    return replay_ ? replay_->GetStep(frame, fallback) : fallback;
}

bool RunRecording::Save(std::string& error) const {
    if (!recorder_) return true;
    return recorder_->record().Save(recordPath_, error);
}

}  // namespace ks

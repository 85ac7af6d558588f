#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplay.h"

namespace ks {

class InputSystem;

// The version a record carries; a record plays back only on the build that made it.
const std::string& GetBuildVersion();

// --record and --replay for one run: the replay's seed and options replace the command line's, the
// input system is fed from the record or records into a new one, and the record is written at the end.
class RunRecording {
public:
    // With --replay, reads the record and makes the options match the recorded run (headless, its
    // seed, scene and level, no bot; as many frames as it had unless --frames or --max-seconds say
    // otherwise). False with a message for a bad record or one from another build.
    bool LoadReplay(AppOptions& options, std::string& error);
    // Hooks the replay and (with --record) a new recorder into the input system. `scene` is the
    // scene the run starts in.
    void Attach(InputSystem& input, const AppOptions& options, const std::string& scene);
    // The length of frame `frame` for a headless run: the recorded one during a replay.
    float GetStep(int64_t frame, float fallback) const;
    // Writes the record asked for by --record (nothing to do without it). False with a message.
    bool Save(std::string& error) const;

private:
    std::unique_ptr<InputReplay> replay_;
    std::unique_ptr<InputRecorder> recorder_;
    std::string recordPath_;
};

}  // namespace ks

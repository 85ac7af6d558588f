#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/input/RawInputEvent.h"

namespace ks {

// One raw input event and the frame (engine frame count when it was handled) it belongs to.
struct RecordedInput {
    int64_t frame = 0;
    RawInputEvent event;
};

// A run of frames of the same length: `count` frames of `seconds` each.
struct RecordedStep {
    float seconds = 0.0f;
    int64_t count = 0;
};

// Everything needed to play a run again: the build that made it, the seed, the options that shaped
// it, the length of every frame and every input event with its frame. Stored as a small JSON file.
struct InputRecord {
    // Bumped whenever the file layout changes.
    static constexpr int kFormat = 1;

    std::string buildVersion;
    uint64_t seed = 0;
    // What else shaped the run, named by the application (scene, level, ...).
    nlohmann::json options = nlohmann::json::object();
    // Frames simulated in the recorded run.
    int64_t frames = 0;
    std::vector<RecordedStep> steps;
    std::vector<RecordedInput> events;

    // Appends one frame's length, joining it to the last run when it is the same.
    void AddStep(float seconds);
    // The length of frame `frame` (from 0); `fallback` past the recorded frames.
    float GetStep(int64_t frame, float fallback) const;

    nlohmann::json ToJson() const;
    // Reads a record; false with a message naming the field on anything malformed.
    static bool FromJson(const nlohmann::json& j, InputRecord& out, std::string& error);
    // File forms of the two above; the messages name the file.
    bool Save(const std::string& path, std::string& error) const;
    static bool Load(const std::string& path, InputRecord& out, std::string& error);
};

}  // namespace ks

#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/InputRecord.h"

namespace ks {

// Plays a record's input back: the input system takes each frame's events from here instead of
// from the device and scripts. Give it to InputSystem::SetReplay.
class InputReplay {
public:
    explicit InputReplay(InputRecord record) : record_(std::move(record)) {}

    // Reads a record made by the build `buildVersion`. False with a message for a file that cannot be
    // read, is malformed, or was made by another build (its frames would not play the same).
    static bool Load(const std::string& path, const std::string& buildVersion, InputReplay& out,
                     std::string& error);

    // Moves the events of frame `frame` to the end of `out`. Frames are asked for in rising order;
    // events of frames already passed are skipped.
    void TakeFrame(int64_t frame, std::vector<RawInputEvent>& out);
    // The length the recorded run gave frame `frame`; `fallback` past its end.
    float GetStep(int64_t frame, float fallback) const { return record_.GetStep(frame, fallback); }
    // True once every recorded frame has been played.
    bool IsFinished(int64_t frame) const { return frame >= record_.frames; }

    const InputRecord& record() const { return record_; }

private:
    InputRecord record_;
    size_t next_ = 0;
};

}  // namespace ks

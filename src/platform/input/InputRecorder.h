#pragma once
#include <cstdint>
#include <vector>

#include "platform/input/InputRecord.h"

namespace ks {

// Keeps every input event the input system handles, with its frame, and the length of every frame,
// so that the run can be played again from the record alone. Give it to InputSystem::SetRecorder.
class InputRecorder {
public:
    // `record` carries the build version, seed and options; frames and events are added here.
    explicit InputRecorder(InputRecord record) : record_(std::move(record)) {}

    // One frame as the input system saw it: its number, its length and the events handled in it.
    void NoteFrame(int64_t frame, float seconds, const std::vector<RawInputEvent>& events);

    // The record so far (frames counts the frames noted).
    const InputRecord& record() const { return record_; }

private:
    InputRecord record_;
};

}  // namespace ks

/*
 * Folds each frame the input system reports into the record: its length, its number and its
 * events.
 */
#include "platform/input/InputRecorder.h"

namespace ks {

void InputRecorder::NoteFrame(int64_t frame, float seconds, const std::vector<RawInputEvent>& events) {
    record_.AddStep(seconds);
    record_.frames = frame + 1;
    for (const RawInputEvent& e : events) record_.events.push_back({frame, e});
}

}  // namespace ks

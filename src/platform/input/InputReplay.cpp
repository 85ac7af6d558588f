/*
 * Opens a record for playback and hands out its events frame by frame through a cursor that only
 * moves forward.
 */
#include "platform/input/InputReplay.h"

namespace ks {

bool InputReplay::Load(const std::string& path, const std::string& buildVersion, InputReplay& out,
                       std::string& error) {
    InputRecord record;
    if (!InputRecord::Load(path, record, error)) return false;
    if (record.buildVersion != buildVersion) {
        error = path + " was recorded by build " + record.buildVersion + ", this is build " + buildVersion +
                "; a record plays back only on the build that made it";
        return false;
    }
    out = InputReplay(std::move(record));
    return true;
}

// Both loops stop at the first event of a later frame, so the events must be stored in rising
// frame order.
void InputReplay::TakeFrame(int64_t frame, std::vector<RawInputEvent>& out) {
    const std::vector<RecordedInput>& events = record_.events;
    while (next_ < events.size() && events[next_].frame < frame) ++next_;
    while (next_ < events.size() && events[next_].frame == frame) out.push_back(events[next_++].event);
}

}  // namespace ks

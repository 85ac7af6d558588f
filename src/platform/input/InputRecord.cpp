/*
 * Keeps a recorded session as runs of equal frame times plus input events stamped with their
 * frame, and moves it to and from JSON. Save writes what ToJson builds; Load parses the text and
 * leaves the checking to FromJson, which goes field by field through the Read helpers. The first
 * problem stops the reading and leaves a message naming its place, such as events[3]. Use a loaded
 * record only when the result is true, since a late failure leaves it partly filled.
 */
#include "platform/input/InputRecord.h"

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace ks {
namespace {

using Kind = RawInputEvent::Kind;

// Serves both writing and reading. The names are part of the file format, so changing one makes
// existing records unreadable; the message in ReadEvent repeats the list and has to follow it.
constexpr std::array<std::pair<Kind, const char*>, 6> kKindNames{{{Kind::PointerDown, "down"},
                                                                  {Kind::PointerMove, "move"},
                                                                  {Kind::PointerUp, "up"},
                                                                  {Kind::Back, "back"},
                                                                  {Kind::Focus, "focus"},
                                                                  {Kind::Quit, "quit"}}};

const char* NameOf(Kind kind) {
    for (const auto& [k, name] : kKindNames)
        if (k == kind) return name;
    // Reached only for a kind that the table lacks.
    return "move";
}

// Leaves `out` untouched when the name is unknown.
bool KindFromName(const std::string& name, Kind& out) {
    for (const auto& [k, n] : kKindNames)
        if (name == n) {
            out = k;
            return true;
        }
    return false;
}

bool IsPointer(Kind kind) {
    return kind == Kind::PointerDown || kind == Kind::PointerMove || kind == Kind::PointerUp;
}

// Reads a finite number field; false with a message otherwise.
bool ReadNumber(const nlohmann::json& j, const char* key, const std::string& where, double& out,
                std::string& error) {
    const auto it = j.find(key);
    // The order matters: the iterator is tested before use and the type before conversion. The
    // finite test is for values built in memory, as JSON text has no NaN or infinity.
    if (it == j.end() || !it->is_number() || !std::isfinite(it->get<double>())) {
        error = where + ": \"" + key + "\" must be a number";
        return false;
    }
    out = it->get<double>();
    return true;
}

bool ReadCount(const nlohmann::json& j, const char* key, const std::string& where, int64_t& out,
               std::string& error) {
    const auto it = j.find(key);
    // A number written as 3.0 is refused too, because the parser stores it as floating point.
    if (it == j.end() || !it->is_number_integer() || it->get<int64_t>() < 0) {
        error = where + ": \"" + key + "\" must be a whole number, 0 or more";
        return false;
    }
    out = it->get<int64_t>();
    return true;
}

bool ReadEvent(const nlohmann::json& j, const std::string& where, int64_t lastFrame, RecordedInput& out,
               std::string& error) {
    if (!j.is_object()) {
        error = where + ": an event must be an object";
        return false;
    }
    if (!ReadCount(j, "frame", where, out.frame, error)) return false;
    // Equal frames pass, since one frame may hold several events: 4, 4, 7 is accepted and 4, 3 is
    // not.
    if (out.frame < lastFrame) {
        error = where + ": events must be in frame order";
        return false;
    }
    const auto kind = j.find("kind");
    if (kind == j.end() || !kind->is_string() || !KindFromName(kind->get<std::string>(), out.event.kind)) {
        error = where + ": \"kind\" must be one of down, move, up, back, focus, quit";
        return false;
    }
    // Other kinds carry no coordinates and keep the default position; ToJson writes them by the
    // same rule.
    if (IsPointer(out.event.kind)) {
        double x = 0, y = 0;
        if (!ReadNumber(j, "x", where, x, error) || !ReadNumber(j, "y", where, y, error)) return false;
        out.event.position = {static_cast<float>(x), static_cast<float>(y)};
    }
    if (out.event.kind == Kind::Focus) {
        const auto focused = j.find("focused");
        if (focused == j.end() || !focused->is_boolean()) {
            error = where + ": \"focused\" must be true or false";
            return false;
        }
        out.event.focused = focused->get<bool>();
    }
    return true;
}

}  // namespace

void InputRecord::AddStep(float seconds) {
    // Equal neighbours share one entry: 0.02, 0.02, 0.03 becomes 0.02 twice and 0.03 once. The
    // comparison is exact, so merging never alters a recorded time.
    if (!steps.empty() && steps.back().seconds == seconds) {
        ++steps.back().count;
        return;
    }
    steps.push_back({seconds, 1});
}

float InputRecord::GetStep(int64_t frame, float fallback) const {
    // Walks the runs, making `frame` relative to each in turn. With counts 3 and 2, frame 4 leaves
    // 1 after the first run and falls in the second, while frame 5 is past the end and gets the
    // fallback. A negative frame gets the first run's time.
    for (const RecordedStep& s : steps) {
        if (frame < s.count) return s.seconds;
        frame -= s.count;
    }
    return fallback;
}

nlohmann::json InputRecord::ToJson() const {
    nlohmann::json stepList = nlohmann::json::array();
    for (const RecordedStep& s : steps) stepList.push_back({{"seconds", s.seconds}, {"count", s.count}});
    nlohmann::json eventList = nlohmann::json::array();
    for (const RecordedInput& r : events) {
        nlohmann::json e = {{"frame", r.frame}, {"kind", NameOf(r.event.kind)}};
        if (IsPointer(r.event.kind)) {
            e["x"] = r.event.position.x;
            e["y"] = r.event.position.y;
        }
        if (r.event.kind == Kind::Focus) e["focused"] = r.event.focused;
        eventList.push_back(std::move(e));
    }
    return {{"format", kFormat},  {"build_version", buildVersion},
            {"seed", seed},       {"options", options},
            {"frames", frames},   {"steps", stepList},
            {"events", eventList}};
}

bool InputRecord::FromJson(const nlohmann::json& j, InputRecord& out, std::string& error) {
    if (!j.is_object()) {
        error = "a record must be a JSON object";
        return false;
    }
    const auto format = j.find("format");
    // Tested ahead of the other fields, so a record of another layout gets this message and not
    // one about a missing field.
    if (format == j.end() || !format->is_number_integer() || format->get<int64_t>() != kFormat) {
        error = "\"format\" must be " + std::to_string(kFormat) + " (a record of another layout)";
        return false;
    }
    const auto version = j.find("build_version");
    if (version == j.end() || !version->is_string()) {
        error = "\"build_version\" must be a text";
        return false;
    }
    // Failures up to here leave the caller's record as it was; from here on its old content is
    // gone.
    out = InputRecord{};
    out.buildVersion = version->get<std::string>();
    const auto seed = j.find("seed");
    // The parser stores whole numbers without a minus sign as unsigned, so 7 passes while -7 and
    // 7.0 fail, and the full 64-bit range is kept.
    if (seed == j.end() || !seed->is_number_unsigned()) {
        error = "\"seed\" must be a whole number, 0 or more";
        return false;
    }
    out.seed = seed->get<uint64_t>();
    const auto options = j.find("options");
    if (options == j.end() || !options->is_object()) {
        error = "\"options\" must be an object";
        return false;
    }
    out.options = *options;
    if (!ReadCount(j, "frames", "record", out.frames, error)) return false;
    const auto steps = j.find("steps");
    if (steps == j.end() || !steps->is_array()) {
        error = "\"steps\" must be a list";
        return false;
    }
    for (size_t i = 0; i < steps->size(); ++i) {
        const std::string where = "steps[" + std::to_string(i) + "]";
        const nlohmann::json& s = (*steps)[i];
        double seconds = 0;
        RecordedStep step;
        if (!s.is_object()) {
            error = where + ": a step must be an object";
            return false;
        }
        // The second read is skipped when the first fails, so the message describes the first bad
        // field.
        if (!ReadNumber(s, "seconds", where, seconds, error) ||
            !ReadCount(s, "count", where, step.count, error))
            return false;
        if (seconds < 0) {
            error = where + ": \"seconds\" must not be negative";
            return false;
        }
        // The value was a float when ToJson wrote it, so narrowing gives back the same step time.
        step.seconds = static_cast<float>(seconds);
        out.steps.push_back(step);
    }
    const auto events = j.find("events");
    if (events == j.end() || !events->is_array()) {
        error = "\"events\" must be a list";
        return false;
    }
    // Starting at 0 lets the first event fall on any frame ReadCount accepts.
    int64_t lastFrame = 0;
    for (size_t i = 0; i < events->size(); ++i) {
        RecordedInput r;
        if (!ReadEvent((*events)[i], "events[" + std::to_string(i) + "]", lastFrame, r, error)) return false;
        lastFrame = r.frame;
        out.events.push_back(r);
    }
    return true;
}

bool InputRecord::Save(const std::string& path, std::string& error) const {
    // An existing file is replaced; binary mode keeps line ends the same on every platform.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file << ToJson().dump(1) << '\n';
    // Flushing brings out errors still hidden in the buffer, such as a full disk. A file that
    // failed to open ends up here as well.
    if (!file.flush()) {
        error = "cannot write the record " + path;
        return false;
    }
    return true;
}

bool InputRecord::Load(const std::string& path, InputRecord& out, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the record " + path;
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    // The false turns parse exceptions off, so malformed text, or an empty file, comes back as a
    // discarded value.
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded()) {
        error = path + ": not a JSON record";
        return false;
    }
    if (!FromJson(j, out, error)) {
        // Puts the path in front, giving a message such as path: steps[2]: and then the problem.
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace ks

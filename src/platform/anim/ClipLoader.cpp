/*
 * Turns clip JSON into a ClipController, checking each field as it is read and naming the faulty
 * one by a path built up on the way down. Parse reads the clips first, then the states, because a
 * state's clip name is checked against the clips already stored. Transition targets are checked
 * last, once the names of the states are known. The readers share no state beyond the controller
 * being filled, and they rely on Fail not returning: it ends the load from any depth, and
 * ParseReporting hands the message back as text.
 */
#include "platform/anim/ClipLoader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <utility>

#include "platform/anim/JsonFields.h"

namespace ks {

namespace {

using anim_json::Fail;
using anim_json::Join;
using anim_json::LoadError;
using nlohmann::json;

// Adds a zero-based element number to an error path: "states" and 2 give "states[2]".
std::string Index(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// A missing key gives the default, but a key that is present must hold a real JSON boolean: 0,
// "true" and null fail instead of being converted.
bool Bool(const json& obj, const std::string& key, const std::string& path, bool def) {
    auto it = obj.find(key);
    if (it == obj.end()) return def;
    if (!it->is_boolean()) Fail(Join(path, key), "must be true or false");
    return it->get<bool>();
}

// Names are matched exactly, case included, so "Scale" is refused. A new property needs an entry
// here, a case in ReadValue and a mention in the message below.
ClipProperty PropertyField(const json& obj, const std::string& path) {
    static const std::pair<const char*, ClipProperty> kNames[] = {{"position", ClipProperty::Position},
                                                                  {"scale", ClipProperty::Scale},
                                                                  {"rotation", ClipProperty::Rotation},
                                                                  {"alpha", ClipProperty::Alpha},
                                                                  {"color", ClipProperty::Color}};
    const std::string name = anim_json::Str(obj, "property", path, nullptr);
    for (const auto& [n, p] : kNames)
        if (name == n) return p;
    Fail(Join(path, "property"), "'" + name + "' is not one of position, scale, rotation, alpha, color");
}

// Sets how the key leads to the next one. For "linear" the key is left untouched, so this counts
// on a fresh ClipKey being linear already; the ease field is written only for named eases.
void ReadCurve(const json& obj, const std::string& path, ClipKey& key) {
    static const std::pair<const char*, Ease> kEases[] = {{"InSine", Ease::InSine},
                                                          {"OutSine", Ease::OutSine},
                                                          {"InOutSine", Ease::InOutSine},
                                                          {"InQuad", Ease::InQuad},
                                                          {"OutQuad", Ease::OutQuad},
                                                          {"InOutQuad", Ease::InOutQuad},
                                                          {"InCubic", Ease::InCubic},
                                                          {"OutCubic", Ease::OutCubic},
                                                          {"InOutCubic", Ease::InOutCubic},
                                                          {"InQuart", Ease::InQuart},
                                                          {"OutQuart", Ease::OutQuart},
                                                          {"InOutQuart", Ease::InOutQuart},
                                                          {"InExpo", Ease::InExpo},
                                                          {"OutExpo", Ease::OutExpo},
                                                          {"InOutExpo", Ease::InOutExpo},
                                                          {"InBack", Ease::InBack},
                                                          {"OutBack", Ease::OutBack},
                                                          {"InOutBack", Ease::InOutBack},
                                                          {"InElastic", Ease::InElastic},
                                                          {"OutElastic", Ease::OutElastic},
                                                          {"InOutElastic", Ease::InOutElastic},
                                                          {"InBounce", Ease::InBounce},
                                                          {"OutBounce", Ease::OutBounce},
                                                          {"InOutBounce", Ease::InOutBounce}};
    const std::string name = anim_json::Str(obj, "curve", path, "linear");
    if (name == "linear") return;
    if (name == "stepped") {
        key.curve = ClipCurve::Stepped;
        return;
    }
    for (const auto& [n, e] : kEases)
        if (name == n) {
            key.curve = ClipCurve::Eased;
            key.ease = e;
            return;
        }
    Fail(Join(path, "curve"), "'" + name + "' is not linear, stepped or an ease name");
}

// Fills the leading elements of the key's value from an array. The count is checked before
// anything is written, which keeps the index within the four elements of the value; callers must
// not pass a larger maxCount.
void ReadNumbers(const json& v, const std::string& path, int minCount, int maxCount, ClipKey& key) {
    // The text for a range is fixed because colour is the one caller with differing limits;
    // another range would need its own wording.
    const std::string shape = minCount == maxCount ? std::to_string(minCount) : "3 or 4";
    if (!v.is_array() || static_cast<int>(v.size()) < minCount || static_cast<int>(v.size()) > maxCount)
        Fail(path, "must be an array of " + shape + " numbers");
    // Elements beyond the array's end keep what the key held before, which the colour case depends
    // on.
    for (size_t i = 0; i < v.size(); ++i) key.value[i] = anim_json::NumberValue(v[i], Index(path, i));
}

// The property decides the accepted shape, so the track's property must be read before its keys.
void ReadValue(const json& obj, const std::string& path, ClipProperty property, ClipKey& key) {
    const std::string vpath = Join(path, "value");
    auto it = obj.find("value");
    if (it == obj.end()) Fail(vpath, "is missing");
    switch (property) {
        case ClipProperty::Position:
        case ClipProperty::Scale:
            ReadNumbers(*it, vpath, 2, 2, key);
            return;
        case ClipProperty::Rotation:
        case ClipProperty::Alpha:
            // A plain number, not an array of one; only the first element is used for these
            // properties.
            key.value[0] = anim_json::NumberValue(*it, vpath);
            return;
        case ClipProperty::Color:
            // Preset to opaque white so that a three-number colour gets alpha 1: [1, 0, 0] ends up
            // as 1, 0, 0, 1.
            key.value = {1, 1, 1, 1};
            if (it->is_string()) {
                // ColorField looks the key up again by itself; the white default plays no part,
                // since the value is known to be present here.
                const Color c = anim_json::ColorField(obj, "value", path, Color::White());
                key.value = {c.r, c.g, c.b, c.a};
            } else {
                ReadNumbers(*it, vpath, 3, 4, key);
            }
            return;
    }
}

ClipTrack ReadTrack(const json& j, const std::string& path) {
    anim_json::Object(j, path);
    ClipTrack track;
    track.path = anim_json::Str(j, "path", path, "");
    track.property = PropertyField(j, path);
    const json& keys = anim_json::Array(j, "keys", path, true);
    // A track with no keys would have no value to write, so it is refused here and later code can
    // count on a first key.
    if (keys.empty()) Fail(Join(path, "keys"), "must hold at least one key");
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string kpath = Index(Join(path, "keys"), i);
        anim_json::Object(keys[i], kpath);
        ClipKey key;
        // A key without a time sits at 0, and keys are stored in file order.
        key.time = anim_json::Num(keys[i], "time", kpath, 0.0f);
        if (key.time < 0.0f) Fail(Join(kpath, "time"), "must not be negative");
        ReadValue(keys[i], kpath, track.property, key);
        ReadCurve(keys[i], kpath, key);
        track.keys.push_back(key);
    }
    return track;
}

// The duration is the one given in the file, or 0 when it was left out.
ClipEvent ReadEvent(const json& j, const std::string& path, float duration) {
    anim_json::Object(j, path);
    ClipEvent event;
    event.time = anim_json::Num(j, "time", path, 0.0f);
    if (event.time < 0.0f) Fail(Join(path, "time"), "must not be negative");
    // With no duration given there is no limit to check against, as the event may itself set the
    // clip's length. With a duration of 0.35, an event at 0.35 passes and one at 0.4 fails.
    if (duration > 0.0f && event.time > duration) Fail(Join(path, "time"), "is past the clip's duration");
    event.function = anim_json::Str(j, "function", path, nullptr);
    event.argument = anim_json::Str(j, "argument", path, "");
    return event;
}

// The duration is read before the events because ReadEvent checks their times against it.
std::shared_ptr<AnimationClip> ReadClip(const std::string& name, const json& j, const std::string& path) {
    anim_json::Object(j, path);
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->duration = anim_json::Num(j, "duration", path, 0.0f);
    if (clip->duration < 0.0f) Fail(Join(path, "duration"), "must not be negative");
    clip->loop = Bool(j, "loop", path, false);
    const json& tracks = anim_json::Array(j, "tracks", path, false);
    for (size_t i = 0; i < tracks.size(); ++i)
        clip->tracks.push_back(ReadTrack(tracks[i], Index(Join(path, "tracks"), i)));
    const json& events = anim_json::Array(j, "events", path, false);
    for (size_t i = 0; i < events.size(); ++i)
        clip->events.push_back(ReadEvent(events[i], Index(Join(path, "events"), i), clip->duration));
    // Must stay after both loops, so that whatever is settled here, such as a duration left at 0,
    // is based on the full set of tracks and events.
    clip->Finish();
    return clip;
}

void ReadClips(const json& root, ClipController& c) {
    auto it = root.find("clips");
    if (it == root.end()) return;
    anim_json::Object(*it, "clips");
    for (const auto& [name, j] : it->items()) {
        // An empty clip name in a state means that it plays no clip, so a clip stored under ""
        // could never be referred to by a state.
        if (name.empty()) Fail("clips", "a clip name must not be empty");
        c.clips[name] = ReadClip(name, j, Join("clips", name));
    }
}

// The target is only stored here, not looked up, because it may name a state that comes later in
// the file.
ClipTransition ReadTransition(const json& j, const std::string& path, bool allowOnEnd) {
    anim_json::Object(j, path);
    ClipTransition t;
    t.trigger = anim_json::Str(j, "trigger", path, "");
    t.onEnd = Bool(j, "onEnd", path, false);
    if (t.onEnd && !allowOnEnd) Fail(Join(path, "onEnd"), "is only allowed in a state's transitions");
    // Exactly one of the two must be given. With both, the test is true == true and fails; with
    // neither, it is false == false and fails; with onEnd alone, it is true == false and passes.
    if (t.onEnd == !t.trigger.empty()) Fail(path, "needs either a trigger or \"onEnd\": true");
    t.to = anim_json::Str(j, "to", path, nullptr);
    return t;
}

// Keeps the file's order, which matters because transitions are tried in order.
std::vector<ClipTransition> ReadTransitions(const json& obj, const std::string& key, const std::string& path,
                                            bool allowOnEnd) {
    std::vector<ClipTransition> out;
    const json& list = anim_json::Array(obj, key, path, false);
    for (size_t i = 0; i < list.size(); ++i)
        out.push_back(ReadTransition(list[i], Index(Join(path, key), i), allowOnEnd));
    return out;
}

// Needs the controller's clips to be loaded already, or every state that names a clip would be
// refused.
ClipState ReadState(const json& j, const std::string& path, const ClipController& c) {
    anim_json::Object(j, path);
    ClipState s;
    s.name = anim_json::Str(j, "name", path, nullptr);
    s.clip = anim_json::Str(j, "clip", path, "");
    if (!s.clip.empty() && !c.FindClip(s.clip)) Fail(Join(path, "clip"), "no clip named '" + s.clip + "'");
    s.speed = anim_json::Num(j, "speed", path, 1.0f);
    // Zero is allowed.
    if (s.speed < 0.0f) Fail(Join(path, "speed"), "must not be negative");
    s.transitions = ReadTransitions(j, "transitions", path, true);
    return s;
}

// Targets are looked up in the set of names rather than by a scan of the states, so that a file of
// many states with transitions loads in n log n, not quadratic, time.
void CheckTargets(const std::vector<ClipTransition>& list, const std::string& path,
                  const std::set<std::string>& names) {
    // The path names the whole list, so the first entry of the second state is reported as
    // "states[1].transitions[0].to".
    for (size_t i = 0; i < list.size(); ++i)
        if (!names.count(list[i].to)) Fail(Join(Index(path, i), "to"), "no state named '" + list[i].to + "'");
}

// Works in two passes: all states are read and their names collected, then the targets are
// checked, so states may refer to each other in any order, loops included.
void ReadStates(const json& root, ClipController& c) {
    const json& states = anim_json::Array(root, "states", "", false);
    std::set<std::string> names;
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string path = Index("states", i);
        c.states.push_back(ReadState(states[i], path, c));
        // The insert reports false for a name already in the set. A second state of that name
        // could never be entered, since FindState returns the first.
        if (!names.insert(c.states.back().name).second)
            Fail(Join(path, "name"), "a state named '" + c.states.back().name + "' comes earlier");
    }
    // Passing false refuses onEnd here, leaving triggers as the only way out of any state.
    c.anyState = ReadTransitions(root, "anyState", "", false);
    for (size_t i = 0; i < c.states.size(); ++i)
        CheckTargets(c.states[i].transitions, Join(Index("states", i), "transitions"), names);
    CheckTargets(c.anyState, "anyState", names);
    c.defaultState = anim_json::Str(root, "defaultState", "", "");
    // A file without states and without this field keeps an empty default, which passes the check
    // below; naming a default when there are no states fails.
    if (c.defaultState.empty() && !c.states.empty()) c.defaultState = c.states.front().name;
    if (!c.defaultState.empty() && !names.count(c.defaultState))
        Fail("defaultState", "no state named '" + c.defaultState + "'");
}

}  // namespace

ClipLoadResult ClipLoader::Parse(const std::string& text, const std::string& sourceName) {
    ClipLoadResult result;
    result.error = anim_json::ParseReporting(text, sourceName, [&](const json& root) {
        anim_json::Object(root, "");
        auto controller = std::make_shared<ClipController>();
        controller->sourcePath = sourceName;
        ReadClips(root, *controller);
        ReadStates(root, *controller);
        // Assigned only after both readers have finished, so a failed load leaves the controller
        // null and Ok() false, with no half-filled controller getting out.
        result.controller = std::move(controller);
    });
    return result;
}

ClipLoadResult ClipLoader::LoadFile(const std::string& path) {
    std::string text;
    // Parse is not reached in this case, so the message is built here, starting with the path like
    // the others.
    if (!anim_json::ReadWholeFile(path, text)) return {nullptr, path + ": cannot open the file"};
    return Parse(text, path);
}

}  // namespace ks

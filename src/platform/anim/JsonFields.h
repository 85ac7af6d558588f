#pragma once
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

#include "platform/anim/SkeletonData.h"
#include "platform/core/Color.h"

// Field readers shared by the skeleton loader's parts. A fault throws LoadError, which the loader
// turns into its error message; nothing here escapes SkeletonLoader.
namespace ks::anim_json {

// A fault at a field path such as "animations.walk.bones.leg.rotate[2].time".
struct LoadError {
    std::string path;
    std::string what;
};

// Throws a LoadError.
[[noreturn]] void Fail(const std::string& path, const std::string& what);
// "parent.key", or "key" at the top.
std::string Join(const std::string& path, const std::string& key);

// `j` itself, checked to be an object.
const nlohmann::json& Object(const nlohmann::json& j, const std::string& path);
// obj[key] checked to be an array; a missing key fails when required, else reads as empty.
const nlohmann::json& Array(const nlohmann::json& obj, const std::string& key, const std::string& path,
                            bool required);
// A finite number.
float NumberValue(const nlohmann::json& j, const std::string& path);
// obj[key] as a finite number, or `def` when absent.
float Num(const nlohmann::json& obj, const std::string& key, const std::string& path, float def);
// obj[key] as a number above zero (required).
float Positive(const nlohmann::json& obj, const std::string& key, const std::string& path);
// obj[key] as a whole number, or `def` when absent.
int Int(const nlohmann::json& obj, const std::string& key, const std::string& path, int def);
// obj[key] as a string; `def` null makes it required and non-empty.
std::string Str(const nlohmann::json& obj, const std::string& key, const std::string& path, const char* def);
// obj[key] as "RRGGBB" or "RRGGBBAA" (an optional leading '#'), or `def` when absent.
Color ColorField(const nlohmann::json& obj, const std::string& key, const std::string& path, Color def);

// The (slot, attachment name) pairs found in any skin, gathered once: checking a name against every
// skin is then one lookup, not a pass over the skins (many skins and many slots stay linear).
class AttachmentNames {
public:
    explicit AttachmentNames(const SkeletonData& data);
    // True when some skin has an attachment of this name for this slot.
    bool Has(int slot, const std::string& name) const { return names_.count({slot, name}) != 0; }

private:
    std::set<std::pair<int, std::string>> names_;
};

// Reads the "animations" object into data (bones, slots and events must be read already).
void ReadAnimations(const nlohmann::json& root, SkeletonData& data);

// Parses `text` and hands the root to `build`; returns "" or what went wrong as
// "source: field: message" (nothing escapes: malformed JSON and field faults alike).
template <class Build>
std::string ParseReporting(const std::string& text, const std::string& sourceName, Build build) {
    try {
        build(nlohmann::json::parse(text));
        return {};
    } catch (const LoadError& e) {
        return sourceName + ": " + (e.path.empty() ? "" : e.path + ": ") + e.what;
    } catch (const nlohmann::json::parse_error& e) {
        return sourceName + ": not valid JSON (at byte " + std::to_string(e.byte) + ")";
    } catch (const std::exception& e) {
        return sourceName + ": " + e.what();
    }
}

// Reads a whole file; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& out);

}  // namespace ks::anim_json

/*
 * Reads checked values out of a JSON object and gathers problems in a report instead of stopping
 * at the first. Each reader looks its key up through Find, and Problem records a failure and
 * clears the shared sound_ flag. A rejected or missing value leaves the caller's variable as it
 * was, so it must hold its default beforehand.
 */
#include "bosses/Boss35FieldReader.h"

#include <cmath>
#include <string>

Boss35FieldReader::Boss35FieldReader(const nlohmann::json& j, std::string file, std::string prefix,
                                     ContentReport& report)
    : j_(j), file_(std::move(file)), prefix_(std::move(prefix)), report_(report) {
    if (!j_.is_object()) {
        report_.Add(file_, prefix_, "must be an object");
        sound_ = false;
    }
}

void Boss35FieldReader::Problem(const char* key, const std::string& message) {
    report_.Add(file_, prefix_ + "." + key, message);
    sound_ = false;
}

const nlohmann::json* Boss35FieldReader::Find(const char* key, bool required) {
    // Already reported by the constructor, so it is not reported again for each key.
    if (!j_.is_object()) return nullptr;
    auto it = j_.find(key);
    if (it == j_.end()) {
        if (required) Problem(key, "is missing (it has no default)");
        return nullptr;
    }
    return &*it;
}

void Boss35FieldReader::Float(const char* key, float& out, float min, bool strictly, bool required) {
    const nlohmann::json* v = Find(key, required);
    if (!v) return;
    if (!v->is_number() || !std::isfinite(v->get<double>())) return Problem(key, "must be a number");
    const float f = v->get<float>();
    // With a minimum of 0, strictly rejects 0 itself.
    if (strictly ? !(f > min) : !(f >= min))
        return Problem(key,
                       std::string("must be ") + (strictly ? "above " : "at least ") + std::to_string(min));
    out = f;
}

void Boss35FieldReader::FloatUpTo(const char* key, float& out, float min, float max) {
    // Reads into a copy, so a value above the maximum never reaches the caller's variable.
    float f = out;
    Float(key, f, min, false);
    if (f > max) return Problem(key, "must be at most " + std::to_string(max));
    out = f;
}

void Boss35FieldReader::Int(const char* key, int& out, int min, int max) {
    const nlohmann::json* v = Find(key, false);
    if (!v) return;
    if (!v->is_number_integer()) return Problem(key, "must be a whole number");
    // Compared at full width before narrowing: 3000000000 is refused, not wrapped into an int.
    const long long n = v->get<long long>();
    if (n < min || n > max)
        return Problem(key, "must be from " + std::to_string(min) + " to " + std::to_string(max));
    out = static_cast<int>(n);
}

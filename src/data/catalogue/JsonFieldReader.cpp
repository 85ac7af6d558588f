/*
 * Reads typed values out of parsed JSON and turns each mismatch into a reported problem, so one
 * pass over a file can collect all of them. The typed readers look the key up through Find, check
 * the JSON type, and only then write the output. Paths grow on the way down, with Join adding a
 * key and Array adding an index, so a report can read "a.list[2]". Callers run CheckObject on an
 * object first, since the lookups stay silent when handed something else.
 */
#include "data/catalogue/JsonFieldReader.h"

#include <limits>

using nlohmann::json;

// An empty path stands for the document root, so a key there is reported without a leading dot.
std::string JsonFieldReader::Join(const std::string& path, const char* key) {
    return path.empty() ? std::string(key) : path + "." + key;
}

// The result points into `obj` and lives only as long as it does. A non-object gives null without
// a report, which leaves that message to CheckObject and avoids repeating it for each field.
const json* JsonFieldReader::Find(const json& obj, const char* key, const std::string& path, bool required) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) Problem(Join(path, key), "is missing");
        return nullptr;
    }
    return &*it;
}

namespace {

// The library stores non-negative whole numbers as unsigned and negative ones as signed, so both
// forms are compared with int's range before any narrowing. 3000000000 is refused, and so is 3.0,
// which is stored as a float.
bool FitsInt(const json& v) {
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    if (!v.is_number_integer()) return false;
    auto n = v.get<int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

}  // namespace

void JsonFieldReader::Int(const json& obj, const char* key, const std::string& path, int& out) {
    const json* v = Find(obj, key, path, true);
    if (!v) return;
    if (!FitsInt(*v)) return Problem(Join(path, key), "must be a whole number");
    out = v->get<int>();
}

void JsonFieldReader::OptionalInt(const json& obj, const char* key, const std::string& path, int& out) {
    // Only an absent key keeps the default; a key that is present with null goes on to Int and is
    // reported as a wrong type.
    if (obj.is_object() && obj.contains(key)) Int(obj, key, path, out);
}

void JsonFieldReader::Float(const json& obj, const char* key, const std::string& path, float& out) {
    const json* v = Find(obj, key, path, true);
    if (!v) return;
    if (!v->is_number()) return Problem(Join(path, key), "must be a number");
    out = v->get<float>();
}

void JsonFieldReader::Bool(const json& obj, const char* key, const std::string& path, bool& out) {
    const json* v = Find(obj, key, path, true);
    if (!v) return;
    if (!v->is_boolean()) return Problem(Join(path, key), "must be true or false");
    out = v->get<bool>();
}

void JsonFieldReader::String(const json& obj, const char* key, const std::string& path, std::string& out) {
    const json* v = Find(obj, key, path, true);
    if (!v) return;
    if (!v->is_string()) return Problem(Join(path, key), "must be a text");
    out = v->get<std::string>();
}

void JsonFieldReader::OptionalString(const json& obj, const char* key, const std::string& path,
                                     std::string& out) {
    if (obj.is_object() && obj.contains(key)) String(obj, key, path, out);
}

void JsonFieldReader::IntArray(const json& obj, const char* key, const std::string& path,
                               std::vector<int>& out) {
    out.clear();
    Array(obj, key, path, [&](const json& v, const std::string& at) {
        // A bad element is reported and left out, so later values move up one place: [1, "x", 3]
        // gives {1, 3}.
        if (!FitsInt(v)) return Problem(at, "must be a whole number");
        out.push_back(v.get<int>());
    });
}

void JsonFieldReader::FloatArray(const json& obj, const char* key, const std::string& path,
                                 std::vector<float>& out) {
    out.clear();
    Array(obj, key, path, [&](const json& v, const std::string& at) {
        if (!v.is_number()) return Problem(at, "must be a number");
        out.push_back(v.get<float>());
    });
}

void JsonFieldReader::Array(const json& obj, const char* key, const std::string& path,
                            const std::function<void(const json&, const std::string&)>& each) {
    const json* v = Find(obj, key, path, true);
    if (!v) return;
    const std::string at = Join(path, key);
    if (!v->is_array()) return Problem(at, "must be a list");
    for (size_t i = 0; i < v->size(); ++i) each((*v)[i], at + "[" + std::to_string(i) + "]");
}

bool JsonFieldReader::CheckObject(const json& obj, const std::string& path,
                                  std::initializer_list<const char*> known) {
    if (!obj.is_object()) {
        Problem(path, "must be an object");
        return false;
    }
    // Unknown members are reported but do not change the result, so the caller still reads the
    // fields it knows. Known fields that are absent are not noticed here; the readers of required
    // fields report those.
    for (const auto& [name, value] : obj.items()) {
        bool found = false;
        for (const char* k : known) found = found || name == k;
        if (!found) Problem(Join(path, name.c_str()), "is not a known field");
    }
    return true;
}

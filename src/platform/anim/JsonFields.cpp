/*
 * Reads typed values out of parsed JSON and checks them on the way. The field readers take an
 * object, a key and the path of that object, and a fault goes to Fail with the joined path of the
 * field. Because Fail throws and does not return, the code after a check may rely on it having
 * passed.
 */
#include "platform/anim/JsonFields.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace ks::anim_json {

using nlohmann::json;

void Fail(const std::string& path, const std::string& what) {
    throw LoadError{path, what};
}

std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

const json& Object(const json& j, const std::string& path) {
    if (!j.is_object()) Fail(path, "must be an object");
    return j;
}

const json& Array(const json& obj, const std::string& key, const std::string& path, bool required) {
    // Static because the function returns a reference, which must outlive the call. A found array
    // is returned as a reference into obj and lasts no longer than obj does.
    static const json kEmpty = json::array();
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) Fail(Join(path, key), "is missing");
        return kEmpty;
    }
    if (!it->is_array()) Fail(Join(path, key), "must be an array");
    return *it;
}

float NumberValue(const json& j, const std::string& path) {
    if (!j.is_number()) Fail(path, "must be a number");
    double v = j.get<double>();
    // Tested as a double, before narrowing to float. Exactly 1e9 or -1e9 still passes.
    if (!std::isfinite(v) || std::fabs(v) > 1e9) Fail(path, "is out of range");
    return static_cast<float>(v);
}

float Num(const json& obj, const std::string& key, const std::string& path, float def) {
    auto it = obj.find(key);
    return it == obj.end() ? def : NumberValue(*it, Join(path, key));
}

float Positive(const json& obj, const std::string& key, const std::string& path) {
    auto it = obj.find(key);
    if (it == obj.end()) Fail(Join(path, key), "is missing");
    float v = NumberValue(*it, Join(path, key));
    // Tested after narrowing, so a tiny value such as 1e-60 has become 0 and fails.
    if (v <= 0.0f) Fail(Join(path, key), "must be above zero");
    return v;
}

int Int(const json& obj, const std::string& key, const std::string& path, int def) {
    auto it = obj.find(key);
    if (it == obj.end()) return def;
    // 3.0 fails here, as the parser stores it as a floating-point number.
    if (!it->is_number_integer()) Fail(Join(path, key), "must be a whole number");
    long long v = it->get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) Fail(Join(path, key), "is out of range");
    return static_cast<int>(v);
}

std::string Str(const json& obj, const std::string& key, const std::string& path, const char* def) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (!def) Fail(Join(path, key), "is missing");
        return def;
    }
    if (!it->is_string()) Fail(Join(path, key), "must be a string");
    std::string s = it->get<std::string>();
    // With a default given, an empty string is no fault and is returned as it stands.
    if (!def && s.empty()) Fail(Join(path, key), "must not be empty");
    return s;
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color ColorField(const json& obj, const std::string& key, const std::string& path, Color def) {
    if (!obj.contains(key)) return def;
    // The key is present here; the null default makes an empty string a fault.
    std::string s = Str(obj, key, path, nullptr);
    if (s[0] == '#') s.erase(0, 1);
    if (s.size() != 6 && s.size() != 8) Fail(Join(path, key), "must be RRGGBB or RRGGBBAA hex");
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < s.size(); i += 2) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) Fail(Join(path, key), "must be RRGGBB or RRGGBBAA hex");
        // "80" gives 8 * 16 + 0 = 128, then 128 / 255, about 0.502. With six digits ch[3] keeps
        // its 1, which is opaque.
        ch[i / 2] = (hi * 16 + lo) / 255.0f;
    }
    return {ch[0], ch[1], ch[2], ch[3]};
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    // Binary mode leaves line ends as they are, so the byte position in a parse error fits the
    // file.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

AttachmentNames::AttachmentNames(const SkeletonData& data) {
    // A snapshot: attachments added to a skin later are not seen.
    for (const auto& [skinName, skin] : data.skins)
        for (const auto& [key, attachment] : skin->GetAttachments()) names_.insert(key);
}

}  // namespace ks::anim_json

/*
 * Walks a parsed JSON tree one value at a time, each wrapped with its file name and the path that
 * led to it. Find and At build the child fields; the keyed helpers reach a member through Find,
 * directly or by way of Get, and then hand over to a typed reader. A check that does not hold ends
 * in a ContentError, so callers need not test results.
 */
#include "platform/tilemap/JsonField.h"

#include <limits>

namespace ks {
namespace {

// The integer test must precede the number test, since is_number is also true for integers and 3
// would be called "a number".
const char* TypeName(const nlohmann::json& v) {
    if (v.is_boolean()) return "a bool";
    if (v.is_number_integer()) return "an integer";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a string";
    if (v.is_array()) return "an array";
    if (v.is_object()) return "an object";
    if (v.is_null()) return "null";
    return "an unknown value";
}

}  // namespace

void FailFile(std::string_view file, std::string_view message) {
    throw ContentError(std::string(file) + ": " + std::string(message));
}

JsonField::JsonField(const nlohmann::json& value, std::string file, std::string path)
    : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

void JsonField::Fail(std::string_view message) const {
    if (path_.empty()) FailFile(file_, message);
    throw ContentError(file_ + ": " + path_ + ": " + std::string(message));
}

void JsonField::FailType(std::string_view expected) const {
    Fail("expected " + std::string(expected) + ", found " + TypeName(*value_));
}

// A member that is present but null counts as found, so IntOr on it fails with a type error
// instead of giving the fallback.
std::optional<JsonField> JsonField::Find(std::string_view key) const {
    if (!value_->is_object()) FailType("an object");
    auto it = value_->find(key);
    if (it == value_->end()) return std::nullopt;
    std::string childPath = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    return JsonField(*it, file_, std::move(childPath));
}

JsonField JsonField::Get(std::string_view key) const {
    std::optional<JsonField> child = Find(key);
    if (!child) {
        std::string childPath = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
        // This temporary borrows the parent's value just to carry the child's path: key "data"
        // under "layers[2]" reports "layers[2].data: missing".
        JsonField(*value_, file_, std::move(childPath)).Fail("missing");
    }
    return *child;
}

JsonField JsonField::At(std::size_t index) const {
    if (!value_->is_array()) FailType("an array");
    if (index >= value_->size()) Fail("index " + std::to_string(index) + " out of range");
    return JsonField((*value_)[index], file_, path_ + "[" + std::to_string(index) + "]");
}

std::size_t JsonField::ArraySize() const {
    if (!value_->is_array()) FailType("an array");
    return value_->size();
}

int JsonField::Int() const {
    // Unsigned values are tested first because 18446744073709551615 read as int64 would turn into
    // -1 and pass the range check below.
    if (value_->is_number_unsigned()) {
        auto v = value_->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) Fail("integer out of range");
        return static_cast<int>(v);
    }
    if (!value_->is_number_integer()) FailType("an integer");
    auto v = value_->get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        Fail("integer out of range");
    return static_cast<int>(v);
}

std::uint32_t JsonField::UInt32() const {
    if (!value_->is_number_integer()) FailType("an integer");
    // Tested before the unsigned read, where -1 would become a huge value and be reported as out
    // of range instead of negative.
    if (!value_->is_number_unsigned() && value_->get<std::int64_t>() < 0) Fail("negative tile id");
    auto v = value_->get<std::uint64_t>();
    if (v > std::numeric_limits<std::uint32_t>::max()) Fail("tile id out of range");
    return static_cast<std::uint32_t>(v);
}

double JsonField::Double() const {
    if (!value_->is_number()) FailType("a number");
    return value_->get<double>();
}

float JsonField::Float() const {
    double v = Double();
    // The range is checked while still a double, because narrowing a value such as 1e39 to float
    // is undefined.
    if (v > std::numeric_limits<float>::max() || v < -std::numeric_limits<float>::max())
        Fail("number out of range");
    return static_cast<float>(v);
}

bool JsonField::Bool() const {
    if (!value_->is_boolean()) FailType("a bool");
    return value_->get<bool>();
}

std::string JsonField::String() const {
    if (!value_->is_string()) FailType("a string");
    return value_->get<std::string>();
}

int JsonField::PositiveInt(std::string_view key) const {
    JsonField f = Get(key);
    int v = f.Int();
    // Failing through the child puts the member's own path in the message.
    if (v <= 0) f.Fail("must be greater than 0");
    return v;
}

int JsonField::IntOr(std::string_view key, int fallback) const {
    auto f = Find(key);
    return f ? f->Int() : fallback;
}

double JsonField::DoubleOr(std::string_view key, double fallback) const {
    auto f = Find(key);
    return f ? f->Double() : fallback;
}

bool JsonField::BoolOr(std::string_view key, bool fallback) const {
    auto f = Find(key);
    return f ? f->Bool() : fallback;
}

std::string JsonField::StringOr(std::string_view key, std::string_view fallback) const {
    auto f = Find(key);
    return f ? f->String() : std::string(fallback);
}

}  // namespace ks

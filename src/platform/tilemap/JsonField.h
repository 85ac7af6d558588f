#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ks {

// A content error already worded for the designer: "file: field: what is wrong". Thrown only inside
// the map loader, which turns it into its error result; it never leaves the loader.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON value together with the file it came from and its path in that file ("layers[2].data"), so
// that every type check can name exactly what is wrong. Accessors throw ContentError.
class JsonField {
public:
    // Wraps a value of `file`; `path` is "" for the document root. The value must outlive the field.
    JsonField(const nlohmann::json& value, std::string file, std::string path = {});

    // The member `key` of this object; fails when this is not an object or the member is missing.
    JsonField Get(std::string_view key) const;
    // The member `key`, or nothing when it is missing (still fails when this is not an object).
    std::optional<JsonField> Find(std::string_view key) const;
    // Element `index` of this array.
    JsonField At(std::size_t index) const;
    // Number of elements; fails when this is not an array.
    std::size_t ArraySize() const;

    // The value as an int; fails on non-integers and values outside the int range.
    int Int() const;
    // The value as an unsigned 32-bit integer (tile ids).
    std::uint32_t UInt32() const;
    // The value as a float; integers are accepted.
    float Float() const;
    // The value as a double; integers are accepted.
    double Double() const;
    // The value as a bool.
    bool Bool() const;
    // The value as a string.
    std::string String() const;

    // The member `key` as an int greater than 0; fails when it is missing or not positive.
    int PositiveInt(std::string_view key) const;
    // The member `key` as an int, or the fallback when it is missing.
    int IntOr(std::string_view key, int fallback) const;
    // The member `key` as a double, or the fallback when it is missing.
    double DoubleOr(std::string_view key, double fallback) const;
    // The member `key` as a bool, or the fallback when it is missing.
    bool BoolOr(std::string_view key, bool fallback) const;
    // The member `key` as a string, or the fallback when it is missing.
    std::string StringOr(std::string_view key, std::string_view fallback) const;

    // Throws a ContentError "file: path: message".
    [[noreturn]] void Fail(std::string_view message) const;
    // The raw value.
    const nlohmann::json& Json() const { return *value_; }
    // The file name used in messages.
    const std::string& File() const { return file_; }
    // The path of this value in its file.
    const std::string& Path() const { return path_; }

private:
    [[noreturn]] void FailType(std::string_view expected) const;

    const nlohmann::json* value_;
    std::string file_;
    std::string path_;
};

// "file: message", for errors about a file as a whole.
[[noreturn]] void FailFile(std::string_view file, std::string_view message);

}  // namespace ks

#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/ContentReport.h"

// Reads typed fields out of one content file's JSON, reporting every missing, mistyped or unknown
// field with the file and the field's path instead of throwing.
class JsonFieldReader {
public:
    // Reports go to `report` under `file` (a name relative to the assets folder).
    JsonFieldReader(std::string file, ContentReport& report) : file_(std::move(file)), report_(report) {}

    // The file name problems are reported under.
    const std::string& GetFile() const { return file_; }

    // Reports a problem at `path`.
    void Problem(const std::string& path, const std::string& message) { report_.Add(file_, path, message); }

    // Required fields: report and leave `out` unchanged when absent or of the wrong type.
    void Int(const nlohmann::json& obj, const char* key, const std::string& path, int& out);
    void Float(const nlohmann::json& obj, const char* key, const std::string& path, float& out);
    void Bool(const nlohmann::json& obj, const char* key, const std::string& path, bool& out);
    void String(const nlohmann::json& obj, const char* key, const std::string& path, std::string& out);
    // Fields with a documented default: absent is fine, a wrong type is reported.
    void OptionalInt(const nlohmann::json& obj, const char* key, const std::string& path, int& out);
    void OptionalString(const nlohmann::json& obj, const char* key, const std::string& path,
                        std::string& out);
    // Arrays of numbers; a wrong element is reported with its index.
    void IntArray(const nlohmann::json& obj, const char* key, const std::string& path, std::vector<int>& out);
    void FloatArray(const nlohmann::json& obj, const char* key, const std::string& path,
                    std::vector<float>& out);

    // Calls `each(element, elementPath)` for each element of the array field `key`; reports when it
    // is absent or not an array.
    void Array(const nlohmann::json& obj, const char* key, const std::string& path,
               const std::function<void(const nlohmann::json&, const std::string&)>& each);

    // Reports every member of `obj` that is not in `known` (typos would otherwise be silently lost),
    // and reports when `obj` is not an object at all. Returns whether `obj` is an object.
    bool CheckObject(const nlohmann::json& obj, const std::string& path,
                     std::initializer_list<const char*> known);

private:
    const nlohmann::json* Find(const nlohmann::json& obj, const char* key, const std::string& path,
                               bool required);
    static std::string Join(const std::string& path, const char* key);

    std::string file_;
    ContentReport& report_;
};

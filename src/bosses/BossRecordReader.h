#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Reads the fields of one boss data record (a JSON object) and collects what is wrong with them, one
// line each as "file: field: message". A field missing from the file keeps the record's default; a
// value of the wrong kind or out of range is an error and leaves the default in place.
class BossRecordReader {
public:
    BossRecordReader(std::string file, nlohmann::json record);

    // A number that must lie in [min, max].
    void Float(const char* field, float& out, float min, float max);
    // A whole number that must lie in [min, max].
    void Int(const char* field, int& out, int min, int max);
    // A text that must not be empty.
    void Name(const char* field, std::string& out);
    // Records an error about `field` found by the caller (a pair out of order, say).
    void Fail(const std::string& field, const std::string& message);

    bool ok() const { return errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }
    // Every error on its own line.
    std::string Message() const;

    // Reads `relative` under the assets as JSON; null (and `error` filled) when it cannot be read.
    static nlohmann::json LoadFile(const std::string& relative, std::string* error);

private:
    const nlohmann::json* Find(const char* field);

    std::string file_;
    nlohmann::json record_;
    std::vector<std::string> errors_;
};

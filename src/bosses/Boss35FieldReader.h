#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "data/catalogue/ContentReport.h"

// Reads the fields of one attack record, reporting each bad one as "file: field: message". A record
// is sound when no field was reported; the caller then keeps it, otherwise refuses it whole.
class Boss35FieldReader {
public:
    Boss35FieldReader(const nlohmann::json& j, std::string file, std::string prefix, ContentReport& report);

    // A finite number at least `min` (or above it when `strictly`); kept at its default when absent,
    // unless `required`.
    void Float(const char* key, float& out, float min, bool strictly, bool required = false);
    // A float no greater than `max` as well.
    void FloatUpTo(const char* key, float& out, float min, float max);
    // A whole number in [min, max].
    void Int(const char* key, int& out, int min, int max);

    bool sound() const { return sound_; }

private:
    void Problem(const char* key, const std::string& message);
    const nlohmann::json* Find(const char* key, bool required);

    const nlohmann::json& j_;
    std::string file_;
    std::string prefix_;
    ContentReport& report_;
    bool sound_ = true;
};

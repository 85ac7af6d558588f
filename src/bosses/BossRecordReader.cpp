/*
 * Holds one JSON record and copies its fields into the caller's variables, one call per field. The
 * caller sets the defaults first, reads the fields, then asks ok() or Message(). A refused field
 * does not stop the reading, so one pass gathers the problems of the whole record.
 */
#include "bosses/BossRecordReader.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/render/AssetPaths.h"

BossRecordReader::BossRecordReader(std::string file, nlohmann::json record)
    : file_(std::move(file)), record_(std::move(record)) {
    // This is the one error such a record gets by itself: Find then answers null for every field,
    // so the field readers stay silent.
    if (!record_.is_object()) errors_.push_back(file_ + ": (record): is not a JSON object");
}

const nlohmann::json* BossRecordReader::Find(const char* field) {
    if (!record_.is_object()) return nullptr;
    auto it = record_.find(field);
    return it == record_.end() ? nullptr : &*it;
}

void BossRecordReader::Fail(const std::string& field, const std::string& message) {
    errors_.push_back(file_ + ": " + field + ": " + message);
}

void BossRecordReader::Float(const char* field, float& out, float min, float max) {
    const nlohmann::json* v = Find(field);
    if (!v) return;
    if (!v->is_number()) return Fail(field, "is not a number");
    const double d = v->get<double>();
    // Tested as a double, before narrowing, so the limits apply to the number as written.
    if (!std::isfinite(d) || d < min || d > max) {
        std::ostringstream m;
        m << "must lie between " << min << " and " << max << " (is " << d << ")";
        return Fail(field, m.str());
    }
    out = static_cast<float>(d);
}

void BossRecordReader::Int(const char* field, int& out, int min, int max) {
    const nlohmann::json* v = Find(field);
    if (!v) return;
    // The JSON library keeps 3.0 as a floating number, so it is refused here; 3 passes.
    if (!v->is_number_integer()) return Fail(field, "is not a whole number");
    // Read wider than int so that 4294967297 is compared as it stands and refused, instead of
    // shrinking to 1 and passing.
    const long long n = v->get<long long>();
    if (n < min || n > max)
        return Fail(field, "must lie between " + std::to_string(min) + " and " + std::to_string(max) +
                               " (is " + std::to_string(n) + ")");
    out = static_cast<int>(n);
}

void BossRecordReader::Name(const char* field, std::string& out) {
    const nlohmann::json* v = Find(field);
    if (!v) return;
    if (!v->is_string() || v->get<std::string>().empty()) return Fail(field, "must be a non-empty text");
    out = v->get<std::string>();
}

std::string BossRecordReader::Message() const {
    std::string all;
    for (const std::string& e : errors_) {
        if (!all.empty()) all += "\n";
        all += e;
    }
    return all;
}

nlohmann::json BossRecordReader::LoadFile(const std::string& relative, std::string* error) {
    std::ifstream in(ks::AssetPaths::Resolve(relative));
    if (!in) {
        if (error) *error = relative + ": (file): cannot be read";
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    // Valid JSON of another kind, such as a list, passes here; the constructor refuses it later.
    if (parsed.is_discarded()) {
        if (error) *error = relative + ": (file): is not valid JSON";
        return nullptr;
    }
    return parsed;
}

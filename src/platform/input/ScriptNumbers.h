#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ks {

// Strict number words for scripts and the command line. Only plain decimal is a number: an optional
// minus, digits with an optional fraction, an optional exponent ("-2", "0.5", "1e3", ".5"). Hex, "inf",
// "nan", spaces, a plus sign and any trailing byte (a zero byte included) are refused, so what a
// reader sees in the file is exactly what runs.

// A finite decimal number. False (out untouched) for anything else.
bool ParseDecimal(std::string_view text, double& out);
// A whole number from `min` to `max` written in digits only (a minus only when min < 0). False for a
// fraction, an exponent, or a value out of range.
bool ParseWholeNumber(std::string_view text, int64_t min, int64_t max, int64_t& out);
// As ParseWholeNumber, for the unsigned 64-bit range (seeds).
bool ParseUnsigned64(std::string_view text, uint64_t& out);

// `text` shortened for a message: at most `limit` bytes, then "...", with control bytes shown as '?',
// so a huge or binary word never floods the terminal.
std::string QuoteForMessage(std::string_view text, size_t limit = 40);

}  // namespace ks

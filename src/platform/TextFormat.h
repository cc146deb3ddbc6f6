#pragma once
// Numbers, booleans and dates as the game prints and reads them.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// "True" / "False".
std::string formatBool(bool value);

// The shortest text that reads back as the same value: 0.09f -> "0.09", 2.5f -> "2.5", 3.0f -> "3".
// Exponent form beyond 7 (float) / 15 (double) integer digits or below 0.0001: "1E+08", "1E-05".
// "NaN", "Infinity", "-Infinity".
std::string formatFloat(float value);
std::string formatDouble(double value);

// Custom formats "0", "0.", "0.0", "0.00" (and more zeros): the given number of decimals,
// rounded half away from zero from the value's 7 (float) / 15 (double) significant digits.
// A result that rounds to zero carries no minus sign. Any other format prints formatFloat's form.
std::string formatFixed(float value, std::string_view format);
std::string formatFixed(double value, std::string_view format);

// Optional blanks, an optional sign, decimal digits, optional blanks; nothing when malformed or
// outside the int32 range.
std::optional<int> parseInt(std::string_view text);

// Local date "MM/dd/yyyy" and time "hh:mm:ss tt" (12-hour clock, "AM"/"PM") of a moment.
std::string localDateText(std::time_t moment);
std::string localTimeText(std::time_t moment);
// Both at this moment, "MM/dd/yyyy hh:mm:ss tt".
std::string localDateTimeText();

}  // namespace platform

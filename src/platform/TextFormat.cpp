/*
 * Turns numbers, booleans and times into text, and text into int, without using the locale's
 * number formatting. Floating-point output goes through digitsOf(), which splits a value into
 * decimal digits and an exponent; general() and fixed() then place the point by working on those
 * characters, so no further floating-point arithmetic can disturb the result. special() has to run
 * before digitsOf(), which expects a finite value.
 */
#include "platform/TextFormat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace platform {

namespace {

// Significant digits of a value and the power of ten of its first digit: d.ddd x 10^exponent.
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// precision < 0: the shortest digits that read back the same; else that many significant digits.
template <class F>
Digits digitsOf(F value, int precision) {
    char buf[64];
    // The precision of to_chars counts digits after the point, and one stands before it, hence the
    // minus 1.
    auto r = precision < 0 ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific)
                           : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
    std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    Digits d;
    std::size_t i = 0;
    if (!s.empty() && s[0] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < s.size() && s[i] != 'e'; ++i) {
        if (s[i] != '.') d.digits += s[i];
    }
    // from_chars does not accept a leading plus, so it is skipped: "1.25e+03" gives the digits
    // "125" and the exponent 3.
    if (i < s.size()) std::from_chars(s.data() + i + 1 + (s[i + 1] == '+' ? 1 : 0), s.data() + s.size(), d.exponent);
    // Trailing zeros carry nothing.
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

template <class F>
std::optional<std::string> special(F value) {
    if (std::isnan(value)) return std::string("NaN");
    if (std::isinf(value)) return std::string(value > 0 ? "Infinity" : "-Infinity");
    return std::nullopt;
}

// Plain notation for middling sizes, an exponent outside them. With a limit of 7, 1e7 has 8
// integer digits and becomes "1E+07"; 0.0001 stays plain, while 0.00001 becomes "1E-05".
template <class F>
std::string general(F value, int maxIntegerDigits) {
    if (auto s = special(value)) return *s;
    Digits d = digitsOf(value, -1);
    std::string out = d.negative ? "-" : "";
    int digPos = d.exponent + 1;
    int n = static_cast<int>(d.digits.size());
    // Zero has no meaningful exponent and leaves early; a negative zero keeps its sign here, as
    // "-0".
    if (d.digits == "0") return out + "0";
    if (digPos > maxIntegerDigits || digPos < -3) {
        out += d.digits[0];
        if (n > 1) out += "." + d.digits.substr(1);
        int e = d.exponent;
        out += e < 0 ? "E-" : "E+";
        std::string exp = std::to_string(e < 0 ? -e : e);
        // At least two exponent digits.
        if (exp.size() < 2) exp = "0" + exp;
        return out + exp;
    }
    // The point falls before, after or among the digits: "5" with digPos -1 is 0.05, "12" with
    // digPos 4 is 1200, "125" with digPos 2 is 12.5.
    if (digPos <= 0) return out + "0." + std::string(static_cast<std::size_t>(-digPos), '0') + d.digits;
    if (digPos >= n) return out + d.digits + std::string(static_cast<std::size_t>(digPos - n), '0');
    return out + d.digits.substr(0, static_cast<std::size_t>(digPos)) + "." + d.digits.substr(static_cast<std::size_t>(digPos));
}

// "0", "00.0", "0.00": integer digits before the point (at least one), decimals after it.
bool parseCustom(std::string_view format, int& minInteger, int& decimals) {
    std::size_t i = 0;
    minInteger = 0;
    decimals = 0;
    while (i < format.size() && format[i] == '0') { ++minInteger; ++i; }
    if (minInteger == 0) return false;
    if (i < format.size() && format[i] == '.') {
        ++i;
        while (i < format.size() && format[i] == '0') { ++decimals; ++i; }
    }
    // Anything left over after the zeros, or more than 15 of them on either side, makes the format
    // unknown, and fixed() then falls back to general().
    return i == format.size() && decimals <= 15 && minInteger <= 15;
}

template <class F>
std::string fixed(F value, std::string_view format, int significant, int maxIntegerDigits) {
    int minInteger = 0, decimals = 0;
    if (!parseCustom(format, minInteger, decimals)) return general(value, maxIntegerDigits);
    if (auto s = special(value)) return *s;
    // Rounding happens twice, first to the significant digits and then to the decimals. The double
    // 2.675 lies slightly below that value, but 15 digits make it exactly 2.675, so "0.00" gives
    // 2.68.
    Digits d = digitsOf(value, significant);
    // Digits of the integer part and the kept decimals, as a plain string of digits.
    int intDigits = d.exponent + 1;
    int keep = intDigits + decimals;  // digits of d.digits that survive
    std::string kept;
    if (keep > 0) {
        kept = d.digits.substr(0, static_cast<std::size_t>(std::min<int>(keep, static_cast<int>(d.digits.size()))));
        // Fills up with zeros when the value has fewer digits than the format shows: 1.5 as
        // "0.000" keeps "1500".
        kept.resize(static_cast<std::size_t>(keep), '0');
    }
    // Halves round away from zero. With keep at 0 the first digit decides: 0.6 as "0" becomes 1. A
    // negative keep means the value is below a tenth of the last place, so it becomes zero.
    bool roundUp = keep >= 0 && keep < static_cast<int>(d.digits.size()) && d.digits[static_cast<std::size_t>(keep)] >= '5';
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[static_cast<std::size_t>(i)] == '9') {
                kept[static_cast<std::size_t>(i)] = '0';
            } else {
                ++kept[static_cast<std::size_t>(i)];
                break;
            }
        }
        // The carry ran past the front: 9.996 as "0.00" keeps "999", which turns to "000" and then
        // "1000", giving 10.00.
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            ++intDigits;
        }
    }
    // Place the point: the last `decimals` digits are decimals.
    if (static_cast<int>(kept.size()) < decimals + 1) kept.insert(0, static_cast<std::size_t>(decimals + 1) - kept.size(), '0');
    // The padding above guarantees at least one integer digit here: 0.05 as "0.00" keeps "5",
    // padded to "005" and split into "0" and "05".
    std::string intPart = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
    std::string decPart = kept.substr(kept.size() - static_cast<std::size_t>(decimals));
    std::size_t nonZero = intPart.find_first_not_of('0');
    // Leading zeros are stripped and then put back up to the format's count, so 7 as "00" gives
    // "07".
    intPart = nonZero == std::string::npos ? "" : intPart.substr(nonZero);
    if (static_cast<int>(intPart.size()) < minInteger) intPart.insert(0, static_cast<std::size_t>(minInteger) - intPart.size(), '0');
    // A negative value that rounds to zero loses its sign: -0.001 as "0.00" is "0.00".
    bool zero = kept.find_first_not_of('0') == std::string::npos;
    std::string out = d.negative && !zero ? "-" : "";
    out += intPart;
    if (decimals > 0) out += "." + decPart;
    return out;
}

// Space, and the control characters from tab to carriage return.
bool blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string twoDigits(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

std::tm localParts(std::time_t moment) {
    std::tm parts{};
    localtime_r(&moment, &parts);
    return parts;
}

}  // namespace

std::string formatBool(bool value) { return value ? "True" : "False"; }

// The number is the count of integer digits beyond which an exponent is used.
std::string formatFloat(float value) { return general(value, 7); }
std::string formatDouble(double value) { return general(value, 15); }

// The first number is the significant digits kept before rounding, the second the limit for the
// fallback to general().
std::string formatFixed(float value, std::string_view format) { return fixed(value, format, 7, 7); }
std::string formatFixed(double value, std::string_view format) { return fixed(value, format, 15, 15); }

// Blanks around the number and one sign are accepted; an empty text, a sign alone, any other
// character or a value outside int gives nothing.
std::optional<int> parseInt(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;
    std::string_view s = text.substr(b, e - b);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    long long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        // The limit is one above the largest int, so that "-2147483648" gets through; the final
        // check refuses it without the minus. Testing after each digit keeps v from overflowing on
        // long input.
        if (v > 2147483648LL) return std::nullopt;
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return std::nullopt;
    return static_cast<int>(v);
}

std::string localDateText(std::time_t moment) {
    // Months count from 0 and years from 1900 in std::tm. The month is written first: 3 January
    // 2024 is "01/03/2024".
    std::tm t = localParts(moment);
    return twoDigits(t.tm_mon + 1) + "/" + twoDigits(t.tm_mday) + "/" + std::to_string(t.tm_year + 1900);
}

std::string localTimeText(std::time_t moment) {
    std::tm t = localParts(moment);
    // Hours 0 and 12 both show as 12, told apart by AM and PM; 13 shows as "01".
    int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
    return twoDigits(hour12) + ":" + twoDigits(t.tm_min) + ":" + twoDigits(t.tm_sec) + (t.tm_hour < 12 ? " AM" : " PM");
}

std::string localDateTimeText() {
    // One reading of the clock serves both halves, so they cannot fall on different sides of
    // midnight.
    std::time_t now = std::time(nullptr);
    return localDateText(now) + " " + localTimeText(now);
}

}  // namespace platform

#pragma once
// Reading values out of map and tileset files: anything missing or of another kind reads as 0,
// false or "", the way the files' editor leaves optional keys out; a number an integer field
// cannot hold fails the read.
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Json.h"

namespace mapjson {

// A failed read: its text becomes the second half of the reader's log line.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline float Float(const std::optional<platform::JsonValue>& v) { return v ? v->asFloat().value_or(0.0f) : 0.0f; }
inline bool Bool(const std::optional<platform::JsonValue>& v) { return v ? v->asBool().value_or(false) : false; }
inline std::string String(const std::optional<platform::JsonValue>& v) {
    return v ? v->asString().value_or(std::string()) : std::string();
}

// A number as the log shows it.
inline std::string NumberText(double d) {
    std::ostringstream o;
    o << std::setprecision(15) << d;
    return o.str();
}

// An integer from lo to hi. A number that is no integer, or lies outside, cannot be held by the
// field it is read for: it fails the read, naming the field (what() gives the name, built only
// then). Anything missing or of another kind reads as 0.
template <class Name>
std::int64_t Integer(const std::optional<platform::JsonValue>& v, std::int64_t lo, std::int64_t hi, const Name& what) {
    if (!v || !v->isNumber()) return 0;
    const std::optional<std::int64_t> i = v->asInt64();
    if (i && *i >= lo && *i <= hi) return *i;
    const double d = v->asDouble().value_or(0.0);
    throw ReadError(std::string(what()) + " " + NumberText(d) +
                    (std::isfinite(d) && d == std::trunc(d) ? " is out of range" : " is not an integer"));
}

// An integer field of 32 bits; the reader narrows it further to its field where the field is
// smaller.
inline int Int(const std::optional<platform::JsonValue>& v, std::string_view what) {
    return static_cast<int>(Integer(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                                    [what] { return what; }));
}

// A number that the editor may write with a fraction, truncated; out of the int range it is
// refused, since it can only be damage.
inline int Truncated(const std::optional<platform::JsonValue>& v, std::string_view what) {
    if (!v) return 0;
    const std::optional<double> d = v->asDouble();
    if (!d) return 0;
    if (!std::isfinite(*d) || *d >= 2147483648.0 || *d <= -2147483649.0)
        throw ReadError(std::string(what) + " is out of range");
    return static_cast<int>(std::trunc(*d));
}

// A resource name from a file without its extension.
inline std::string WithoutExtension(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name;
    return name.substr(0, dot);
}

}  // namespace mapjson

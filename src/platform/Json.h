#pragma once
// A read-only view of a parsed JSON document. Nothing here throws: a missing member, an index
// past the end or a value of the wrong type reads as nothing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

struct JsonParseResult;

class JsonValue {
public:
    // An empty view (reads as null).
    JsonValue() = default;

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isNumber() const;
    bool isString() const;
    bool isBool() const;

    // Member of an object; nothing when this is no object or the key is missing.
    std::optional<JsonValue> member(std::string_view key) const;
    // Element of an array; nothing when this is no array or the index is past the end.
    std::optional<JsonValue> element(std::size_t index) const;
    // Members of an object or elements of an array; 0 for anything else.
    std::size_t count() const;
    // In document order; empty for anything but an object / an array.
    std::vector<std::pair<std::string, JsonValue>> members() const;
    std::vector<JsonValue> elements() const;

    // Integers: integral numbers in range (3.0 counts; 3.5 does not).
    std::optional<std::int64_t> asInt64() const;
    std::optional<int> asInt() const;
    std::optional<double> asDouble() const;
    std::optional<float> asFloat() const;
    std::optional<bool> asBool() const;
    std::optional<std::string> asString() const;

    // Shorthands with a fallback, for optional members.
    int intOr(std::string_view key, int fallback) const;
    double doubleOr(std::string_view key, double fallback) const;
    bool boolOr(std::string_view key, bool fallback) const;
    std::string stringOr(std::string_view key, std::string fallback) const;

private:
    friend JsonParseResult parseJson(std::string_view text);
    JsonValue(std::shared_ptr<const nlohmann::ordered_json> doc, const nlohmann::ordered_json* node)
        : doc_(std::move(doc)), node_(node) {}
    std::shared_ptr<const nlohmann::ordered_json> doc_;  // keeps the document alive for every view
    const nlohmann::ordered_json* node_ = nullptr;
};

struct JsonParseResult {
    std::optional<JsonValue> value;  // the document's root, when it parsed
    std::string error;               // why it did not
    explicit operator bool() const { return value.has_value(); }
};

// Parses a whole document. Nesting deeper than kMaxJsonDepth is refused.
inline constexpr int kMaxJsonDepth = 256;
JsonParseResult parseJson(std::string_view text);

}  // namespace platform

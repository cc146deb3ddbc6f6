/*
 * Parses JSON text into a read-only tree and hands out small views of its nodes. Each JsonValue
 * pairs a share in the whole document with a pointer to one node, so a child stays usable after
 * the root value is gone. The is-tests guard the accessors: a wrong type, a missing key or a
 * number that does not fit gives an empty optional, not an exception. The Or-methods build on
 * these and turn each such case into the caller's fallback.
 */
#include "platform/Json.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// The deepest nesting of arrays and objects, ignoring brackets inside strings.
int nestingDepth(std::string_view text) {
    // A plain scan that checks no syntax; unbalanced brackets are left to the parser. The text
    // {"a":["[["]} gives 2, as the brackets in the string do not count.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}') --depth;
    }
    return deepest;
}

}  // namespace

JsonParseResult parseJson(std::string_view text) {
    JsonParseResult result;
    // Checked before parsing, so text nested too deeply is refused before a tree is built.
    if (nestingDepth(text) > kMaxJsonDepth) {
        result.error = "nested too deeply";
        return result;
    }
    try {
        auto doc = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::parse(text.begin(), text.end()));
        // Taken before doc is moved into the value. The tree is const, so pointers into it stay
        // valid while it lives.
        const nlohmann::ordered_json* root = doc.get();
        result.value = JsonValue(std::move(doc), root);
    } catch (const nlohmann::ordered_json::exception& e) {
        result.error = e.what();
    }
    return result;
}

// A value without a node also reads as null, and the other tests are then false.
bool JsonValue::isNull() const { return node_ == nullptr || node_->is_null(); }
bool JsonValue::isObject() const { return node_ != nullptr && node_->is_object(); }
bool JsonValue::isArray() const { return node_ != nullptr && node_->is_array(); }
bool JsonValue::isNumber() const { return node_ != nullptr && node_->is_number(); }
bool JsonValue::isString() const { return node_ != nullptr && node_->is_string(); }
bool JsonValue::isBool() const { return node_ != nullptr && node_->is_boolean(); }

// A key that is present with the value null gives a JsonValue, not an empty optional.
std::optional<JsonValue> JsonValue::member(std::string_view key) const {
    if (!isObject()) return std::nullopt;
    auto it = node_->find(key);
    if (it == node_->end()) return std::nullopt;
    // Passing doc_ on gives the child its own share in the document.
    return JsonValue(doc_, &*it);
}

std::optional<JsonValue> JsonValue::element(std::size_t index) const {
    if (!isArray() || index >= node_->size()) return std::nullopt;
    return JsonValue(doc_, &(*node_)[index]);
}

std::size_t JsonValue::count() const {
    if (isObject() || isArray()) return node_->size();
    // The library's own size() is 1 for a plain value such as a number, hence the explicit 0.
    return 0;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::members() const {
    std::vector<std::pair<std::string, JsonValue>> out;
    if (!isObject()) return out;
    out.reserve(node_->size());
    // ordered_json keeps the members in the order of the text.
    for (auto it = node_->begin(); it != node_->end(); ++it) out.emplace_back(it.key(), JsonValue(doc_, &*it));
    return out;
}

std::vector<JsonValue> JsonValue::elements() const {
    std::vector<JsonValue> out;
    if (!isArray()) return out;
    out.reserve(node_->size());
    for (const auto& e : *node_) out.push_back(JsonValue(doc_, &e));
    return out;
}

std::optional<std::int64_t> JsonValue::asInt64() const {
    if (node_ == nullptr) return std::nullopt;
    // The library counts unsigned numbers as integers too, so they are excluded here and get their
    // own range check below.
    if (node_->is_number_integer() && !node_->is_number_unsigned()) return node_->get<std::int64_t>();
    if (node_->is_number_unsigned()) {
        auto u = node_->get<std::uint64_t>();
        // 9223372036854775808, one past the int64 maximum, is refused rather than wrapped to a
        // negative number.
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (node_->is_number_float()) {
        // Whole numbers written as floats are accepted: 3.0 gives 3 and 1e3 gives 1000, while 2.5
        // gives nothing. The lower bound, -2^63, is itself allowed.
        double d = node_->get<double>();
        // 2^63 is the first double past the int64 range.
        if (!std::isfinite(d) || d != std::trunc(d) || d < -9.2233720368547758e18 || d >= 9.2233720368547758e18) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

std::optional<int> JsonValue::asInt() const {
    auto v = asInt64();
    // 2147483648 fits an int64 but not a 32-bit int, so it gives nothing.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<double> JsonValue::asDouble() const {
    if (!isNumber()) return std::nullopt;
    // Integers convert too; beyond 2^53 they may be rounded.
    return node_->get<double>();
}

std::optional<float> JsonValue::asFloat() const {
    auto d = asDouble();
    if (!d) return std::nullopt;
    // Out of float range reads as infinity rather than an undefined conversion.
    if (std::fabs(*d) > std::numeric_limits<float>::max()) {
        return *d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(*d);
}

std::optional<bool> JsonValue::asBool() const {
    // Nothing is converted: neither the number 1 nor the string "true" counts as a bool.
    if (!isBool()) return std::nullopt;
    return node_->get<bool>();
}

std::optional<std::string> JsonValue::asString() const {
    if (!isString()) return std::nullopt;
    return node_->get<std::string>();
}

// The fallback also covers a value of the wrong type or range: 7.0 reads as 7, but 7.5 and "7"
// give the fallback.
int JsonValue::intOr(std::string_view key, int fallback) const {
    auto m = member(key);
    auto v = m ? m->asInt() : std::nullopt;
    return v.value_or(fallback);
}

double JsonValue::doubleOr(std::string_view key, double fallback) const {
    auto m = member(key);
    auto v = m ? m->asDouble() : std::nullopt;
    return v.value_or(fallback);
}

bool JsonValue::boolOr(std::string_view key, bool fallback) const {
    auto m = member(key);
    auto v = m ? m->asBool() : std::nullopt;
    return v.value_or(fallback);
}

std::string JsonValue::stringOr(std::string_view key, std::string fallback) const {
    auto m = member(key);
    auto v = m ? m->asString() : std::nullopt;
    // The fallback was passed by value, so it can be moved out instead of copied.
    return v ? *v : std::move(fallback);
}

}  // namespace platform

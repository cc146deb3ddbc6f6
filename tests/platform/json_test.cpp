/*
 * Parses small JSON texts and reads them through typed views that answer with an optional value. A
 * missing member, a wrong type or a number out of range yields nothing, so lookups can be followed
 * by a fallback. Broken text is reported in the parse result, with an error message and without an
 * exception. The good document is shared by the first two tests, one for what it holds and one for
 * what it lacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Json.h"

using namespace platform;

namespace {

// Each member serves a check below: opacity is an integral float, version is a number inside a
// string, and the properties are deliberately out of alphabetical order.
constexpr const char* kMap = R"({
  "width": 30, "height": 20, "infinite": false, "opacity": 1.0, "version": "1.2",
  "layers": [
    {"name": "Ground", "data": [1, 2, 3], "offsetx": -4.5},
    {"name": "Objects", "objects": []}
  ],
  "properties": {"zeta": 1, "alpha": 2}
})";

}  // namespace

TEST(Json, ReadsAGoodDocument) {
    auto parsed = parseJson(kMap);
    ASSERT_TRUE(parsed) << parsed.error;
    // This is a reference into the parse result, so parsed has to stay alive as long as the map is
    // used.
    const JsonValue& map = *parsed.value;
    EXPECT_TRUE(map.isObject());
    EXPECT_EQ(map.member("width")->asInt(), 30);
    EXPECT_EQ(map.member("infinite")->asBool(), false);
    EXPECT_EQ(map.member("opacity")->asInt(), 1);  // an integral float reads as an integer
    EXPECT_EQ(map.member("version")->asString(), "1.2");
    auto layers = map.member("layers");
    ASSERT_TRUE(layers);
    EXPECT_EQ(layers->count(), 2u);
    auto ground = layers->element(0);
    EXPECT_EQ(ground->member("name")->asString(), "Ground");
    EXPECT_FLOAT_EQ(*ground->member("offsetx")->asFloat(), -4.5f);
    EXPECT_EQ(ground->member("offsetx")->asInt(), std::nullopt);  // -4.5 is no integer
    std::vector<int> data;
    // An element that failed to read as an integer would show up as -1 in the comparison.
    for (const JsonValue& v : ground->member("data")->elements()) data.push_back(v.asInt().value_or(-1));
    EXPECT_EQ(data, (std::vector<int>{1, 2, 3}));
    std::vector<std::string> keys;
    for (const auto& [k, v] : map.member("properties")->members()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha"}));  // document order
    EXPECT_EQ(map.intOr("height", 0), 20);
    EXPECT_EQ(map.stringOr("orientation", "orthogonal"), "orthogonal");
}

TEST(Json, MissingMembersAndWrongTypesReadAsNothing) {
    auto parsed = parseJson(kMap);
    ASSERT_TRUE(parsed);
    const JsonValue& map = *parsed.value;
    EXPECT_EQ(map.member("tilesets"), std::nullopt);
    // There are two layers, so index 2 is the first one past the end.
    EXPECT_EQ(map.member("layers")->element(2), std::nullopt);
    EXPECT_EQ(map.element(0), std::nullopt);           // an object has no elements
    EXPECT_EQ(map.member("width")->member("x"), std::nullopt);
    EXPECT_EQ(map.member("width")->asString(), std::nullopt);
    EXPECT_EQ(map.member("version")->asInt(), std::nullopt);
    // A boolean is not taken for 0 or 1.
    EXPECT_EQ(map.member("infinite")->asInt(), std::nullopt);
    EXPECT_EQ(map.member("width")->count(), 0u);
    EXPECT_TRUE(map.member("width")->members().empty());
    EXPECT_EQ(JsonValue().member("x"), std::nullopt);  // an empty view is safe too
    EXPECT_TRUE(JsonValue().isNull());
    // The fallback is also used when the member exists with the wrong type; version is a string
    // here.
    EXPECT_EQ(map.intOr("version", 7), 7);
}

TEST(Json, NumbersOutsideTheirRangeReadAsNothing) {
    // The first two lie one step outside the 32-bit range, 1e300 is beyond both float and 64-bit
    // integers, and the fourth is 2^64 - 1, too large for a signed 64-bit integer.
    auto parsed = parseJson(R"([2147483648, -2147483649, 1e300, 18446744073709551615, 3.0, -0])");
    ASSERT_TRUE(parsed);
    const JsonValue& a = *parsed.value;
    EXPECT_EQ(a.element(0)->asInt(), std::nullopt);
    EXPECT_EQ(a.element(0)->asInt64(), 2147483648LL);
    EXPECT_EQ(a.element(1)->asInt(), std::nullopt);
    EXPECT_EQ(a.element(2)->asInt64(), std::nullopt);
    // Float overflow differs from integer overflow: the value is present, but infinite.
    EXPECT_TRUE(std::isinf(*a.element(2)->asFloat()));
    EXPECT_EQ(a.element(3)->asInt64(), std::nullopt);
    EXPECT_EQ(a.element(4)->asInt(), 3);
    EXPECT_EQ(a.element(5)->asInt(), 0);
}

TEST(Json, BrokenInputIsAnErrorNotAnException) {
    // Besides plain syntax errors, the list holds a byte that is not valid UTF-8 and 100,000 open
    // brackets, which would exhaust the stack of a parser that recurses without a limit.
    for (std::string bad : {std::string(""), std::string("{"), std::string(R"({"a": })"), std::string("[1, 2,]"),
                            std::string(R"({"a": 1} trailing)"), std::string("nul"), std::string("\"\xff\""),
                            std::string(R"({"a": "unterminated)"), std::string(100000, '['),
                            std::string(1000, '{')}) {
        JsonParseResult r;
        // The result is assigned inside the macro, so r is declared before it to be usable in the
        // checks that follow.
        EXPECT_NO_THROW(r = parseJson(bad));
        EXPECT_FALSE(r) << bad.substr(0, 20);
        EXPECT_FALSE(r.error.empty()) << bad.substr(0, 20);
    }
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(parseJson("{\"s\": \"" + std::string(1000, '[') + "\\\"\"}"));
}

/*
 * Checks a text scanner that pulls values out of JSON-like lines. Some calls take the value after
 * a colon in one line, some read a number, string or bool at a position and report the index after
 * it, and others search a list of lines for a name or for the block between two marks. Several
 * cases pass positions and line numbers outside the text, which must be accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "overworld/StringSearchClass.h"

namespace {

using S = StringSearchClass;

TEST(TextScanner, ValuesAfterAColon) {
    struct Case {
        std::string line, value;
    };
    // What follows the first colon is kept without quotes, commas and later colons, but a space
    // stays: "b:c" becomes bc, while the 3 keeps the space before it.
    const Case cases[] = {
        {R"("name":"Tile_Layer",)", "Tile_Layer"}, {R"("width":12,)", "12"}, {R"("x": 3)", " 3"},
        {R"(no colon here)", ""},                  {"", ""},                 {R"("a":"b:c")", "bc"},
    };
    for (const Case& c : cases) EXPECT_EQ(S::Json_GetValueAt(c.line), c.value) << c.line;
    EXPECT_EQ(S::Json_GetNumberAt(R"("width":12,)").number, 12);
    EXPECT_EQ(S::Json_GetNumberAt(R"("x": 3)").number, 0) << "the space ends the number";
    EXPECT_FALSE(S::Json_GetNumberAt("").wasfound);
    EXPECT_TRUE(S::Json_GetBoolAt(R"("visible":true,)").boolvalue);
    EXPECT_FALSE(S::Json_GetBoolAt(R"("visible":false,)").boolvalue);
    EXPECT_EQ(S::Json_GetStringAt(R"("k":"v")").text, "v");
}

TEST(TextScanner, NumbersStringsAndWordsAtAPosition) {
    struct Case {
        std::string text;
        int pos, number;
        float floatnum;
        int after;
    };
    // Digits join across a minus, which makes the number negative even in the middle: 1-2 reads as
    // -12. In -2.5 only floatnum gets the value and number stays 0. A position outside the text
    // reads from 0.
    const Case cases[] = {
        {"1-2", 0, -12, -12.0f, 3}, {"x=45;", 2, 45, 45.0f, 4}, {"-2.5]", 0, 0, -2.5f, 4},
        {"abc", 9, 0, 0.0f, 0},      {"7", -3, 7, 7.0f, 1},      {"..", 0, 0, 0.0f, 2},
    };
    for (const Case& c : cases) {
        const auto r = S::GetNumberAtPos(c.text, c.pos);
        EXPECT_TRUE(r.wasfound) << c.text;
        EXPECT_EQ(r.number, c.number) << c.text;
        EXPECT_EQ(r.floatnum, c.floatnum) << c.text;
        EXPECT_EQ(r.indexafter, c.after) << c.text;
    }
    const auto s = S::GetStringAtPos(R"(say "hi" now)", 5);
    EXPECT_EQ(s.text, "hi");
    EXPECT_EQ(s.indexafter, 7);
    // The text is filled although wasfound is false, so a caller has to go by text here. Index 7
    // above is the closing quote.
    EXPECT_FALSE(s.wasfound);
    const auto f = S::GetBoolAtPos("= false", 2);
    EXPECT_TRUE(f.wasfound);
    EXPECT_FALSE(f.boolvalue);
    EXPECT_EQ(f.indexafter, 7);
    EXPECT_EQ(S::GetBoolAtPos("true", 0).indexafter, 4);
    EXPECT_FALSE(S::GetBoolAtPos("maybe", 0).wasfound);
}

TEST(TextScanner, FindingAndBlocksWalkOnlyTheLinesThatExist) {
    const std::vector<std::string> lines = {"{", R"("data":[)", "1,2,", "3", "],", R"("height":4,)", "}"};
    // An end of 0 searches through to the last line.
    EXPECT_EQ(S::Json_FindLineWithString("height", lines, 0, 0), 5);
    EXPECT_EQ(S::Json_FindLineWithString("height", lines, -7, 99), 5);
    EXPECT_EQ(S::Json_FindLineWithString("data", lines, 2, 4), -1);
    EXPECT_EQ(S::Json_FindLineWithString("{", {}, 0, 0), -1);
    EXPECT_EQ(S::GetDataBlock(0, "data", "]", lines, false), (std::vector<std::string>{"1,2,", "3"}));
    // An end mark that never turns up lets the block run to the last line.
    EXPECT_EQ(S::GetDataBlock(-5, "height", "nothing", lines, false), (std::vector<std::string>{"}"}));
    EXPECT_TRUE(S::GetDataBlock(2, "data", "]", lines, false).empty());
    EXPECT_TRUE(S::GetDataBlock(99, "data", "]", lines, false).empty());

    const auto found = S::FindString("ght", R"("height":4)", 9, false);
    EXPECT_TRUE(found.wasfound);
    EXPECT_EQ(found.indexat, 4);
    EXPECT_EQ(found.indexafter, 7);
    const auto missing = S::FindString("zz", "abcdef", 3, false);
    EXPECT_FALSE(missing.wasfound);
    EXPECT_EQ(missing.indexat, 3) << "pos only marks where nothing was found";
    EXPECT_EQ(S::FindPropertyInBlock("height", 8, lines).number, 4);
    EXPECT_FALSE(S::FindPropertyInBlock("depth", 0, lines).wasfound);
}

}  // namespace

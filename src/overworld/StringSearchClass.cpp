/*
 * Scans text by character and reports what it finds in a result built afresh for each call. The
 * Json_ methods work on one line at a time: Json_GetValueAt cuts out the raw value, and the
 * string, number and bool readers interpret it. The AtPos methods read at an index inside a
 * string, and FindPropertyInBlock joins FindString to GetNumberAtPos. Nothing is parsed as nested
 * JSON, so callers narrow the text down to the right lines first, for example with GetDataBlock.
 */
#include "overworld/StringSearchClass.h"

#include <cstdlib>

#include "platform/Log.h"
#include "platform/TextFormat.h"

namespace {

using Result = StringSearchClass::StringSearchDatclass;

// A position outside the string becomes 0, not the nearest end: for "abc", 3 gives 0. Callers rule
// out the empty string first, as it has no character 0.
int Clamp(const std::string& s, int pos) { return pos >= 0 && pos < static_cast<int>(s.size()) ? pos : 0; }

}  // namespace

// Collects what follows the colon up to a comma, the closing quote or the end of the line. Quotes
// before the colon belong to the key and are skipped, so "name":"Bob", gives Bob. Spaces after the
// colon are kept as part of the value.
std::string StringSearchClass::Json_GetValueAt(const std::string& line) {
    std::string value;
    bool colon = false;
    bool quote = false;
    for (char ch : line) {
        if (ch == ':') {
            colon = true;
        } else if (ch == ',') {
            break;
        } else if (ch == '"') {
            if (colon && quote) break;
            if (colon) quote = true;
        } else if (colon) {
            value += ch;
        }
    }
    return value;
}

Result StringSearchClass::Json_GetStringAt(const std::string& line) {
    Result r;
    if (line.empty()) return r;
    // Says only that the line was not empty; text may still be empty, as on a line without a
    // colon.
    r.wasfound = true;
    r.text = Json_GetValueAt(line);
    return r;
}

Result StringSearchClass::Json_GetNumberAt(const std::string& line) {
    if (line.empty()) return Result{};
    // The number has to start right at the value's first character. An empty value comes back with
    // wasfound false.
    return GetNumberAtPos(Json_GetValueAt(line), 0);
}

Result StringSearchClass::Json_GetBoolAt(const std::string& line) {
    Result r;
    if (line.empty()) return r;
    r.wasfound = true;
    r.text = Json_GetValueAt(line);
    // Only the first letter of the value decides, so anything that does not start with t reads as
    // false.
    r.boolvalue = !r.text.empty() && r.text[0] == 't';
    return r;
}

// Only the lines that exist are looked at, whatever range is asked for.
int StringSearchClass::Json_FindLineWithString(const std::string& stringtofind, const std::vector<std::string>& lines,
                                               int startpos, int endpos) {
    const int last = static_cast<int>(lines.size()) - 1;
    // endpos is inclusive, and 0 or less means up to the last line. With no lines at all it
    // becomes -1 and the loop does not run.
    if (endpos <= 0 || endpos > last) endpos = last;
    for (int i = std::max(startpos, 0); i <= endpos; ++i)
        if (lines[static_cast<std::size_t>(i)].find(stringtofind) != std::string::npos) return i;
    return -1;
}

Result StringSearchClass::FindString(const std::string& tofind, const std::string& str, int pos, bool debug) {
    Result r;
    if (str.empty()) return r;
    // This is the indexat reported when nothing matches; the search below covers the whole string
    // whatever pos is.
    r.indexat = Clamp(str, pos);
    if (const std::size_t at = str.find(tofind); at != std::string::npos) {
        r.wasfound = true;
        r.indexat = static_cast<int>(at);
        r.indexafter = static_cast<int>(at + tofind.size());
    }
    if (debug) {
        platform::Log::line("FindString: " + tofind);
        platform::Log::line("string: " + str);
        platform::Log::line("result.wasfound: " + platform::formatBool(r.wasfound));
        platform::Log::line("result.indexat: " + std::to_string(r.indexat));
        platform::Log::line("result.indexafter: " + std::to_string(r.indexafter));
    }
    return r;
}

Result StringSearchClass::FindPropertyInBlock(const std::string& pname, int offset,
                                              const std::vector<std::string>& lines) {
    Result last;
    for (const std::string& line : lines) {
        last = FindString(pname, line, 0, false);
        // offset counts from the first character of the name, so it must span the name and its
        // separator: for speed=12, an offset of 6 lands on the 1. The first line holding the name
        // decides.
        if (last.wasfound) return GetNumberAtPos(line, offset + last.indexat);
    }
    return last;
}

std::vector<std::string> StringSearchClass::GetDataBlock(int linestart, const std::string& propstart,
                                                         const std::string& propend,
                                                         const std::vector<std::string>& lines, bool debug) {
    std::vector<std::string> block;
    const int n = static_cast<int>(lines.size());
    int i = std::max(linestart, 0);
    while (i < n && lines[static_cast<std::size_t>(i)].find(propstart) == std::string::npos) ++i;
    if (i >= n) return block;
    // Starts after the line with propstart, so neither marker line is in the block and a propend
    // on the start line goes unnoticed. If propend never comes, the block runs to the last line.
    for (++i; i < n; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        if (line.find(propend) != std::string::npos) break;
        if (debug) platform::Log::line("GetDataBlock() " + line);
        block.push_back(line);
    }
    return block;
}

// A minus sign anywhere among the digits makes the number negative.
Result StringSearchClass::GetNumberAtPos(const std::string& str, int pos) {
    Result r;
    if (str.empty()) return r;
    r.indexat = Clamp(str, pos);
    bool negative = false;
    bool isFloat = false;
    std::string digits;
    std::size_t i = static_cast<std::size_t>(r.indexat);
    for (; i < str.size(); ++i) {
        const char ch = str[i];
        if (ch == '-') negative = true;
        else if (ch == '.') {
            isFloat = true;
            digits += ch;
        } else if (ch >= '0' && ch <= '9') digits += ch;
        else break;
    }
    // A point makes it a float and leaves number at 0; a whole number fills both fields. From
    // "-12.5}" the digits are 12.5, the sign is applied afterwards and floatnum is -12.5.
    if (isFloat) {
        char* end = nullptr;
        const float f = digits.empty() ? 0.0f : std::strtof(digits.c_str(), &end);
        // strtof must use up all the digits: "1.2.3" stops at the second point and so yields 0.
        const bool parsed = !digits.empty() && end == digits.c_str() + digits.size() && digits != ".";
        r.floatnum = parsed ? (negative ? -f : f) : 0.0f;
    } else {
        const std::optional<int> n = platform::parseInt(digits);
        r.number = n ? (negative ? -*n : *n) : 0;
        r.floatnum = static_cast<float>(r.number);
    }
    r.wasfound = true;
    r.indexafter = static_cast<int>(i);
    return r;
}

// Copies up to the next quote or the end of the string, so pos should lie just after the opening
// quote. For "Bob" with its quotes and pos 1, text is Bob and indexafter is 4, the closing quote.
Result StringSearchClass::GetStringAtPos(const std::string& str, int pos) {
    Result r;
    if (str.empty()) return r;
    r.indexat = Clamp(str, pos);
    std::size_t i = static_cast<std::size_t>(r.indexat);
    while (i < str.size() && str[i] != '"') r.text += str[i++];
    r.indexafter = static_cast<int>(i);
    return r;
}

Result StringSearchClass::GetBoolAtPos(const std::string& str, int pos) {
    Result r;
    if (str.empty()) return r;
    r.indexat = Clamp(str, pos);
    const char ch = str[static_cast<std::size_t>(r.indexat)];
    if (ch == 'f') {
        r.wasfound = true;
        r.boolvalue = false;
        // Both indexes move past the five letters of "false", as they do by four for "true". Only
        // the first letter was compared, so the result may point beyond a shorter string.
        r.indexafter = r.indexat = r.indexat + 5;
    } else if (ch == 't') {
        r.wasfound = true;
        r.boolvalue = true;
        r.indexafter = r.indexat = r.indexat + 4;
    }
    return r;
}

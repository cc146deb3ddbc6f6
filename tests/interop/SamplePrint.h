/*
 * Prints the sample graph member by member in a fixed order, so that two programs' outputs can be
 * compared as text. print writes each line to a stream with the small helpers above it for flags,
 * strings and items, and printed collects the same output in a string. Whether two fields share
 * one object is tested by comparing pointers, which the values alone would not reveal.
 */
#pragma once
// The sample graph as text, one value a line, in the form Sample.cs prints it; sharing shows
// as "is" lines.
#include <bit>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>

#include "interop/SampleGraph.h"

namespace sample {


inline std::string b(bool v) { return v ? "1" : "0"; }

// A missing string prints as null without quotes, so it can't be confused with the text "null".
// Bytes outside plain ASCII are escaped one by one: the last letter of the sample's name gives
// \xc3\xa9.
inline std::string str(const std::optional<std::string>& s) {
    if (!s) return "null";
    std::string out = "\"";
    for (unsigned char c : *s) {
        if (c < 32 || c > 126) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// The first sample item prints as 10 "item0" 1, the last number being its tint.
inline std::string item(const std::shared_ptr<Item>& it) {
    if (!it) return "null";
    return std::to_string(it->value) + " " + str(it->label) + " " + std::to_string(static_cast<int>(it->tint));
}

inline void print(const Sample& s, std::ostream& o) {
    o << "count " << s.count << "\n";
    o << "offset " << s.offset << "\n";
    o << "flags " << s.flags << "\n";
    // Without the cast a one-byte integer would be written as a character.
    o << "small " << static_cast<int>(s.small) << "\n";
    o << "on " << b(s.on) << "\n";
    o << "ratio " << std::bit_cast<std::int32_t>(s.ratio) << "\n";
    o << "precise " << std::bit_cast<std::int64_t>(s.precise) << "\n";
    o << "name " << str(s.name) << "\n";
    o << "alias " << str(s.alias) << "\n";
    o << "missing " << str(s.missing) << "\n";
    o << "mood " << static_cast<int>(s.mood) << "\n";
    o << "otherMood " << static_cast<int>(s.otherMood) << "\n";
    o << "detail "
      << (s.detail ? std::to_string(s.detail->depth) + " " + std::to_string(s.detail->level) + " " + b(s.detail->hidden)
                   : "null")
      << "\n";
    o << "items " << s.items.size() << "\n";
    for (std::size_t i = 0; i < s.items.size(); ++i) o << "items[" << i << "] " << item(s.items[i]) << "\n";
    o << "emptyA " << s.emptyA.size() << " emptyB " << s.emptyB.size() << "\n";
    o << "slots " << s.slots.size() << "\n";
    for (std::size_t i = 0; i < s.slots.size(); ++i) o << "slots[" << i << "] " << item(s.slots[i]) << "\n";
    // Two nulls don't count as shared, and the size is checked before the element is touched.
    o << "slots[2] is items[1] " << b(s.slots[2] && s.items.size() > 1 && s.slots[2] == s.items[1]) << "\n";
    o << "favourite is items[0] " << b(s.favourite && !s.items.empty() && s.favourite == s.items[0]) << "\n";
    o << "fog " << s.fog.length0() << "x" << s.fog.length1();
    for (auto c : s.fog.cells()) o << " " << static_cast<int>(c);
    o << "\n";
    o << "tiles " << s.tiles.length0() << "x" << s.tiles.length1();
    for (auto c : s.tiles.cells()) o << " " << c;
    o << "\n";
    o << "numbers";
    for (auto n : s.numbers) o << " " << n;
    o << "\nids";
    for (auto n : s.ids) o << " " << n;
    std::size_t nulls = 0;
    // Counts the nulls instead of listing 300 entries. The sample gives 299 nulls, with the last
    // entry shared with items[2].
    for (const auto& it : s.spares) nulls += it ? 0 : 1;
    o << "\nspares " << s.spares.size() << " nulls " << nulls << " last is items[2] "
      << b(!s.spares.empty() && s.items.size() > 2 && s.spares.back() == s.items[2]);
    o << "\nready " << b(s.ready) << "\n";
}

inline std::string printed(const Sample& s) {
    std::ostringstream o;
    print(s, o);
    return o.str();
}

}  // namespace sample

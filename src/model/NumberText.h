#pragma once
// Numbers in the shortest text that reads back to the same value ("2.5", "3", "-0.25").
#include <charconv>
#include <string>

inline std::string ShortNumberText(double v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

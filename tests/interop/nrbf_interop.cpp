// The C++ half of the interop test: writes the sample graph, or reads a stream and prints it
// in the form Sample.cs prints.
//   nrbf_interop write FILE | read FILE | print
#include <bit>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "interop/SampleGraph.h"
#include "platform/nrbf/Nrbf.h"

using sample::Item;
using sample::Sample;

namespace {

std::string b(bool v) { return v ? "1" : "0"; }

std::string str(const std::optional<std::string>& s) {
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

std::string item(const std::shared_ptr<Item>& it) {
    if (!it) return "null";
    return std::to_string(it->value) + " " + str(it->label) + " " + std::to_string(static_cast<int>(it->tint));
}

void print(const Sample& s, std::ostream& o) {
    o << "count " << s.count << "\n";
    o << "offset " << s.offset << "\n";
    o << "flags " << s.flags << "\n";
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
    o << "slots[2] is items[1] " << b(s.slots[2] && s.items.size() > 1 && s.slots[2] == s.items[1]) << "\n";
    o << "favourite is items[0] " << b(s.favourite && !s.items.empty() && s.favourite == s.items[0]) << "\n";
    o << "fog " << s.fog.length0() << "x" << s.fog.length1();
    for (auto c : s.fog.cells()) o << " " << static_cast<int>(c);
    o << "\n";
    o << "numbers";
    for (auto n : s.numbers) o << " " << n;
    o << "\nids";
    for (auto n : s.ids) o << " " << n;
    o << "\nready " << b(s.ready) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "print") {
        print(sample::makeSample(), std::cout);
        return 0;
    }
    if (argc != 3 || (mode != "write" && mode != "read")) {
        std::cerr << "usage: nrbf_interop write FILE | read FILE | print\n";
        return 2;
    }
    if (mode == "write") {
        auto bytes = platform::nrbf::write(sample::makeSample());
        std::ofstream f(argv[2], std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return f ? 0 : 1;
    }
    std::ifstream f(argv[2], std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    auto r = platform::nrbf::read<Sample>(bytes);
    if (!r.ok()) {
        std::cerr << "read failed: " << r.error << "\n";
        return 1;
    }
    print(*r.value, std::cout);
    return 0;
}

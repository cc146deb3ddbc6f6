// The C++ half of the interop test: writes the sample graph, or reads a stream and prints it
// in the form Sample.cs prints.
//   nrbf_interop write FILE | read FILE | print
#include <fstream>
#include <iostream>
#include <iterator>

#include "interop/SamplePrint.h"
#include "platform/nrbf/Nrbf.h"

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "print") {
        sample::print(sample::makeSample(), std::cout);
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
    auto r = platform::nrbf::read<sample::Sample>(bytes);
    if (!r.ok()) {
        std::cerr << "read failed: " << r.error << "\n";
        return 1;
    }
    sample::print(*r.value, std::cout);
    return 0;
}

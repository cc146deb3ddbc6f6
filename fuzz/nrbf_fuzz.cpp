// Feeds arbitrary bytes to the save-stream reader. Whatever it accepts must write and read back.
#include <cstdint>
#include <cstdlib>

#include "interop/SampleGraph.h"
#include "platform/nrbf/Nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace nrbf = platform::nrbf;
    auto r = nrbf::read<sample::Sample>(std::span(data, size));
    if (!r.ok()) {
        if (r.error.empty()) std::abort();
        return 0;
    }
    auto again = nrbf::read<sample::Sample>(nrbf::write(*r.value));
    if (!again.ok()) std::abort();
    return 0;
}

#pragma once
// The codec: an object graph to bytes and back, in memory, so that a file's owner can put its
// own header in front and write the file safely. Bindings are described in Binding.h.
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/ObjectReader.h"
#include "platform/nrbf/ObjectWriter.h"

namespace platform::nrbf {

// Appends the stream of root to out.
template <Record T>
void write(const T& root, std::vector<std::uint8_t>& out) {
    ObjectWriter(out).writeRoot(root);
}

template <Record T>
std::vector<std::uint8_t> write(const T& root) {
    std::vector<std::uint8_t> out;
    write(root, out);
    return out;
}

template <class T>
struct ReadResult {
    std::shared_ptr<T> value;  // null on failure
    std::string error;         // empty on success
    std::size_t end = 0;       // offset just past the stream
    bool ok() const { return value != nullptr; }
};

// Reads a stream whose root is a T, starting at offset. Never throws on bad data.
template <Record T>
ReadResult<T> read(std::span<const std::uint8_t> bytes, std::size_t offset = 0) {
    ReadResult<T> r;
    try {
        Graph g;
        g.parse(bytes, offset, schemaOf<T>());
        r.value = ObjectReader(g).template readRoot<T>();
        r.end = g.end();
    } catch (const FormatError& e) {
        r.value.reset();
        r.error = e.what();
    } catch (const std::bad_alloc&) {
        r.value.reset();
        r.error = "out of memory";
    } catch (const std::length_error&) {
        r.value.reset();
        r.error = "data too large";
    }
    return r;
}

// Reads into target, which changes only on success. Returns the error text, empty on success.
template <Record T>
std::string readInto(std::span<const std::uint8_t> bytes, T& target, std::size_t offset = 0) {
    auto r = read<T>(bytes, offset);
    if (!r.ok()) return r.error;
    target = std::move(*r.value);
    return {};
}

}  // namespace platform::nrbf

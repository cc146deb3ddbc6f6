#pragma once
// A stream parsed into its objects, every class record checked against a schema. The typed
// reader then builds C++ objects from it; keeping the two apart lets references point forward.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/Layout.h"

namespace platform::nrbf {

// What goes wrong in a stream; caught at the codec's edge and turned into text.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::None;
    std::uint32_t nulls = 1;  // a run of nulls inside an array
    std::uint64_t bits = 0;   // a primitive's little-endian bytes, or the referenced id

    std::int32_t id() const { return static_cast<std::int32_t>(bits); }
};

struct Object {
    enum class Kind : std::uint8_t { Class, String, PrimitiveArray, ClassArray, Grid };
    Kind kind = Kind::Class;
    PrimitiveType element = PrimitiveType::None;  // PrimitiveArray, Grid
    std::int32_t id = 0;
    const ClassLayout* layout = nullptr;          // Class
    std::string_view text;                        // String; the element class of a ClassArray
    std::int32_t length0 = 0;                     // arrays; Grid has both
    std::int32_t length1 = 0;
    std::uint32_t first = 0;                      // Class members / ClassArray entries in values()
    std::uint32_t count = 0;
    std::size_t data = 0;                         // offset of a primitive array's bytes in the input
};

class Graph {
public:
    // Parses the stream that starts at offset; throws FormatError.
    void parse(std::span<const std::uint8_t> bytes, std::size_t offset, const Schema& schema);

    const Object* find(std::int32_t id) const {
        std::uint32_t slot = 0;
        if (id > 0 && static_cast<std::size_t>(id) < positive_.size()) slot = positive_[static_cast<std::size_t>(id)];
        else if (id < 0 && -static_cast<std::int64_t>(id) < static_cast<std::int64_t>(negative_.size()))
            slot = negative_[static_cast<std::size_t>(-static_cast<std::int64_t>(id))];
        else if (auto it = sparse_.find(id); it != sparse_.end()) slot = it->second;
        return slot ? &objects_[slot - 1] : nullptr;
    }
    std::size_t indexOf(const Object& o) const { return static_cast<std::size_t>(&o - objects_.data()); }
    std::size_t objectCount() const { return objects_.size(); }
    const std::vector<Value>& values() const { return values_; }
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    std::int32_t rootId() const { return rootId_; }
    // Offset just past the message-end record.
    std::size_t end() const { return end_; }

private:
    friend class GraphParser;
    std::span<const std::uint8_t> bytes_;
    std::vector<Object> objects_;
    // Object index + 1 by id: ids up to a bound that the data size sets are looked up directly,
    // the rest (only a hostile stream has them) by hash.
    std::vector<std::uint32_t> positive_;
    std::vector<std::uint32_t> negative_;
    std::unordered_map<std::int32_t, std::uint32_t> sparse_;
    std::vector<Value> values_;
    std::int32_t rootId_ = 0;
    std::size_t end_ = 0;
};

}  // namespace platform::nrbf

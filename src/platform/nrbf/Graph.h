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
    // Of an array's entry, the nulls it stands for (a run); of a member's record, the offset just
    // past it in the input, where the next member starts. One field keeps a value at 16 bytes,
    // small enough to travel in registers.
    std::uint32_t extent = 1;
    std::uint64_t bits = 0;   // a primitive's little-endian bytes, or the referenced id

    std::int32_t id() const { return static_cast<std::int32_t>(bits); }
    std::uint32_t nulls() const { return extent; }
    std::size_t end() const { return extent; }
};

struct Object {
    enum class Kind : std::uint8_t { Class, String, PrimitiveArray, ClassArray, Grid };
    Kind kind = Kind::Class;
    PrimitiveType element = PrimitiveType::None;  // PrimitiveArray, Grid
    std::int32_t id = 0;
    const ClassLayout* layout = nullptr;          // Class; the element class of a ClassArray
    std::string_view text;                        // String; the element class of a ClassArray
    std::int32_t length0 = 0;                     // arrays; Grid has both
    std::int32_t length1 = 0;
    // A ClassArray's entries in values(). A Class's members start at data in the input: its
    // numbers are read where they lie, its other members (layout widths 0) are values in values()
    // from first, one each. count: a Class's members, a ClassArray's entries.
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::size_t data = 0;                         // and the offset of a primitive array's bytes
};

class Graph {
public:
    // Parses the stream that starts at offset; throws FormatError.
    void parse(std::span<const std::uint8_t> bytes, std::size_t offset, const Schema& schema);

    // Inline for the ids a writer gives (from 1 up); the rest are looked for out of line.
    const Object* find(std::int32_t id) const {
        if (id > 0 && static_cast<std::size_t>(id) < positive_.size()) [[likely]] {
            const std::uint32_t slot = positive_[static_cast<std::size_t>(id)];
            return slot ? &objects_[slot - 1] : nullptr;
        }
        return findElsewhere(id);
    }
    std::size_t indexOf(const Object& o) const { return static_cast<std::size_t>(&o - objects_.data()); }
    // Member i of a class object as a value, a number decoded from where it lies.
    Value member(const Object& o, std::uint32_t i) const;
    std::size_t objectCount() const { return objects_.size(); }
    const std::vector<Value>& values() const { return values_; }
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    std::int32_t rootId() const { return rootId_; }
    // Offset just past the message-end record.
    std::size_t end() const { return end_; }

private:
    friend class GraphParser;
    const Object* findElsewhere(std::int32_t id) const;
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

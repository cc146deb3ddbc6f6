/*
 * Turns single records of the binary object stream into bytes at the end of a byte vector. The
 * vector is kept longer than its content: used_ marks where the written bytes stop, and grow adds
 * space behind it. Fixed-size record parts are filled in through one pointer from room, while
 * variable parts go through value and lengthPrefixed. ObjectWriter calls header and library first,
 * then the object records, and end last, which cuts off the unused tail.
 */
#include "platform/nrbf/RecordWriter.h"

#include <algorithm>
#include <bit>

namespace platform::nrbf {

// Array elements are copied with memcpy and no byte swapping, so a big-endian build would produce
// different bytes.
static_assert(std::endian::native == std::endian::little, "records are written in host byte order");

// Resizing may move the buffer, so a pointer into it taken earlier must not be used after this.
void RecordWriter::grow(std::size_t n) {
    // Steps of 64 KB: few regrowths for a saved game, little zero filling past its end.
    constexpr std::size_t kStep = 64 * 1024;
    out_.resize(used_ + std::max(n, kStep));
}

void RecordWriter::header(std::int32_t rootId) {
    // One type byte and four 32-bit values make 17 bytes.
    std::uint8_t* p = room(17);
    *p = static_cast<std::uint8_t>(RecordType::SerializedStreamHeader);
    put<std::int32_t>(p + 1, rootId);
    put<std::int32_t>(p + 5, -1);
    put<std::int32_t>(p + 9, 1);
    put<std::int32_t>(p + 13, 0);
}

void RecordWriter::library(std::int32_t id, std::string_view name) {
    type(RecordType::BinaryLibrary);
    value(id);
    lengthPrefixed(name);
}

void RecordWriter::classWithMembersAndTypes(std::int32_t id, const ClassLayout& layout, std::int32_t libraryId) {
    type(layout.system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    value(id);
    lengthPrefixed(layout.name);
    value(static_cast<std::int32_t>(layout.memberNames.size()));
    for (const auto& n : layout.memberNames) lengthPrefixed(n);
    // All type bytes come first; the second loop then adds details only for the types that need
    // them, in the same member order.
    for (const auto& t : layout.memberTypes) value(static_cast<std::uint8_t>(t.binary));
    for (const auto& t : layout.memberTypes) {
        switch (t.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: value(static_cast<std::uint8_t>(t.primitive)); break;
            case BinaryType::SystemClass: lengthPrefixed(t.className); break;
            case BinaryType::Class:
                lengthPrefixed(t.className);
                value(libraryId);
                break;
            default: break;
        }
    }
    if (!layout.system) value(libraryId);
}

void RecordWriter::string(std::int32_t id, std::string_view text) {
    type(RecordType::BinaryObjectString);
    value(id);
    lengthPrefixed(text);
}

// A run of 255 still fits the one-byte count, while 256 takes the 32-bit form. Zero writes
// nothing, so arrayBody can call this before every non-null item.
void RecordWriter::nulls(std::int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
        null();
    } else if (count < 256) {
        std::uint8_t* p = room(2);
        p[0] = static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256);
        p[1] = static_cast<std::uint8_t>(count);
    } else {
        type(RecordType::ObjectNullMultiple);
        value(count);
    }
}

void RecordWriter::primitiveArray(std::int32_t id, PrimitiveType t, std::int32_t length, const void* data) {
    primitiveArray(id, t, length, data, static_cast<std::size_t>(length));
}

void RecordWriter::primitiveArray(std::int32_t id, PrimitiveType t, std::int32_t length, const void* data, std::size_t n) {
    const auto width = static_cast<std::size_t>(primitiveSize(t));
    const std::size_t size = static_cast<std::size_t>(length) * width;
    std::uint8_t* p = room(10 + size);
    *p = static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive);
    put(p + 1, id);
    put(p + 5, length);
    p[9] = static_cast<std::uint8_t>(t);
    // With length 8, n 5 and 4-byte elements, size is 32: 20 bytes are copied and 12 zeroed. The
    // minimum keeps an n above length from running past the record.
    const std::size_t filled = std::min(n * width, size);
    if (filled) std::memcpy(p + 10, data, filled);
    std::memset(p + 10 + filled, 0, size - filled);
}

void RecordWriter::classArray(std::int32_t id, std::int32_t length, std::string_view elementClass,
                              std::int32_t libraryId) {
    std::uint8_t* p = room(15);
    *p = static_cast<std::uint8_t>(RecordType::BinaryArray);
    put(p + 1, id);
    p[5] = static_cast<std::uint8_t>(ArrayShape::Single);
    put<std::int32_t>(p + 6, 1);
    put(p + 10, length);
    p[14] = static_cast<std::uint8_t>(BinaryType::Class);
    lengthPrefixed(elementClass);
    value(libraryId);
}

// Writes only the front of the record; the caller must follow it with the raw cells, length0 times
// length1 of them.
void RecordWriter::grid(std::int32_t id, std::int32_t length0, std::int32_t length1, PrimitiveType t) {
    std::uint8_t* p = room(20);
    *p = static_cast<std::uint8_t>(RecordType::BinaryArray);
    put(p + 1, id);
    p[5] = static_cast<std::uint8_t>(ArrayShape::Rectangular);
    put<std::int32_t>(p + 6, 2);
    put(p + 10, length0);
    put(p + 14, length1);
    p[18] = static_cast<std::uint8_t>(BinaryType::Primitive);
    p[19] = static_cast<std::uint8_t>(t);
}

void RecordWriter::end() {
    type(RecordType::MessageEnd);
    out_.resize(used_);
}

void RecordWriter::lengthPrefixed(std::string_view text) {
    // Length in 7-bit groups, low group first, then the UTF-8 bytes.
    std::uint8_t length[5];
    std::size_t k = 0;
    auto n = static_cast<std::uint32_t>(text.size());
    // A length of 300 gives 0xAC, 0x02. The body runs once even for empty text, which yields a
    // single zero byte, and 32 bits never need more than five groups.
    do {
        std::uint8_t b = n & 0x7F;
        n >>= 7;
        if (n) b |= 0x80;
        length[k++] = b;
    } while (n);
    std::uint8_t* p = room(k + text.size());
    std::memcpy(p, length, k);
    if (!text.empty()) std::memcpy(p + k, text.data(), text.size());
}

}  // namespace platform::nrbf

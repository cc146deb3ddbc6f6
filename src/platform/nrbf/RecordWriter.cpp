#include "platform/nrbf/RecordWriter.h"

#include <bit>

namespace platform::nrbf {

static_assert(std::endian::native == std::endian::little, "records are written in host byte order");

void RecordWriter::header(std::int32_t rootId) {
    type(RecordType::SerializedStreamHeader);
    value<std::int32_t>(rootId);
    value<std::int32_t>(-1);
    value<std::int32_t>(1);
    value<std::int32_t>(0);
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
    for (const auto& t : layout.memberTypes) out_.push_back(static_cast<std::uint8_t>(t.binary));
    for (const auto& t : layout.memberTypes) {
        switch (t.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: out_.push_back(static_cast<std::uint8_t>(t.primitive)); break;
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

void RecordWriter::classWithId(std::int32_t id, std::int32_t metadataId) {
    type(RecordType::ClassWithId);
    value(id);
    value(metadataId);
}

void RecordWriter::string(std::int32_t id, std::string_view text) {
    type(RecordType::BinaryObjectString);
    value(id);
    lengthPrefixed(text);
}

void RecordWriter::reference(std::int32_t id) {
    type(RecordType::MemberReference);
    value(id);
}

void RecordWriter::null() { type(RecordType::ObjectNull); }

void RecordWriter::nulls(std::int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
        null();
    } else if (count < 256) {
        type(RecordType::ObjectNullMultiple256);
        out_.push_back(static_cast<std::uint8_t>(count));
    } else {
        type(RecordType::ObjectNullMultiple);
        value(count);
    }
}

void RecordWriter::primitiveArray(std::int32_t id, PrimitiveType t, std::int32_t length, const void* data) {
    type(RecordType::ArraySinglePrimitive);
    value(id);
    value(length);
    out_.push_back(static_cast<std::uint8_t>(t));
    raw(data, static_cast<std::size_t>(length) * static_cast<std::size_t>(primitiveSize(t)));
}

void RecordWriter::classArray(std::int32_t id, std::int32_t length, std::string_view elementClass,
                              std::int32_t libraryId) {
    type(RecordType::BinaryArray);
    value(id);
    out_.push_back(static_cast<std::uint8_t>(ArrayShape::Single));
    value<std::int32_t>(1);
    value(length);
    out_.push_back(static_cast<std::uint8_t>(BinaryType::Class));
    lengthPrefixed(elementClass);
    value(libraryId);
}

void RecordWriter::grid(std::int32_t id, std::int32_t length0, std::int32_t length1, PrimitiveType t) {
    type(RecordType::BinaryArray);
    value(id);
    out_.push_back(static_cast<std::uint8_t>(ArrayShape::Rectangular));
    value<std::int32_t>(2);
    value(length0);
    value(length1);
    out_.push_back(static_cast<std::uint8_t>(BinaryType::Primitive));
    out_.push_back(static_cast<std::uint8_t>(t));
}

void RecordWriter::end() { type(RecordType::MessageEnd); }

void RecordWriter::lengthPrefixed(std::string_view text) {
    // Length in 7-bit groups, low group first, then the UTF-8 bytes.
    auto n = static_cast<std::uint32_t>(text.size());
    do {
        std::uint8_t b = n & 0x7F;
        n >>= 7;
        if (n) b |= 0x80;
        out_.push_back(b);
    } while (n);
    raw(text.data(), text.size());
}

}  // namespace platform::nrbf

#pragma once
// Appends single records of the format to a byte buffer; knows nothing of C++ classes.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/nrbf/Layout.h"
#include "platform/nrbf/Records.h"

namespace platform::nrbf {

class RecordWriter {
public:
    explicit RecordWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void header(std::int32_t rootId);
    void library(std::int32_t id, std::string_view name);
    // The first object of a class: its name, members and their types.
    void classWithMembersAndTypes(std::int32_t id, const ClassLayout& layout, std::int32_t libraryId);
    // A later object of a class already described by object metadataId.
    void classWithId(std::int32_t id, std::int32_t metadataId);
    void string(std::int32_t id, std::string_view text);
    void reference(std::int32_t id);
    void null();
    // A run of nulls inside an array, in the shortest record.
    void nulls(std::int32_t count);
    void primitiveArray(std::int32_t id, PrimitiveType type, std::int32_t length, const void* data);
    void classArray(std::int32_t id, std::int32_t length, std::string_view elementClass, std::int32_t libraryId);
    void grid(std::int32_t id, std::int32_t length0, std::int32_t length1, PrimitiveType type);
    void end();

    template <class T>
    void value(T v) {
        if constexpr (std::is_same_v<T, bool>) {
            out_.push_back(v ? 1 : 0);
        } else {
            std::uint8_t b[sizeof(T)];
            std::memcpy(b, &v, sizeof(T));
            for (std::uint8_t x : b) out_.push_back(x);
        }
    }
    void raw(const void* data, std::size_t size) {
        auto* p = static_cast<const std::uint8_t*>(data);
        out_.insert(out_.end(), p, p + size);
    }

private:
    void type(RecordType t) { out_.push_back(static_cast<std::uint8_t>(t)); }
    void lengthPrefixed(std::string_view text);

    std::vector<std::uint8_t>& out_;
};

}  // namespace platform::nrbf

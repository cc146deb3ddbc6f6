#pragma once
// Appends single records of the format to a byte buffer; knows nothing of C++ classes. The buffer
// is grown ahead in large steps and written through a cursor, so a record costs one bounds check;
// it holds exactly the records written once end() has run or the writer is gone.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/nrbf/Layout.h"
#include "platform/nrbf/Records.h"

namespace platform::nrbf {

class RecordWriter {
public:
    explicit RecordWriter(std::vector<std::uint8_t>& out) : out_(out), used_(out.size()) {}
    ~RecordWriter() { out_.resize(used_); }
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    void header(std::int32_t rootId);
    void library(std::int32_t id, std::string_view name);
    // The first object of a class: its name, members and their types.
    void classWithMembersAndTypes(std::int32_t id, const ClassLayout& layout, std::int32_t libraryId);
    // A later object of a class already described by object metadataId.
    void classWithId(std::int32_t id, std::int32_t metadataId) {
        std::uint8_t* p = room(9);
        *p = static_cast<std::uint8_t>(RecordType::ClassWithId);
        put(p + 1, id);
        put(p + 5, metadataId);
    }
    void string(std::int32_t id, std::string_view text);
    void reference(std::int32_t id) {
        std::uint8_t* p = room(5);
        *p = static_cast<std::uint8_t>(RecordType::MemberReference);
        put(p + 1, id);
    }
    void null() { *room(1) = static_cast<std::uint8_t>(RecordType::ObjectNull); }
    // A run of nulls inside an array, in the shortest record.
    void nulls(std::int32_t count);
    void primitiveArray(std::int32_t id, PrimitiveType type, std::int32_t length, const void* data);
    // The same with its elements beyond the first n zero.
    void primitiveArray(std::int32_t id, PrimitiveType type, std::int32_t length, const void* data, std::size_t n);
    void classArray(std::int32_t id, std::int32_t length, std::string_view elementClass, std::int32_t libraryId);
    void grid(std::int32_t id, std::int32_t length0, std::int32_t length1, PrimitiveType type);
    void end();

    template <class T>
    void value(T v) {
        static_assert(std::is_arithmetic_v<T>);
        if constexpr (std::is_same_v<T, bool>) {
            *room(1) = v ? 1 : 0;
        } else {
            put(room(sizeof(T)), v);
        }
    }
    void raw(const void* data, std::size_t size) {
        if (size) std::memcpy(room(size), data, size);
    }
    // The next n bytes of the buffer, taken for the caller to fill before the next record.
    [[gnu::always_inline]] std::uint8_t* room(std::size_t n) {
        if (out_.size() - used_ < n) grow(n);
        std::uint8_t* p = out_.data() + used_;
        used_ += n;
        return p;
    }

private:
    void grow(std::size_t n);
    template <class T>
    static void put(std::uint8_t* p, T v) {
        std::memcpy(p, &v, sizeof(T));
    }
    void type(RecordType t) { *room(1) = static_cast<std::uint8_t>(t); }
    void lengthPrefixed(std::string_view text);

    std::vector<std::uint8_t>& out_;
    std::size_t used_;  // the bytes written; out_ may be longer until end()
};

}  // namespace platform::nrbf

#pragma once
// The writer's record ids by key (an object's address, a type's tag, a string's text): open
// addressing in one array, so that the thousands of objects of a saved game cost no allocation
// each. Ids are never 0; 0 marks a free place.
#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace platform::nrbf {

template <class Key>
class IdTable {
public:
    // Room for about half of places keys before it grows.
    explicit IdTable(std::size_t places = 64) { grow(std::bit_ceil(places < 64 ? std::size_t{64} : places)); }

    // The id stored for key; a new key gets a place holding 0, which the caller fills in before
    // the next call.
    [[gnu::always_inline]] std::int32_t& slot(Key key) {
        if (2 * (count_ + 1) > entries_.size()) grow(2 * entries_.size());
        std::size_t i = place(key);
        if (entries_[i].id == 0) {
            entries_[i].key = key;
            ++count_;
        }
        return entries_[i].id;
    }

private:
    struct Entry {
        Key key{};
        std::int32_t id = 0;
    };

    static std::uint64_t hash(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }
    static std::uint64_t hash(std::string_view s) { return std::hash<std::string_view>{}(s); }

    // The place of key, or the free place where it belongs.
    std::size_t place(Key key) const {
        // Fibonacci hashing spreads the aligned low bits of an address over the whole table.
        const std::size_t mask = entries_.size() - 1;
        std::size_t i = static_cast<std::size_t>((hash(key) * 0x9E3779B97F4A7C15ull) >> shift_) & mask;
        while (entries_[i].id != 0 && !(entries_[i].key == key)) i = (i + 1) & mask;
        return i;
    }

    void grow(std::size_t size) {
        std::vector<Entry> old = std::move(entries_);
        entries_.assign(size, Entry{});
        shift_ = 64 - std::countr_zero(size);
        for (const Entry& e : old)
            if (e.id != 0) entries_[place(e.key)] = e;
    }

    std::vector<Entry> entries_;
    std::size_t count_ = 0;
    int shift_ = 64;
};

}  // namespace platform::nrbf

#pragma once
// Writes an object graph through the classes' bindings: the root first, then every object it
// references in the order they were met. Shared objects and equal strings are written once.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/Binding.h"
#include "platform/nrbf/LayoutBuilder.h"
#include "platform/nrbf/RecordWriter.h"

namespace platform::nrbf {

namespace detail {
template <class T>
inline constexpr char typeTag = 0;
template <class E>
struct ListTag {};
template <class E>
struct EmptyArrayTag {};

// A list's capacity the way the platform's list grows it by appending: 0, 4, 8, 16, ...
inline std::int32_t listCapacity(std::size_t size) {
    if (size == 0) return 0;
    return static_cast<std::int32_t>(std::bit_ceil(size < 4 ? std::size_t{4} : size));
}
}  // namespace detail

class ObjectWriter {
public:
    static constexpr std::int32_t kRootId = 1;
    static constexpr std::int32_t kLibraryId = 2;

    explicit ObjectWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    template <Record T>
    void writeRoot(const T& root) {
        out_.header(kRootId);
        out_.library(kLibraryId, kLibraryName);
        writeClass<T>(*this, &root, kRootId, 0);
        while (head_ < queue_.size()) {
            Pending p = queue_[head_++];
            p.write(*this, p.object, p.id, p.extra);
        }
        out_.end();
    }

private:
    using WriteFn = void (*)(ObjectWriter&, const void*, std::int32_t id, std::size_t extra);
    struct Pending {
        std::int32_t id;
        const void* object;
        std::size_t extra;
        WriteFn write;
    };

    class Members {
    public:
        explicit Members(ObjectWriter& w) : w_(w) {}
        template <class N, class F>
        void operator()(const N&, F& field) { w_.member<F, DefaultForm>(field); }
        template <class N, class F, class Form>
        void operator()(const N&, F& field, Form) { w_.member<F, Form>(field); }

    private:
        ObjectWriter& w_;
    };

    std::int32_t newId() { return nextId_++; }

    std::int32_t enqueue(const void* object, std::size_t extra, WriteFn fn) {
        std::int32_t id = newId();
        queue_.push_back({id, object, extra, fn});
        return id;
    }

    // Returns true when the class was described before; otherwise remembers id as its description.
    bool describedBefore(const void* tag, std::int32_t id, std::int32_t& metadataId) {
        auto [it, added] = metadata_.try_emplace(tag, id);
        metadataId = it->second;
        return !added;
    }

    template <Record T>
    static void writeClass(ObjectWriter& w, const void* object, std::int32_t id, std::size_t) {
        std::int32_t meta;
        if (w.describedBefore(&detail::typeTag<T>, id, meta))
            w.out_.classWithId(id, meta);
        else
            w.out_.classWithMembersAndTypes(id, layoutOf<T>(), kLibraryId);
        Members m(w);
        const_cast<T*>(static_cast<const T*>(object))->nrbfMembers(m);
    }

    template <class F, class Form>
    void member(const F& f) {
        if constexpr (Primitive<F>) {
            out_.value(f);
        } else if constexpr (std::is_same_v<F, std::string>) {
            string(f);
        } else if constexpr (std::is_same_v<F, std::optional<std::string>>) {
            if (f) string(*f); else out_.null();
        } else if constexpr (NamedEnum<F>) {
            enumObject(f);
        } else if constexpr (ClassRef<F>) {
            classRef(f);
        } else if constexpr (Sequence<F>) {
            if constexpr (IsOptional<F>::value) {
                if (!f) { out_.null(); return; }
                sequence<typename F::value_type, Form>(*f);
            } else {
                sequence<F, Form>(f);
            }
        } else if constexpr (GridField<F>) {
            if constexpr (IsOptional<F>::value) {
                if (!f) { out_.null(); return; }
                out_.reference(enqueue(&*f, 0, &writeGrid<typename GridOf<F>::type>));
            } else {
                out_.reference(enqueue(&f, 0, &writeGrid<typename GridOf<F>::type>));
            }
        } else {
            static_assert(sizeof(F) == 0, "this member type cannot be saved");
        }
    }

    void string(const std::string& s) {
        auto [it, added] = strings_.try_emplace(std::string_view(s), 0);
        if (!added) {
            out_.reference(it->second);
            return;
        }
        it->second = newId();
        out_.string(it->second, s);
    }

    // Enums are values: written in place, under ids of their own below zero.
    template <NamedEnum E>
    void enumObject(E e) {
        std::int32_t id = -newId();
        std::int32_t meta;
        if (describedBefore(&detail::typeTag<E>, id, meta)) {
            out_.classWithId(id, meta);
        } else {
            ClassLayout l;
            l.name = enumName<E>();
            l.memberNames = {"value__"};
            l.memberTypes = {memberTypeOf<std::underlying_type_t<E>>()};
            out_.classWithMembersAndTypes(id, l, kLibraryId);
        }
        out_.value(static_cast<std::underlying_type_t<E>>(e));
    }

    template <class F>
    void classRef(const F& f) {
        using T = typename ClassOf<F>::type;
        if constexpr (IsShared<F>::value) {
            if (!f) { out_.null(); return; }
            auto [it, added] = shared_.try_emplace(f.get(), 0);
            if (added) it->second = enqueue(f.get(), 0, &writeClass<T>);
            out_.reference(it->second);
        } else if constexpr (IsUnique<F>::value || IsOptional<F>::value) {
            if (!f) { out_.null(); return; }
            out_.reference(enqueue(&*f, 0, &writeClass<T>));
        } else {
            out_.reference(enqueue(&f, 0, &writeClass<T>));
        }
    }

    template <class C, class Form>
    void sequence(const C& c) {
        using E = typename SequenceOf<C>::type;
        static_assert(!std::is_same_v<C, std::vector<bool>>, "a vector of bool has no contiguous storage");
        if constexpr (writtenAsList<C, Form>())
            out_.reference(enqueue(c.data(), c.size(), &writeList<E>));
        else
            out_.reference(enqueue(c.data(), c.size(), &writeArray<E>));
    }

    // A plain array (extra = its length).
    template <class E>
    static void writeArray(ObjectWriter& w, const void* data, std::int32_t id, std::size_t n) {
        w.arrayBody<E>(static_cast<const E*>(data), id, n, n);
    }

    template <class E>
    void arrayBody(const E* items, std::int32_t id, std::size_t n, std::size_t capacity) {
        auto length = static_cast<std::int32_t>(capacity);
        if constexpr (Primitive<E>) {
            if (capacity == n) {
                out_.primitiveArray(id, primitiveOf<E>(), length, items);
                return;
            }
            // The places beyond the count are zero.
            std::vector<std::uint8_t> whole(capacity * sizeof(E), 0);
            if (n) std::memcpy(whole.data(), items, n * sizeof(E));
            out_.primitiveArray(id, primitiveOf<E>(), length, whole.data());
        } else {
            out_.classArray(id, length, ClassOf<E>::type::nrbfName, kLibraryId);
            std::int32_t run = 0;
            for (std::size_t i = 0; i < n; ++i) {
                bool isNull;
                if constexpr (IsShared<E>::value || IsUnique<E>::value || IsOptional<E>::value)
                    isNull = !items[i];
                else
                    isNull = false;
                if (isNull) {
                    ++run;
                    continue;
                }
                out_.nulls(run);
                run = 0;
                classRef(items[i]);
            }
            out_.nulls(run + static_cast<std::int32_t>(capacity - n));
        }
    }

    // The generic list (extra = its count): backing array, count, change counter.
    template <class E>
    static void writeList(ObjectWriter& w, const void* data, std::int32_t id, std::size_t n) {
        std::int32_t meta;
        if (w.describedBefore(&detail::typeTag<detail::ListTag<E>>, id, meta))
            w.out_.classWithId(id, meta);
        else
            w.out_.classWithMembersAndTypes(id, detail::listLayout<E>(), kLibraryId);
        if (n == 0) {
            // Every empty list of an element type shares one empty array, as the platform's do.
            auto [it, added] = w.emptyArrays_.try_emplace(&detail::typeTag<detail::EmptyArrayTag<E>>, 0);
            if (added) it->second = w.enqueue(data, 0, &writeArray<E>);
            w.out_.reference(it->second);
        } else {
            w.out_.reference(w.enqueue(data, n, &writeBacking<E>));
        }
        w.out_.value(static_cast<std::int32_t>(n));
        w.out_.value(static_cast<std::int32_t>(n));
    }

    template <class E>
    static void writeBacking(ObjectWriter& w, const void* data, std::int32_t id, std::size_t n) {
        w.arrayBody<E>(static_cast<const E*>(data), id, n, static_cast<std::size_t>(detail::listCapacity(n)));
    }

    template <class E>
    static void writeGrid(ObjectWriter& w, const void* object, std::int32_t id, std::size_t) {
        const auto& g = *static_cast<const Grid<E>*>(object);
        w.out_.grid(id, g.length0(), g.length1(), primitiveOf<E>());
        w.out_.raw(g.cells().data(), g.cells().size() * sizeof(E));
    }

    RecordWriter out_;
    std::int32_t nextId_ = kLibraryId + 1;
    std::vector<Pending> queue_;
    std::size_t head_ = 0;
    std::unordered_map<const void*, std::int32_t> shared_;
    std::unordered_map<std::string_view, std::int32_t> strings_;
    std::unordered_map<const void*, std::int32_t> metadata_;
    std::unordered_map<const void*, std::int32_t> emptyArrays_;
};

}  // namespace platform::nrbf

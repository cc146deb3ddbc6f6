#pragma once
// Writes an object graph through the classes' bindings: the root first, then every object it
// references in the order they were met. Shared objects and equal strings are written once.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/nrbf/Binding.h"
#include "platform/nrbf/IdTable.h"
#include "platform/nrbf/LayoutBuilder.h"
#include "platform/nrbf/Numbers.h"
#include "platform/nrbf/RecordWriter.h"

namespace platform::nrbf {

namespace detail {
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

    // Room for the objects of a played game from the start: its shared objects, and the most of
    // them waiting to be written at one time (a played slot holds about 4,000 and 2,300).
    explicit ObjectWriter(std::vector<std::uint8_t>& out) : out_(out), shared_(8192) { queue_.reserve(4096); }

    template <Record T>
    void writeRoot(const T& root) {
        out_.header(kRootId);
        out_.library(kLibraryId, kLibraryName);
        writeClass<T>(*this, &root, kRootId, 0);
        while (head_ < queue_.size()) {
            const Pending p = queue_[head_++];
            p.write(*this, p.object, p.id, p.extra);
        }
        out_.end();
    }

private:
    using WriteFn = void (*)(ObjectWriter&, const void*, std::int32_t id, std::size_t extra);
    struct Pending {
        // A count in a stream is 32 bits, so extra fits in 32: the record is 24 bytes, not 32.
        Pending(std::int32_t i, const void* o, std::size_t e, WriteFn w)
            : object(o), write(w), id(i), extra(static_cast<std::uint32_t>(e)) {}
        const void* object;
        WriteFn write;
        std::int32_t id;
        std::uint32_t extra;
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
        // The queue holds only what is still to write: the written front goes before it would grow.
        if (queue_.size() == queue_.capacity() && 2 * head_ >= queue_.size()) {
            queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(head_));
            head_ = 0;
        }
        // Made in place: a record built aside and copied in stalls on every object.
        queue_.emplace_back(id, object, extra, fn);
        return id;
    }

    // Returns true when the class was described before; otherwise remembers id as its description.
    bool describedBefore(const void* tag, std::int32_t id, std::int32_t& metadataId) {
        // Objects of one class mostly come in a row.
        if (tag == lastTag_) {
            metadataId = lastMetadata_;
            return true;
        }
        std::int32_t& known = metadata_.slot(tag);
        if (known == 0) {
            known = id;
            return false;
        }
        metadataId = known;
        lastTag_ = tag;
        lastMetadata_ = known;
        return true;
    }

    template <Record T>
    static void writeClass(ObjectWriter& w, const void* object, std::int32_t id, std::size_t) {
        const ClassLayout& layout = layoutOf<T>();
        std::int32_t meta;
        if (w.describedBefore(&detail::typeTag<T>, id, meta))
            w.out_.classWithId(id, meta);
        else
            w.out_.classWithMembersAndTypes(id, layout, kLibraryId);
        T& o = *const_cast<T*>(static_cast<const T*>(object));
        if (layout.primitivesOnly) {
            NumbersOut m(w.out_.room(layout.primitiveBytes));
            o.nrbfMembers(m);
        } else {
            Members m(w);
            o.nrbfMembers(m);
        }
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
        std::int32_t& id = strings_.slot(std::string_view(s));
        if (id != 0) {
            out_.reference(id);
            return;
        }
        id = newId();
        out_.string(id, s);
    }

    // Enums are values: written in place, under ids of their own below zero.
    template <NamedEnum E>
    void enumObject(E e) {
        std::int32_t id = -newId();
        std::int32_t meta;
        if (describedBefore(&detail::typeTag<E>, id, meta))
            out_.classWithId(id, meta);
        else
            out_.classWithMembersAndTypes(id, enumLayoutOf<E>(), kLibraryId);
        out_.value(static_cast<std::underlying_type_t<E>>(e));
    }

    template <class F>
    void classRef(const F& f) {
        using T = typename ClassOf<F>::type;
        if constexpr (IsShared<F>::value) {
            if (!f) { out_.null(); return; }
            std::int32_t& id = shared_.slot(f.get());
            if (id == 0) id = enqueue(f.get(), 0, &writeClass<T>);
            out_.reference(id);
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
            // The places beyond the count are zero.
            out_.primitiveArray(id, primitiveOf<E>(), length, items, n);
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
            w.out_.classWithMembersAndTypes(id, listLayoutOf<E>(), kLibraryId);
        if (n == 0) {
            // Every empty list of an element type shares one empty array, as the platform's do.
            std::int32_t& empty = w.emptyArrays_.slot(&detail::typeTag<detail::EmptyArrayTag<E>>);
            if (empty == 0) empty = w.enqueue(data, 0, &writeArray<E>);
            w.out_.reference(empty);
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
    IdTable<const void*> shared_;
    IdTable<std::string_view> strings_;
    IdTable<const void*> metadata_;
    IdTable<const void*> emptyArrays_;
    const void* lastTag_ = nullptr;  // the class described last looked up, and its description
    std::int32_t lastMetadata_ = 0;
};

}  // namespace platform::nrbf

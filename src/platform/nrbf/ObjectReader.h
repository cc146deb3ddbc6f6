#pragma once
// Builds C++ objects from a parsed graph through the classes' bindings, checking that every
// reference leads to an object of the class the member expects.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/Binding.h"
#include "platform/nrbf/Graph.h"
#include "platform/nrbf/LayoutBuilder.h"
#include "platform/nrbf/Numbers.h"

namespace platform::nrbf {

class ObjectReader {
public:
    // The budget bounds what a small stream can make by referring to one big object many
    // times; a real save spends far below one unit per byte.
    explicit ObjectReader(const Graph& g)
        : g_(g), building_(g.objectCount(), 0), shared_(g.objectCount()), budget_(16 * g.bytes().size() + (4u << 20)) {}

    template <Record T>
    std::shared_ptr<T> readRoot() {
        const Object* root = g_.find(g_.rootId());
        auto out = std::make_shared<T>();
        classObject(*root, *out, "the root");
        return out;
    }

private:
    // A shared object already made: the pointer that first took it (it stays where it is while
    // the graph is read) and its type, so that later references share it without a copy here.
    struct Shared {
        const void* holder = nullptr;
        const void* tag = nullptr;
    };

    // Walks a class object's members in order: numbers where they lie, the others from values().
    // Under the layout made from the binding itself (Own) every member is where and what the
    // binding says, which the graph checked against the record; under another C++ type's layout
    // of the same name each member's type is checked here.
    template <bool Own>
    class Members {
    public:
        Members(ObjectReader& r, const Object& o)
            : r_(r), o_(o), at_(r.g_.bytes().data() + o.data), slot_(r.g_.values().data() + o.first) {}
        template <class N, class F>
        void operator()(const N&, F& field) { next<F, DefaultForm>(field, DefaultForm{}); }
        template <class N, class F, class Form>
        void operator()(const N&, F& field, Form form) { next<F, Form>(field, form); }

    private:
        // Inlined into the bindings: most members are numbers, read in a few instructions.
        template <class F, class Form>
        [[gnu::always_inline]] void next(F& field, Form form) {
            if constexpr (Own) {
                if constexpr (Primitive<F>) {
                    read(field);
                    at_ += sizeof(F);
                } else {
                    record<F, Form>(field, form);
                }
            } else {
                if (i_ >= o_.count) tooFew();
                if (const std::uint8_t width = o_.layout->widths[i_]) {
                    number(field);
                    at_ += width;
                } else {
                    record<F, Form>(field, form);
                }
            }
            ++i_;
        }
        template <class F, class Form>
        [[gnu::always_inline]] void record(F& field, Form form) {
            const Value& v = *slot_++;
            r_.field<F, Form>(v, field, form, o_.layout->memberNames[i_]);
            at_ = r_.g_.bytes().data() + v.end();
        }
        template <class F>
        [[gnu::always_inline]] void read(F& field) {
            if constexpr (std::is_same_v<F, bool>) field = *at_ != 0;
            else std::memcpy(&field, at_, sizeof(F));
        }
        template <class F>
        [[gnu::always_inline]] void number(F& field) {
            if constexpr (Primitive<F>) {
                if (o_.layout->memberTypes[i_].primitive == primitiveOf<F>()) return read(field);
            }
            wrongType();
        }
        [[noreturn, gnu::cold]] void tooFew() const { fail(o_.layout->name + " has fewer members than its binding"); }
        [[noreturn, gnu::cold]] void wrongType() const { fail(o_.layout->memberNames[i_] + " has the wrong type"); }

        ObjectReader& r_;
        const Object& o_;
        const std::uint8_t* at_;  // the next member's bytes
        const Value* slot_;       // the next member's value, when it is no number
        std::uint32_t i_ = 0;
    };

    [[noreturn]] static void fail(const std::string& what) { throw FormatError(what); }

    void spend(std::size_t n) {
        if (n > budget_) fail("the data expands beyond any saved game");
        budget_ -= n;
    }

    [[gnu::always_inline]] const Object& target(const Value& v, const std::string& where) const {
        // Only what the root reaches is looked at, so a reference is resolved on the way.
        const Object* o = v.kind == Value::Kind::Reference ? g_.find(v.id()) : nullptr;
        if (!o) noTarget(v, where);
        return *o;
    }
    [[noreturn, gnu::cold]] static void noTarget(const Value& v, const std::string& where) {
        if (v.kind != Value::Kind::Reference) fail(where + " is not an object");
        fail(where + ": reference to missing object " + std::to_string(v.id()));
    }

    // Whether o is an object of the class the layout of tag (named name) describes. The tag
    // settles it at once; a layout of another C++ type under the same name is accepted by name.
    [[gnu::always_inline]] static bool isClass(const Object& o, const void* tag, std::string_view name) {
        return o.kind == Object::Kind::Class && (o.layout->tag == tag || o.layout->name == name);
    }

    template <Record T>
    void classObject(const Object& o, T& out, const std::string& where) {
        if (!isClass(o, &detail::typeTag<T>, T::nrbfName)) fail(where + " is not a " + std::string(T::nrbfName));
        if (o.layout->primitivesOnly && o.layout->tag == &detail::typeTag<T>) {
            // T's own layout, numbers only: they lie in the record as the binding lists them,
            // and there is nothing in it that could contain it.
            if (depth_ + 1 > kMaxDepth) fail("objects nested too deep");
            spend(o.count + 1);
            NumbersIn m(g_.bytes().data() + o.data);
            out.nrbfMembers(m);
            return;
        }
        std::size_t index = g_.indexOf(o);
        if (building_[index]) fail("object " + std::to_string(o.id) + " contains itself");
        if (++depth_ > kMaxDepth) fail("objects nested too deep");
        building_[index] = 1;
        spend(o.count + 1);
        if (o.layout->tag == &detail::typeTag<T>) {
            Members<true> m(*this, o);
            out.nrbfMembers(m);
        } else {
            Members<false> m(*this, o);
            out.nrbfMembers(m);
        }
        building_[index] = 0;
        --depth_;
    }

    template <class P>
    static P primitive(const Value& v) {
        if constexpr (std::is_same_v<P, bool>) {
            return v.bits != 0;
        } else {
            P p;
            std::memcpy(&p, &v.bits, sizeof(P));
            return p;
        }
    }

    template <class F, class Form>
    void field(const Value& v, F& f, Form form, const std::string& name) {
        if constexpr (Primitive<F>) {
            if (v.kind != Value::Kind::Primitive || v.type != primitiveOf<F>()) fail(name + " has the wrong type");
            f = primitive<F>(v);
        } else if constexpr (std::is_same_v<F, std::string>) {
            if (v.kind == Value::Kind::Null) f.clear();
            else f = std::string(stringObject(v, name));
        } else if constexpr (std::is_same_v<F, std::optional<std::string>>) {
            if (v.kind == Value::Kind::Null) f.reset();
            else f = std::string(stringObject(v, name));
        } else if constexpr (NamedEnum<F>) {
            const Object& o = target(v, name);
            using U = std::underlying_type_t<F>;
            if (!isClass(o, &detail::typeTag<F>, enumName<F>())) fail(name + " is not a " + std::string(enumName<F>()));
            if (o.count == 0) fail(name + " has no value");
            f = static_cast<F>(primitive<U>(g_.member(o, 0)));
        } else if constexpr (ClassRef<F>) {
            classRef(v, f, name);
        } else if constexpr (Sequence<F>) {
            if constexpr (IsOptional<F>::value) {
                if (v.kind == Value::Kind::Null) {
                    f.reset();
                    return;
                }
                f.emplace();
                sequence<typename F::value_type, Form>(v, *f, form, name);
            } else {
                sequence<F, Form>(v, f, form, name);
            }
        } else if constexpr (GridField<F>) {
            using E = typename GridOf<F>::type;
            if constexpr (IsOptional<F>::value) {
                if (v.kind == Value::Kind::Null) {
                    f.reset();
                    return;
                }
                f.emplace();
                grid<E>(v, *f, name);
            } else {
                grid<E>(v, f, name);
            }
        } else {
            static_assert(sizeof(F) == 0, "this member type cannot be saved");
        }
    }

    std::string_view stringObject(const Value& v, const std::string& name) {
        const Object& o = target(v, name);
        if (o.kind != Object::Kind::String) fail(name + " is not a string");
        spend(o.text.size() + 1);
        return o.text;
    }

    // A new shared T, from its own allocation unless the caller hands out places in a block.
    template <class T>
    struct OwnAllocation {
        std::shared_ptr<T> operator()() const { return std::make_shared<T>(); }
    };

    template <class F, class Make = OwnAllocation<typename ClassOf<F>::type>>
    void classRef(const Value& v, F& f, const std::string& name, Make make = {}) {
        using T = typename ClassOf<F>::type;
        constexpr bool nullable = IsShared<F>::value || IsUnique<F>::value || IsOptional<F>::value;
        if (v.kind == Value::Kind::Null) {
            if constexpr (nullable) {
                f.reset();
                return;
            } else {
                fail(name + " is null");
            }
        }
        const Object& o = target(v, name);
        if constexpr (IsShared<F>::value) {
            const std::size_t index = g_.indexOf(o);
            if (const Shared& known = shared_[index]; known.holder) {
                if (known.tag != &detail::typeTag<T>) fail(name + " is not a " + std::string(T::nrbfName));
                f = *static_cast<const std::shared_ptr<T>*>(known.holder);
                return;
            }
            if constexpr (std::is_move_assignable_v<T> && !std::is_polymorphic_v<T>) {
                if (f && f.use_count() == 1) {
                    // What the owner's constructor made and nobody else holds: read over it in
                    // place of making another and freeing this one.
                    *f = T();
                    classObject(o, *f, name);
                    shared_[index] = Shared{&f, &detail::typeTag<T>};
                    return;
                }
            }
            auto p = make();
            classObject(o, *p, name);
            f = std::move(p);
            shared_[index] = Shared{&f, &detail::typeTag<T>};
        } else if constexpr (IsUnique<F>::value) {
            auto p = std::make_unique<T>();
            classObject(o, *p, name);
            f = std::move(p);
        } else if constexpr (IsOptional<F>::value) {
            f.emplace();
            classObject(o, *f, name);
        } else {
            classObject(o, f, name);
        }
    }

    // Calls each(i, value) for the values and nulls(i, count) for the runs of nulls among the
    // first n elements of a class array.
    template <class Each, class Nulls>
    void elements(const Object& a, std::uint32_t n, Each each, Nulls nulls) {
        std::uint32_t i = 0;
        const Value* entry = g_.values().data() + a.first;
        const Value* last = entry + a.count;
        for (; i < n && entry != last; ++entry) {
            if (entry->kind == Value::Kind::Null) {
                const std::uint32_t k = std::min(entry->nulls(), n - i);
                nulls(i, k);
                i += k;
            } else {
                each(i++, entry);
            }
        }
    }

    // Empties count pointers from out (a fresh container holds none: a unit's 150 skills are
    // mostly a run of nulls, so each is only looked at).
    template <class E>
    static void clear(E* out, std::uint32_t count) {
        for (E* e = out; e != out + count; ++e)
            if (*e) e->reset();
    }

    template <class E>
    const Object& arrayOf(const Value& v, const std::string& name) {
        const Object& a = target(v, name);
        if constexpr (Primitive<E>) {
            if (a.kind != Object::Kind::PrimitiveArray || a.element != primitiveOf<E>()) fail(name + " is not an array of " + std::string(systemName(primitiveOf<E>())));
        } else {
            using T = typename ClassOf<E>::type;
            if (a.kind != Object::Kind::ClassArray || (a.layout->tag != &detail::typeTag<T> && a.text != T::nrbfName))
                fail(name + " is not an array of " + std::string(T::nrbfName));
        }
        return a;
    }

    // Fills n elements of out (already sized) from array a.
    template <class E>
    void fill(const Object& a, E* out, std::uint32_t n, const std::string& name) {
        spend(n);
        if (n == 0) return;
        if constexpr (Primitive<E>) {
            const std::uint8_t* src = g_.bytes().data() + a.data;
            if constexpr (std::is_same_v<E, bool>) {
                for (std::uint32_t i = 0; i < n; ++i) out[i] = src[i] != 0;
            } else {
                std::memcpy(out, src, static_cast<std::size_t>(n) * sizeof(E));
            }
        } else {
            constexpr bool nullable = IsShared<E>::value || IsUnique<E>::value || IsOptional<E>::value;
            elements(
                a, n, [&](std::uint32_t i, const Value* v) { field<E, DefaultForm>(*v, out[i], DefaultForm{}, name); },
                [&](std::uint32_t first, std::uint32_t count) {
                    if constexpr (nullable) {
                        clear(out + first, count);
                    } else {
                        const Value null;
                        for (std::uint32_t i = first; i < first + count; ++i) field<E, DefaultForm>(null, out[i], DefaultForm{}, name);
                    }
                });
        }
    }

    // A fixed array of shared records (a unit's skills): the new ones take their places in one
    // block made for the array, each pointer sharing the block's ownership, so that 150 records
    // cost one allocation and one release. A record another pointer already holds is shared as
    // anywhere. (A class that hands out pointers to itself keeps an allocation of its own.)
    template <class E>
    static constexpr bool inOneBlock() {
        if constexpr (IsShared<E>::value) {
            using T = typename IsShared<E>::type;
            return !std::is_base_of_v<std::enable_shared_from_this<T>, T>;
        }
        return false;
    }

    template <class T, std::size_t N>
    void fillBlock(const Object& a, std::array<std::shared_ptr<T>, N>& out, const std::string& name) {
        spend(N);
        std::shared_ptr<std::array<T, N>> block;  // made when a record first needs a place
        elements(
            a, N,
            [&](std::uint32_t i, const Value* v) {
                classRef(*v, out[i], name, [&] {
                    if (!block) block = std::make_shared<std::array<T, N>>();
                    return std::shared_ptr<T>(block, &(*block)[i]);
                });
            },
            [&](std::uint32_t first, std::uint32_t count) { clear(out.data() + first, count); });
    }

    template <class C, class Form>
    void sequence(const Value& v, C& c, Form form, const std::string& name) {
        using E = typename SequenceOf<C>::type;
        constexpr bool bounded = !std::is_same_v<Form, DefaultForm> || !Primitive<E>;
        if constexpr (writtenAsList<C, Form>()) {
            const Object& list = target(v, name);
            const ClassLayout& expected = listLayoutOf<E>();
            if (!isClass(list, expected.tag, expected.name)) fail(name + " is not a list of the right type");
            const Value itemsValue = g_.member(list, 0);
            if (itemsValue.kind == Value::Kind::Null) fail(name + " has no items");
            const Object& items = arrayOf<E>(itemsValue, name);
            auto size = primitive<std::int32_t>(g_.member(list, 1));
            if (size < 0 || size > items.length0) fail(name + " counts " + std::to_string(size) + " items beyond its array");
            if (size > form.maxCount) fail(name + " holds more than " + std::to_string(form.maxCount) + " items");
            c.clear();
            c.resize(static_cast<std::size_t>(size));
            fill<E>(items, c.data(), static_cast<std::uint32_t>(size), name);
        } else {
            if (v.kind == Value::Kind::Null) fail(name + " is null");
            const Object& a = arrayOf<E>(v, name);
            if constexpr (IsStdArray<C>::value) {
                if (static_cast<std::size_t>(a.length0) != c.size())
                    fail(name + " has " + std::to_string(a.length0) + " elements, expected " + std::to_string(c.size()));
                if constexpr (inOneBlock<E>()) fillBlock(a, c, name);
                else fill<E>(a, c.data(), static_cast<std::uint32_t>(a.length0), name);
            } else {
                if (bounded && a.length0 > form.maxCount) fail(name + " holds more than " + std::to_string(form.maxCount) + " elements");
                c.clear();
                c.resize(static_cast<std::size_t>(a.length0));
                fill<E>(a, c.data(), static_cast<std::uint32_t>(a.length0), name);
            }
        }
    }

    template <class E>
    void grid(const Value& v, Grid<E>& out, const std::string& name) {
        const Object& a = target(v, name);
        if (a.kind != Object::Kind::Grid || a.element != primitiveOf<E>()) fail(name + " is not a two-dimensional array of " + std::string(systemName(primitiveOf<E>())));
        Grid<E> g(a.length0, a.length1);
        fill<E>(a, g.cells().data(), static_cast<std::uint32_t>(g.cells().size()), name);
        out = std::move(g);
    }

    const Graph& g_;
    std::vector<std::uint8_t> building_;
    std::vector<Shared> shared_;  // by object index
    std::size_t budget_;
    int depth_ = 0;
};

}  // namespace platform::nrbf

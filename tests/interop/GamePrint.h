/*
 * Writes a record as an indented text dump, so that two programs' views of the same data can be
 * compared line by line. print makes a Printer and calls root, which has the record hand each
 * member to the call operator. From there value picks a form by the field's type at compile time,
 * and nested objects and sequences lead back into it one level deeper. Depth, object count and the
 * table of met objects are shared by the whole walk, so a dump needs a fresh Printer.
 */
#pragma once
// Any saved record as text, one value a line, walked through its save binding in member order;
// GameFiles.cs prints the platform's objects in the same form. Floats print as their bits, an
// object met again as "same #n" (objects are numbered as they are first met).
#include <bit>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/nrbf/Binding.h"

namespace gameprint {

namespace nrbf = platform::nrbf;

class Printer {
public:
    explicit Printer(std::ostream& o) : o_(o) {}

    // The root takes number 1, so the first object found inside it is number 2.
    template <nrbf::Record T>
    void root(const T& r) {
        line("root", "#" + std::to_string(++count_) + " " + T::nrbfName);
        members(r);
    }

    template <class N, class F>
    void operator()(const N& name, F& f) { value(std::string(name), f); }
    // The storage form, such as list or array, is dropped: it leaves no trace in the text.
    template <class N, class F, class Form>
    void operator()(const N& name, F& f, Form) { value(std::string(name), f); }

private:
    template <class T>
    void members(const T& r) {
        depth_ += 1;
        // The binding is not const because the same member list also serves for reading. The cast
        // is harmless here since value takes every field by const reference.
        const_cast<T&>(r).nrbfMembers(*this);
        depth_ -= 1;
    }

    void line(const std::string& name, const std::string& text) {
        o_ << std::string(static_cast<std::size_t>(2 * depth_), ' ') << name << " " << text << "\n";
    }

    static std::string quoted(const std::string& s) {
        std::string out = "\"";
        // Unsigned, because a negative char would count as below 32 and print as a long hex number
        // instead of two digits.
        for (unsigned char c : s) {
            // Quotes and backslashes are escaped too, so text from inside the string can't be
            // taken for its end or for an escape.
            if (c < 32 || c > 126 || c == '"' || c == '\\') {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", c);
                out += hex;
            } else {
                out += static_cast<char>(c);
            }
        }
        return out + "\"";
    }

    template <class P>
    static std::string primitive(P p) {
        // Must come before the last branch, which would print a bool as 1 or 0.
        if constexpr (std::is_same_v<P, bool>) return p ? "True" : "False";
        else if constexpr (std::is_same_v<P, float>) return "f" + std::to_string(std::bit_cast<std::int32_t>(p));
        else if constexpr (std::is_same_v<P, double>) return "d" + std::to_string(std::bit_cast<std::int64_t>(p));
        else return std::to_string(static_cast<long long>(p));
    }

    template <class F>
    void value(const std::string& name, const F& f) {
        if constexpr (nrbf::Primitive<F>) {
            line(name, primitive(f));
        } else if constexpr (std::is_same_v<F, std::string>) {
            line(name, quoted(f));
        } else if constexpr (std::is_same_v<F, std::optional<std::string>>) {
            line(name, f ? quoted(*f) : "null");
        } else if constexpr (nrbf::NamedEnum<F>) {
            // Prints the number, not the name, so values without a name work as well.
            line(name, std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<F>>(f))));
        } else if constexpr (nrbf::ClassRef<F>) {
            object(name, f);
        } else if constexpr (nrbf::Sequence<F>) {
            if constexpr (nrbf::IsOptional<F>::value) {
                // An absent sequence prints "null", which differs from an empty one with its count
                // of 0.
                if (!f) return line(name, "null");
                sequence(name, *f);
            } else {
                sequence(name, f);
            }
        } else if constexpr (nrbf::GridField<F>) {
            if constexpr (nrbf::IsOptional<F>::value) {
                if (!f) return line(name, "null");
                grid(name, *f);
            } else {
                grid(name, f);
            }
        } else {
            // The condition depends on F, so it fails only when a field of an unsupported type is
            // really printed.
            static_assert(sizeof(F) == 0, "not a saved member");
        }
    }

    template <class F>
    void object(const std::string& name, const F& f) {
        using T = typename nrbf::ClassOf<F>::type;
        const T* p;
        if constexpr (nrbf::IsShared<F>::value || nrbf::IsUnique<F>::value) p = f.get();
        else if constexpr (nrbf::IsOptional<F>::value) p = f ? &*f : nullptr;
        else p = &f;
        if (!p) return line(name, "null");
        // Only shared pointers can lead to the same object twice; values and unique pointers skip
        // the lookup.
        if constexpr (nrbf::IsShared<F>::value) {
            // Stores the number that the line below is about to hand out, before the members are
            // walked. An object that points back to itself therefore ends in a "same" line instead
            // of endless recursion. Nulls returned earlier and use up no number.
            auto [it, added] = seen_.try_emplace(p, count_ + 1);
            if (!added) return line(name, "same #" + std::to_string(it->second));
        }
        line(name, "#" + std::to_string(++count_) + " " + T::nrbfName);
        members(*p);
    }

    template <class C>
    void sequence(const std::string& name, const C& c) {
        using E = typename nrbf::SequenceOf<C>::type;
        if constexpr (nrbf::Primitive<E>) {
            // Primitives share one line: {1, -2, 32767} becomes "3: 1 -2 32767".
            std::string text = std::to_string(c.size()) + ":";
            for (const auto& e : c) text += " " + primitive(static_cast<E>(e));
            line(name, text);
        } else {
            line(name, std::to_string(c.size()) + " of " + nrbf::ClassOf<E>::type::nrbfName);
            depth_ += 1;
            // Going through value gives each element its own line, with null and "same" handled as
            // for a plain member.
            for (std::size_t i = 0; i < c.size(); ++i) value("[" + std::to_string(i) + "]", c[i]);
            depth_ -= 1;
        }
    }

    template <class E>
    void grid(const std::string& name, const nrbf::Grid<E>& g) {
        // The two lengths come first because the cells follow as one flat run; without them a 2x6
        // and a 3x4 grid could look alike.
        std::string text = std::to_string(g.length0()) + "x" + std::to_string(g.length1()) + ":";
        for (const auto& e : g.cells()) text += " " + primitive(e);
        line(name, text);
    }

    std::ostream& o_;
    int depth_ = 0;
    int count_ = 0;
    std::map<const void*, int> seen_;
};

template <nrbf::Record T>
void print(const T& r, std::ostream& o) {
    Printer(o).root(r);
}

}  // namespace gameprint

#pragma once
// The members of a class whose members are all numbers, copied to or from the bytes of its record
// in one go. Only a class whose layout says so (primitivesOnly) is walked with these, with room
// for layout.primitiveBytes bytes: its binding then holds numbers and nothing else.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/nrbf/Binding.h"

namespace platform::nrbf {

class NumbersOut {
public:
    explicit NumbersOut(std::uint8_t* p) : p_(p) {}
    template <class N, class F>
    void operator()(const N&, F& field) { put(field); }
    template <class N, class F, class Form>
    void operator()(const N&, F& field, Form) { put(field); }

private:
    template <class F>
    void put(const F& f) {
        if constexpr (std::is_same_v<F, bool>) {
            *p_++ = f ? 1 : 0;
        } else if constexpr (Primitive<F>) {
            std::memcpy(p_, &f, sizeof(F));
            p_ += sizeof(F);
        }
    }
    std::uint8_t* p_;
};

class NumbersIn {
public:
    explicit NumbersIn(const std::uint8_t* p) : p_(p) {}
    template <class N, class F>
    void operator()(const N&, F& field) { get(field); }
    template <class N, class F, class Form>
    void operator()(const N&, F& field, Form) { get(field); }

private:
    template <class F>
    void get(F& f) {
        if constexpr (std::is_same_v<F, bool>) {
            f = *p_++ != 0;
        } else if constexpr (Primitive<F>) {
            std::memcpy(&f, p_, sizeof(F));
            p_ += sizeof(F);
        }
    }
    const std::uint8_t* p_;
};

}  // namespace platform::nrbf

#pragma once
// How a C++ member maps onto the record format. A saved class names itself and lists its
// members, in declaration order, through one visitor that serves writing, reading and the
// layout check alike:
//
//   class SkillClass {
//   public:
//       static constexpr const char* nrbfName = "SkillClass";   // nested: "EffectsClass+Effect"
//       template <class V> void nrbfMembers(V& v) { v("placed", placed); v("floor", floor); }
//   };
//
// Member types:
//   bool, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float,
//   double                                   primitives
//   std::string                              a string (a null in a file reads as "")
//   std::optional<std::string>               a nullable string
//   an enum E                                an object of E's class with one member "value__";
//                                            needs `constexpr const char* nrbfEnumName(E)` found
//                                            by argument lookup (a friend in the owning class)
//   T, std::optional<T>                      an object of class T that nobody else shares
//   std::unique_ptr<T>                       the same, nullable
//   std::shared_ptr<T>                       nullable; one object shared in memory is written
//                                            once and shared again after reading (an object
//                                            that reaches itself is refused when reading)
//   std::array<E, N>                         an array of exactly N (E a primitive or one of the
//                                            class forms above)
//   std::vector<E>, std::optional<std::vector<E>>
//                                            an array; of pointers it is a generic list instead
//   Grid<E>, std::optional<Grid<E>>          a rank-2 array of primitives
// A third argument picks the form and the bound of a vector: v("parties", parties, AsList{})
// makes a list of numbers, v("slots", slots, AsArray{200}) an array of at most 200. Lists and
// arrays of classes hold at most kDefaultMaxCount elements unless a bound says otherwise.
// A list is written with the capacity appending would have given it (0, 4, 8, 16, ...); any
// capacity is accepted when reading.
// A property's hidden field is named as the platform names it: backingField("loaded").
#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/nrbf/Grid.h"
#include "platform/nrbf/Records.h"

namespace platform::nrbf {

struct AsList {
    std::int32_t maxCount = kDefaultMaxCount;
};
struct AsArray {
    std::int32_t maxCount = kDefaultMaxCount;
};
struct DefaultForm {
    std::int32_t maxCount = kDefaultMaxCount;
};

// A property's hidden field, "<loaded>k__BackingField". Only the layout spells the name out, so
// that the writer and the reader pass it by without making a string each time.
struct BackingField {
    std::string_view property;
    std::string name() const { return "<" + std::string(property) + ">k__BackingField"; }
    explicit operator std::string() const { return name(); }
};
constexpr BackingField backingField(std::string_view property) { return {property}; }

namespace detail {
// One address per C++ type, naming it without a string: a class's, an enum's, and the list and
// the shared empty array of an element type.
template <class T>
inline constexpr char typeTag = 0;
template <class E>
struct ListTag {};
template <class E>
struct EmptyArrayTag {};
}  // namespace detail

template <class T>
constexpr PrimitiveType primitiveOf() {
    if constexpr (std::is_same_v<T, bool>) return PrimitiveType::Boolean;
    else if constexpr (std::is_same_v<T, std::uint8_t>) return PrimitiveType::Byte;
    else if constexpr (std::is_same_v<T, std::int8_t>) return PrimitiveType::SByte;
    else if constexpr (std::is_same_v<T, std::int16_t>) return PrimitiveType::Int16;
    else if constexpr (std::is_same_v<T, std::uint16_t>) return PrimitiveType::UInt16;
    else if constexpr (std::is_same_v<T, std::int32_t>) return PrimitiveType::Int32;
    else if constexpr (std::is_same_v<T, std::uint32_t>) return PrimitiveType::UInt32;
    else if constexpr (std::is_same_v<T, std::int64_t>) return PrimitiveType::Int64;
    else if constexpr (std::is_same_v<T, std::uint64_t>) return PrimitiveType::UInt64;
    else if constexpr (std::is_same_v<T, float>) return PrimitiveType::Single;
    else if constexpr (std::is_same_v<T, double>) return PrimitiveType::Double;
    else return PrimitiveType::None;
}

template <class T>
concept Primitive = primitiveOf<T>() != PrimitiveType::None;

template <class T>
concept Record = std::is_class_v<T> && requires {
    { T::nrbfName } -> std::convertible_to<const char*>;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { nrbfEnumName(e) } -> std::convertible_to<const char*>;
};

template <NamedEnum E>
constexpr const char* enumName() {
    return nrbfEnumName(E{});
}

template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type { using type = T; };
template <class T> struct IsUnique : std::false_type {};
template <class T> struct IsUnique<std::unique_ptr<T>> : std::true_type { using type = T; };
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type { using type = T; };
template <class T> struct IsStdArray : std::false_type {};
template <class T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {
    using type = T;
    static constexpr std::size_t size = N;
};

// An element or member that stands for one object of a saved class: T, optional<T>,
// unique_ptr<T> or shared_ptr<T>. ClassOf gives T.
template <class F> struct ClassOf { using type = void; };
template <Record T> struct ClassOf<T> { using type = T; };
template <Record T> struct ClassOf<std::optional<T>> { using type = T; };
template <Record T> struct ClassOf<std::unique_ptr<T>> { using type = T; };
template <Record T> struct ClassOf<std::shared_ptr<T>> { using type = T; };

template <class F>
concept ClassRef = !std::is_void_v<typename ClassOf<F>::type>;

// A container of elements: std::array, std::vector, optional<vector>.
template <class F> struct SequenceOf { using type = void; };
template <class E, std::size_t N> struct SequenceOf<std::array<E, N>> { using type = E; };
template <class E, class A> struct SequenceOf<std::vector<E, A>> { using type = E; };
template <class E, class A> struct SequenceOf<std::optional<std::vector<E, A>>> { using type = E; };

template <class F>
concept Sequence = !std::is_void_v<typename SequenceOf<F>::type> &&
                   (Primitive<typename SequenceOf<F>::type> || ClassRef<typename SequenceOf<F>::type>);

template <class F> struct GridOf { using type = void; };
template <Primitive E> struct GridOf<Grid<E>> { using type = E; };
template <Primitive E> struct GridOf<std::optional<Grid<E>>> { using type = E; };

template <class F>
concept GridField = !std::is_void_v<typename GridOf<F>::type>;

// Whether a sequence member with this form option is written as a generic list.
template <class F, class Form>
constexpr bool writtenAsList() {
    using E = typename SequenceOf<F>::type;
    if constexpr (IsStdArray<F>::value) {
        static_assert(!std::is_same_v<Form, AsList>, "a fixed array is never a list");
        return false;
    } else if constexpr (std::is_same_v<Form, AsList>) {
        return true;
    } else if constexpr (std::is_same_v<Form, AsArray>) {
        return false;
    } else {
        return IsShared<E>::value || IsUnique<E>::value;
    }
}

}  // namespace platform::nrbf

#pragma once
// Derives the on-disk layout of saved classes from their bindings, and the schema of every
// class a root type reaches.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/nrbf/Binding.h"
#include "platform/nrbf/Layout.h"

namespace platform::nrbf {

template <class F, class Form = DefaultForm>
MemberType memberTypeOf() {
    if constexpr (Primitive<F>) {
        return {BinaryType::Primitive, primitiveOf<F>(), {}};
    } else if constexpr (std::is_same_v<F, std::string> || std::is_same_v<F, std::optional<std::string>>) {
        return {BinaryType::String, PrimitiveType::None, {}};
    } else if constexpr (NamedEnum<F>) {
        return {BinaryType::Class, PrimitiveType::None, enumName<F>()};
    } else if constexpr (ClassRef<F>) {
        return {BinaryType::Class, PrimitiveType::None, ClassOf<F>::type::nrbfName};
    } else if constexpr (Sequence<F>) {
        using E = typename SequenceOf<F>::type;
        if constexpr (writtenAsList<F, Form>()) {
            if constexpr (Primitive<E>)
                return {BinaryType::SystemClass, PrimitiveType::None, listClassName(primitiveOf<E>())};
            else
                return {BinaryType::SystemClass, PrimitiveType::None, listClassName(ClassOf<E>::type::nrbfName)};
        } else if constexpr (Primitive<E>) {
            return {BinaryType::PrimitiveArray, primitiveOf<E>(), {}};
        } else {
            return {BinaryType::Class, PrimitiveType::None, std::string(ClassOf<E>::type::nrbfName) + "[]"};
        }
    } else if constexpr (GridField<F>) {
        return {BinaryType::SystemClass, PrimitiveType::None, gridClassName(primitiveOf<typename GridOf<F>::type>())};
    } else {
        static_assert(sizeof(F) == 0, "this member type cannot be saved");
    }
}

template <Record T>
void addToSchema(Schema& schema);

namespace detail {

// An enum's class: its one member "value__".
template <NamedEnum E>
ClassLayout enumLayout() {
    ClassLayout l;
    l.name = enumName<E>();
    l.memberNames = {"value__"};
    using U = std::underlying_type_t<E>;
    static_assert(Primitive<U>, "an enum's underlying type must be a saved primitive");
    l.memberTypes = {memberTypeOf<U>()};
    l.tag = &typeTag<E>;
    l.finish();
    return l;
}

// The generic list of element E: backing array, count, change counter.
template <class E>
ClassLayout listLayout() {
    ClassLayout l;
    l.system = true;
    l.tag = &typeTag<ListTag<E>>;
    MemberType items;
    if constexpr (Primitive<E>) {
        l.name = listClassName(primitiveOf<E>());
        items = {BinaryType::PrimitiveArray, primitiveOf<E>(), {}};
    } else {
        l.name = listClassName(ClassOf<E>::type::nrbfName);
        items = {BinaryType::Class, PrimitiveType::None, std::string(ClassOf<E>::type::nrbfName) + "[]"};
    }
    l.memberNames = {"_items", "_size", "_version"};
    l.memberTypes = {items, memberTypeOf<std::int32_t>(), memberTypeOf<std::int32_t>()};
    l.finish();
    return l;
}

// Collects one class's members; the classes they lead to are added after it, so that a class
// reaching itself ends the walk.
class LayoutVisitor {
public:
    explicit LayoutVisitor(ClassLayout& layout) : layout_(layout) {}

    template <class F>
    void operator()(const std::string& name, F& field) { (*this)(name, field, DefaultForm{}); }
    template <class F>
    void operator()(const char* name, F& field) { (*this)(std::string(name), field, DefaultForm{}); }
    template <class F>
    void operator()(const BackingField& name, F& field) { (*this)(name.name(), field, DefaultForm{}); }
    template <class F, class Form>
    void operator()(const char* name, F& field, Form form) { (*this)(std::string(name), field, form); }
    template <class F, class Form>
    void operator()(const BackingField& name, F& field, Form form) { (*this)(name.name(), field, form); }

    template <class F, class Form>
    void operator()(const std::string& name, F&, Form) {
        layout_.memberNames.push_back(name);
        layout_.memberTypes.push_back(memberTypeOf<F, Form>());
        later_.push_back(&dependencies<F, Form>);
    }

    void addDependencies(Schema& schema) {
        for (auto* f : later_) f(schema);
    }

private:
    template <class F, class Form>
    static void dependencies(Schema& schema) {
        if constexpr (NamedEnum<F>) {
            schema.add(enumLayout<F>());
        } else if constexpr (ClassRef<F>) {
            addToSchema<typename ClassOf<F>::type>(schema);
        } else if constexpr (Sequence<F>) {
            using E = typename SequenceOf<F>::type;
            if constexpr (writtenAsList<F, Form>()) schema.add(listLayout<E>());
            if constexpr (ClassRef<E>) addToSchema<typename ClassOf<E>::type>(schema);
        }
    }

    ClassLayout& layout_;
    std::vector<void (*)(Schema&)> later_;
};

// One class's layout; adds the classes its members lead to once schema is given.
template <Record T>
ClassLayout buildLayout(Schema* schema = nullptr) {
    ClassLayout l;
    l.name = T::nrbfName;
    l.tag = &typeTag<T>;
    T probe{};
    LayoutVisitor v(l);
    probe.nrbfMembers(v);
    l.finish();
    if (schema) {
        // Added after it, so that a class reaching itself ends the walk.
        schema->add(l);
        v.addDependencies(*schema);
    }
    return l;
}

}  // namespace detail

// The layout of one class, made once.
template <Record T>
const ClassLayout& layoutOf() {
    static const ClassLayout layout = detail::buildLayout<T>();
    return layout;
}

// The same for an enum's class and for the generic list of E.
template <NamedEnum E>
const ClassLayout& enumLayoutOf() {
    static const ClassLayout layout = detail::enumLayout<E>();
    return layout;
}
template <class E>
const ClassLayout& listLayoutOf() {
    static const ClassLayout layout = detail::listLayout<E>();
    return layout;
}

template <Record T>
void addToSchema(Schema& schema) {
    if (!schema.contains(T::nrbfName)) detail::buildLayout<T>(&schema);
}

// Every class reachable from root type T, made once.
template <Record T>
const Schema& schemaOf() {
    static const Schema schema = [] {
        Schema s;
        addToSchema<T>(s);
        return s;
    }();
    return schema;
}

}  // namespace platform::nrbf

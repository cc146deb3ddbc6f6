#pragma once
// What a class looks like on disk: its recorded name and its members' names and binary types.
// The reader compares every class record of a stream against these.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/Records.h"

namespace platform::nrbf {

struct MemberType {
    BinaryType binary = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className;                          // Class (tied to our library) and SystemClass

    bool operator==(const MemberType&) const = default;
};

struct ClassLayout {
    std::string name;
    bool system = false;  // recorded as a system class (no library)
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
    bool primitivesOnly = false;  // set by Schema: no member is written as a record
};

// Every class a root type can reach, by recorded name.
class Schema {
public:
    const ClassLayout* find(std::string_view name) const {
        auto it = classes_.find(name);
        return it == classes_.end() ? nullptr : &it->second;
    }
    bool contains(std::string_view name) const { return classes_.find(name) != classes_.end(); }
    // Adds the layout unless one of that name is there; true when it was added.
    bool add(ClassLayout layout) {
        layout.primitivesOnly = true;
        for (const auto& t : layout.memberTypes) layout.primitivesOnly &= t.binary == BinaryType::Primitive;
        std::string key = layout.name;
        return classes_.emplace(std::move(key), std::move(layout)).second;
    }
    std::size_t size() const { return classes_.size(); }

private:
    std::map<std::string, ClassLayout, std::less<>> classes_;
};

}  // namespace platform::nrbf

#pragma once
// What a class looks like on disk: its recorded name and its members' names and binary types.
// The reader compares every class record of a stream against these.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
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
    // The C++ type the layout was made from (a type tag); the reader knows its objects by it.
    const void* tag = nullptr;
    // Worked out by finish(): each member's bytes when it is a number (0 when it is a record);
    // the members as runs of numbers (their bytes) and records (0); how many are records, whether
    // none is, and then the bytes of all of them.
    std::vector<std::uint8_t> widths;
    std::vector<std::uint32_t> runs;
    std::uint32_t records = 0;
    bool primitivesOnly = false;
    std::uint32_t primitiveBytes = 0;

    void finish() {
        widths.clear();
        runs.clear();
        records = 0;
        primitiveBytes = 0;
        for (const auto& t : memberTypes) {
            const bool number = t.binary == BinaryType::Primitive;
            const auto width = static_cast<std::uint8_t>(number ? primitiveSize(t.primitive) : 0);
            widths.push_back(width);
            if (!number) runs.push_back(0);
            else if (runs.empty() || runs.back() == 0) runs.push_back(width);
            else runs.back() += width;
            records += number ? 0 : 1;
            primitiveBytes += width;
        }
        primitivesOnly = records == 0;
        if (!primitivesOnly) primitiveBytes = 0;
    }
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
        layout.finish();
        std::string key = layout.name;
        return classes_.emplace(std::move(key), std::move(layout)).second;
    }
    std::size_t size() const { return classes_.size(); }

private:
    // Looked up by the names a stream holds, without making strings of them.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, ClassLayout, NameHash, std::equal_to<>> classes_;
};

}  // namespace platform::nrbf

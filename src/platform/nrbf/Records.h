#pragma once
// Record kinds and type codes of the binary object-graph format, plus the fixed strings our
// writer puts in every stream (the reader accepts no others).
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class ArrayShape : std::uint8_t { Single = 0, Jagged = 1, Rectangular = 2 };

// Byte width of a primitive we read and write; 0 for the ones we refuse.
constexpr int primitiveSize(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double: return 8;
        default: return 0;
    }
}

// The assembly every game class is recorded under.
inline constexpr std::string_view kLibraryName =
    "HexFrontier, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// The core library, named inside the list type of a primitive element.
inline constexpr std::string_view kCoreLibraryName =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// System name of a primitive ("System.Int32").
constexpr std::string_view systemName(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean: return "System.Boolean";
        case PrimitiveType::Byte: return "System.Byte";
        case PrimitiveType::SByte: return "System.SByte";
        case PrimitiveType::Int16: return "System.Int16";
        case PrimitiveType::UInt16: return "System.UInt16";
        case PrimitiveType::Int32: return "System.Int32";
        case PrimitiveType::UInt32: return "System.UInt32";
        case PrimitiveType::Int64: return "System.Int64";
        case PrimitiveType::UInt64: return "System.UInt64";
        case PrimitiveType::Single: return "System.Single";
        case PrimitiveType::Double: return "System.Double";
        default: return "";
    }
}

// The generic list's recorded name for an element of our library or a primitive.
inline std::string listClassName(std::string_view elementClass) {
    return "System.Collections.Generic.List`1[[" + std::string(elementClass) + ", " +
           std::string(kLibraryName) + "]]";
}
inline std::string listClassName(PrimitiveType element) {
    return "System.Collections.Generic.List`1[[" + std::string(systemName(element)) + ", " +
           std::string(kCoreLibraryName) + "]]";
}
// A two-dimensional primitive array's recorded type ("System.Byte[,]").
inline std::string gridClassName(PrimitiveType element) {
    return std::string(systemName(element)) + "[,]";
}

// A stream is not read past these, whatever it claims.
inline constexpr std::int32_t kDefaultMaxCount = 65536;  // elements of a variable class array or list
inline constexpr int kMaxDepth = 200;                    // nesting of objects inside objects

}  // namespace platform::nrbf

/*
 * Turns a serialized byte stream into flat tables of objects and values that refer to each other
 * by id. Graph::parse empties the tables and runs a GraphParser, which reads the header and then
 * one record after another, recursing when an object is written inside another. Class descriptions
 * must match the schema exactly, and any mismatch throws FormatError. Numbers are not copied:
 * objects keep offsets into the input, and Graph::member walks the layout to find them later. The
 * input bytes and the schema must therefore outlive the use of the graph.
 */
#include "platform/nrbf/Graph.h"

#include <algorithm>
#include <cstring>

namespace platform::nrbf {

namespace {

// Cuts the text to 60 characters, so a damaged name of great length cannot swell the error
// message.
std::string quoted(std::string_view s) {
    constexpr std::size_t kShown = 60;
    std::string out = "'";
    out += s.substr(0, kShown);
    if (s.size() > kShown) out += "...";
    return out + "'";
}

}  // namespace

// Reads records one by one; every read is checked against the bytes that remain.
class GraphParser {
public:
    GraphParser(Graph& g, std::span<const std::uint8_t> bytes, std::size_t offset, const Schema& schema)
        : g_(g), bytes_(bytes), pos_(offset), schema_(schema) {}

    void run() {
        // Has to come first: the later checks subtract pos_ from the size, which would wrap around
        // if the offset lay past the end.
        if (pos_ > bytes_.size()) fail("no data");
        // Counts and offsets below are 32-bit.
        if (bytes_.size() - pos_ > 0x7FFFFFFFu || bytes_.size() > 0xFFFFFFFFu) fail("data too large");
        if (u8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) fail("not a serialized stream");
        // Only noted here, as the root's own record comes later; whether it exists is checked once
        // the end record has been read.
        g_.rootId_ = i32();
        std::int32_t headerId = i32();
        std::int32_t major = i32();
        std::int32_t minor = i32();
        if (headerId != -1 || major != 1 || minor != 0) fail("unsupported stream header");
        for (;;) {
            auto t = static_cast<RecordType>(u8());
            if (t == RecordType::MessageEnd) break;
            if (t == RecordType::BinaryLibrary) {
                library();
                continue;
            }
            if (!isObjectRecord(t)) fail("unexpected record " + std::to_string(static_cast<int>(t)));
            object(t, 0);
        }
        // Just past the end record, so bytes that follow the stream are left unread and are no
        // error.
        g_.end_ = pos_;
        if (!g_.find(g_.rootId_)) fail("the root object is missing");
    }

private:
    [[noreturn, gnu::cold]] void fail(const std::string& what) const {
        throw FormatError(what + " at byte " + std::to_string(pos_));
    }

    // Compares n with what remains instead of adding it to pos_, so a huge n cannot overflow the
    // sum. Calling this before each advance keeps pos_ at or below the size.
    void need(std::size_t n) const {
        if (n > bytes_.size() - pos_) [[unlikely]] endOfData();
    }
    // Kept out of line so that need(), which runs on nearly every read, stays a compare and a
    // branch.
    [[noreturn, gnu::cold, gnu::noinline]] void endOfData() const {
        throw FormatError("unexpected end of data at byte " + std::to_string(pos_));
    }
    std::uint8_t u8() {
        need(1);
        return bytes_[pos_++];
    }
    // Copied with memcpy because the number may lie at any alignment. The bytes are taken in the
    // host's order, which matches the little-endian format only on a little-endian machine.
    std::int32_t i32() {
        need(4);
        std::int32_t v;
        std::memcpy(&v, bytes_.data() + pos_, 4);
        pos_ += 4;
        return v;
    }
    // Refusing negatives here lets callers cast the result to an unsigned type without a further
    // check.
    std::int32_t count(const char* what) {
        std::int32_t n = i32();
        if (n < 0) fail(std::string("negative ") + what);
        return n;
    }
    // The length comes first, seven bits per byte, lowest first, the top bit meaning that more
    // follow: AC 02 is 44 + (2 << 7) = 300. At most five bytes are taken. The result is a view
    // into the input, not a copy.
    std::string_view string() {
        std::uint32_t n = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) fail("bad string length");
            std::uint8_t b = u8();
            n |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (n > 0x7FFFFFFFu) fail("bad string length");
        need(n);
        std::string_view s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
        pos_ += n;
        return s;
    }

    static bool isObjectRecord(RecordType t) {
        switch (t) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive: return true;
            default: return false;
        }
    }

    // Library ids are collected as they are declared, so a library record must come before the
    // first class description or class array that names its id.
    void library() {
        std::int32_t id = i32();
        std::string_view name = string();
        if (name != kLibraryName) fail("unknown library " + quoted(name));
        libraries_.push_back(id);
    }
    void ourLibrary(std::int32_t id) {
        for (auto l : libraries_)
            if (l == id) return;
        fail("unknown library id " + std::to_string(id));
    }

    // A type of size zero is refused here, which also keeps primitiveData() from dividing by zero.
    PrimitiveType primitive() {
        auto t = static_cast<PrimitiveType>(u8());
        if (primitiveSize(t) == 0) fail("unsupported primitive type " + std::to_string(static_cast<int>(t)));
        return t;
    }

    // Registers a new object under id; the caller fills in the rest before the next one comes.
    // (Made in place: an object built aside and copied in costs a stall on every record.)
    [[gnu::always_inline]] Object& add(std::int32_t id, Object::Kind kind) {
        const auto index = static_cast<std::uint32_t>(g_.objects_.size());
        // Positive ids already covered by the dense table take the short way; place() handles the
        // rest and grows the tables.
        std::uint32_t& known = id > 0 && static_cast<std::size_t>(id) < g_.positive_.size()
                                   ? g_.positive_[static_cast<std::size_t>(id)]
                                   : place(id);
        if (known != 0) [[unlikely]] usedTwice(id);
        // One more than the index, so that 0 can mean no object yet: the first object, at index 0,
        // is stored as 1.
        known = index + 1;
        Object& o = g_.objects_.emplace_back();
        o.kind = kind;
        o.id = id;
        return o;
    }

    [[noreturn, gnu::cold, gnu::noinline]] void usedTwice(std::int32_t id) const {
        fail("object id " + std::to_string(id) + " used twice");
    }

    // The place of id among the known objects, made when it is new (0 then).
    std::uint32_t& place(std::int32_t id) {
        if (id == 0) fail("object id 0");
        // Widened before negating, because the lowest 32-bit number has no positive counterpart in
        // 32 bits.
        std::int64_t magnitude = id < 0 ? -static_cast<std::int64_t>(id) : id;
        auto& dense = id < 0 ? g_.negative_ : g_.positive_;
        // Writers number objects from 1 up; that keeps ids below a few per byte of data.
        const std::size_t limit = bytes_.size() + 16;
        // Ids too large for the input's size go to the map, so one stray id cannot force a huge
        // table. With 1000 bytes the limit is 1016, and id 5000 is kept in sparse_.
        if (magnitude > static_cast<std::int64_t>(limit)) return g_.sparse_[id];
        auto at = static_cast<std::size_t>(magnitude);
        // Grows at least to the id and otherwise doubles, capped at the limit: a table of 100
        // asked for id 150 becomes max(151, 200) = 200 long. The cap still leaves room for the id,
        // as at is no larger than limit.
        if (at >= dense.size()) dense.resize(std::min(std::max(at + 1, dense.size() * 2), limit + 1), 0);
        return dense[at];
    }

    // One object record of type t (already read); returns its id.
    std::int32_t object(RecordType t, int depth) {
        // Each object written inside another adds a level of recursion, so this bounds the stack a
        // deeply nested input can use.
        if (depth > kMaxDepth) fail("objects nested too deep");
        switch (t) {
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::SystemClassWithMembersAndTypes: return classRecord(t, depth);
            case RecordType::ClassWithId: {
                std::int32_t id = i32();
                // This record carries no names or types; meta is the id of an object of the same
                // class already registered, whose layout is used again. That object may still be
                // in the middle of being read, since it is registered before its members.
                std::int32_t meta = i32();
                // Objects of one class mostly come in a row; a description, once there, stays.
                if (meta != lastMeta_ || !lastLayout_) {
                    const Object* m = g_.find(meta);
                    if (!m || m->kind != Object::Kind::Class) fail("class description " + std::to_string(meta) + " is missing");
                    lastMeta_ = meta;
                    // The layout is kept rather than the object pointer, because adding objects
                    // may move the object table.
                    lastLayout_ = m->layout;
                }
                // Most of these are small records of numbers (a unit's skills): made here.
                if (lastLayout_->primitivesOnly) return numbers(id, *lastLayout_);
                return members(id, *lastLayout_, depth);
            }
            case RecordType::BinaryObjectString: {
                const std::int32_t id = i32();
                const std::string_view text = string();
                add(id, Object::Kind::String).text = text;
                return id;
            }
            case RecordType::ArraySinglePrimitive: {
                const std::int32_t id = i32();
                const std::int32_t length = count("array length");
                const PrimitiveType element = primitive();
                const std::size_t data = primitiveData(element, static_cast<std::uint64_t>(length));
                Object& o = add(id, Object::Kind::PrimitiveArray);
                o.length0 = length;
                o.element = element;
                o.data = data;
                return id;
            }
            case RecordType::BinaryArray: return binaryArray(depth);
            default: fail("unexpected record " + std::to_string(static_cast<int>(t)));
        }
    }

    // Passes over n elements of the type; returns where they start.
    std::size_t primitiveData(PrimitiveType element, std::uint64_t n) {
        // Never zero, as primitive() has checked the type. With 10 bytes left and 4-byte elements,
        // 10 / 4 = 2, so a length of 3 is refused.
        auto width = static_cast<std::uint64_t>(primitiveSize(element));
        // Divided, not multiplied: two lengths of 2^31 - 1 times eight bytes would wrap.
        if (n > (bytes_.size() - pos_) / width) fail("array length " + std::to_string(n) + " exceeds the data");
        const std::size_t start = pos_;
        pos_ += static_cast<std::size_t>(n * width);
        return start;
    }

    // Reads the extra data that a member's type byte calls for: a primitive type, a class name, or
    // a class name and library id. The kinds listed last carry none, and reading a wrong amount
    // would shift everything after it.
    MemberType memberTypeInfo(BinaryType b) {
        MemberType t;
        t.binary = b;
        switch (b) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: t.primitive = primitive(); break;
            case BinaryType::SystemClass: t.className = std::string(string()); break;
            case BinaryType::Class:
                t.className = std::string(string());
                ourLibrary(i32());
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
            default: fail("unknown member type " + std::to_string(static_cast<int>(b)));
        }
        return t;
    }

    // Reads a full class description and compares it with the schema: kind, name, member count,
    // member names in order, then types. Once it has passed, the schema's layout stands for the
    // bytes that follow, and nothing of the description itself is stored.
    std::int32_t classRecord(RecordType t, int depth) {
        std::int32_t id = i32();
        std::string_view name = string();
        const ClassLayout* layout = schema_.find(name);
        bool system = t == RecordType::SystemClassWithMembersAndTypes;
        if (!layout || layout->system != system) fail("unknown class " + quoted(name));
        std::int32_t n = count("member count");
        // Checked before the names are read, so the loops and the vector below are sized by the
        // schema and not by a number from the input.
        if (static_cast<std::size_t>(n) != layout->memberNames.size())
            fail("class " + quoted(name) + " has " + std::to_string(n) + " members, expected " +
                 std::to_string(layout->memberNames.size()));
        for (const auto& expected : layout->memberNames) {
            std::string_view member = string();
            if (member != expected) fail("class " + quoted(name) + " has member " + quoted(member) + ", expected " + quoted(expected));
        }
        // The type bytes of all members come first and their extra data follows in a second pass,
        // so the two loops cannot be merged.
        std::vector<BinaryType> binary(layout->memberNames.size());
        for (auto& b : binary) b = static_cast<BinaryType>(u8());
        for (std::size_t i = 0; i < binary.size(); ++i) {
            if (!(memberTypeInfo(binary[i]) == layout->memberTypes[i]))
                fail("member " + quoted(layout->memberNames[i]) + " of " + quoted(name) + " has the wrong type");
        }
        if (!system) ourLibrary(i32());
        return members(id, *layout, depth);
    }

    // A class object: its numbers stay where they lie.
    [[gnu::always_inline]] Object& addClass(std::int32_t id, const ClassLayout& layout) {
        Object& o = add(id, Object::Kind::Class);
        o.layout = &layout;
        o.count = static_cast<std::uint32_t>(layout.memberTypes.size());
        o.first = static_cast<std::uint32_t>(g_.values_.size());
        // The members' bytes begin here, so this must run after the record's header is read and
        // before pos_ moves on.
        o.data = pos_;
        return o;
    }

    // One whose members are all numbers.
    [[gnu::always_inline]] std::int32_t numbers(std::int32_t id, const ClassLayout& layout) {
        addClass(id, layout);
        need(layout.primitiveBytes);
        pos_ += layout.primitiveBytes;
        return id;
    }

    // Reads a class object's members and returns its id. Only non-numeric members get a slot in
    // values_; the numbers are stepped over.
    std::int32_t members(std::int32_t id, const ClassLayout& layout, int depth) {
        if (layout.primitivesOnly) return numbers(id, layout);
        // Only the index is kept: the reference from addClass() goes stale once a nested object
        // grows the table.
        const std::uint32_t first = addClass(id, layout).first;
        // Numbers stay where they lie. The other members' slots are taken first: objects written
        // in place land after them (and may move them). One by one: a class has a few.
        for (std::uint32_t k = 0; k < layout.records; ++k) g_.values_.emplace_back();
        std::uint32_t slot = first;
        // A nonzero run is a stretch of number bytes to skip, and a zero stands for one member
        // read as a record. Runs of 8, 0, 1 skip eight bytes, read one value and skip one byte.
        for (const std::uint32_t run : layout.runs) {
            if (run) {
                need(run);
                pos_ += run;
            } else {
                // Zero slots means a run of nulls is refused here: each member has a value of its
                // own.
                Value v = value(depth, 0);
                // Remembers where the member ended, since its size cannot be told from the layout;
                // Graph::member resumes there to reach the members behind it.
                v.extent = static_cast<std::uint32_t>(pos_);
                g_.values_[slot++] = v;
            }
        }
        return id;
    }

    // A member's or an element's value; runs of nulls only where up to `slots` more fit. Most
    // are references and nulls, read here; the rest by record().
    [[gnu::always_inline]] Value value(int depth, std::uint32_t slots) {
        need(1);
        // Looked at without moving on, because record() reads the type byte again itself.
        const auto t = static_cast<RecordType>(bytes_[pos_]);
        Value v;
        if (t == RecordType::MemberReference) {
            ++pos_;
            v.kind = Value::Kind::Reference;
            v.bits = static_cast<std::uint32_t>(i32());
            return v;
        }
        if (t == RecordType::ObjectNull) {
            ++pos_;
            return v;
        }
        return record(depth, slots);
    }

    // Reads a value of whatever kind. An object written in place is read fully and comes back as a
    // reference to its id, so readers see it in the same form as a shared one.
    Value record(int depth, std::uint32_t slots) {
        // Loops because library records may stand before the value; they are taken in and the next
        // record is tried.
        for (;;) {
            auto t = static_cast<RecordType>(u8());
            Value v;
            switch (t) {
                case RecordType::BinaryLibrary: library(); continue;
                case RecordType::MemberReference:
                    v.kind = Value::Kind::Reference;
                    // The id is not looked up here, as the object it names may come later in the
                    // stream.
                    v.bits = static_cast<std::uint32_t>(i32());
                    return v;
                case RecordType::ObjectNull: return v;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    std::int64_t n = t == RecordType::ObjectNullMultiple256 ? u8() : i32();
                    // The run must fit the elements still open: with 5 elements and 3 filled,
                    // slots is 2 and a run of 3 is refused.
                    if (n < 1 || n > slots) fail("null run of " + std::to_string(n) + " does not fit");
                    v.extent = static_cast<std::uint32_t>(n);
                    return v;
                }
                default:
                    if (!isObjectRecord(t)) fail("unexpected record " + std::to_string(static_cast<int>(t)));
                    v.kind = Value::Kind::Reference;
                    v.bits = static_cast<std::uint32_t>(object(t, depth + 1));
                    return v;
            }
        }
    }

    // Reads arrays of one dimension, or of two when the elements are primitives. Primitives are
    // stepped over in the input, while class elements are read one by one into values_.
    std::int32_t binaryArray(int depth) {
        const std::int32_t id = i32();
        auto shape = static_cast<ArrayShape>(u8());
        std::int32_t rank = i32();
        if (!(shape == ArrayShape::Single && rank == 1) && !(shape == ArrayShape::Rectangular && rank == 2))
            fail("unsupported array shape");
        const std::int32_t length0 = count("array length");
        const std::int32_t length1 = rank == 2 ? count("array length") : 0;
        auto b = static_cast<BinaryType>(u8());
        if (b == BinaryType::Primitive) {
            const PrimitiveType element = primitive();
            // Multiplied in 64 bits: two lengths of 2^31 - 1 give just under 2^62, which still
            // fits.
            std::uint64_t n = static_cast<std::uint64_t>(length0) * (rank == 2 ? static_cast<std::uint64_t>(length1) : 1);
            const std::size_t data = primitiveData(element, n);
            Object& o = add(id, rank == 2 ? Object::Kind::Grid : Object::Kind::PrimitiveArray);
            o.element = element;
            o.length0 = length0;
            o.length1 = length1;
            o.data = data;
            return id;
        }
        if (b != BinaryType::Class || rank != 1) fail("unsupported array element type");
        const std::string_view element = string();
        const ClassLayout* layout = schema_.find(element);
        if (!layout || layout->system) fail("array of unknown class " + quoted(element));
        ourLibrary(i32());
        // Noted before adding, because the object may have moved by the time its elements are
        // read.
        const auto index = static_cast<std::uint32_t>(g_.objects_.size());
        Object& o = add(id, Object::Kind::ClassArray);
        o.text = element;
        o.layout = layout;
        o.length0 = length0;
        // Elements go to a side stack first: objects written in place among them take slots too,
        // and so may the elements of an array among them, above these.
        const std::size_t start = entries_.size();
        std::uint32_t filled = 0;
        auto length = static_cast<std::uint32_t>(length0);
        // Counts elements, not entries, as one entry can cover a run of nulls. For length 10, two
        // references, a run of 7 nulls and one more reference make 4 entries, so count is 4 while
        // length0 stays 10.
        while (filled < length) {
            // Its place first (records among them may add entries), then the value, as it comes.
            const std::size_t k = entries_.size();
            entries_.emplace_back();
            const Value v = value(depth, length - filled);
            filled += v.kind == Value::Kind::Null ? v.nulls() : 1;
            entries_[k] = v;
        }
        // Fetched anew by index; the reference o may be stale after nested objects were added.
        Object& stored = g_.objects_[index];
        // Set only now, when nested objects have taken their own slots, so that this array's
        // entries lie together in one block.
        stored.first = static_cast<std::uint32_t>(g_.values_.size());
        stored.count = static_cast<std::uint32_t>(entries_.size() - start);
        g_.values_.insert(g_.values_.end(), entries_.begin() + static_cast<std::ptrdiff_t>(start), entries_.end());
        // Drops this array's entries alone; those of an enclosing array still being read lie below
        // start and stay.
        entries_.resize(start);
        return id;
    }

    Graph& g_;
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_;
    const Schema& schema_;
    std::vector<std::int32_t> libraries_;
    std::vector<Value> entries_;  // of the class arrays being read
    std::int32_t lastMeta_ = 0;   // the class description used last, and its layout
    const ClassLayout* lastLayout_ = nullptr;
};

// Finds objects with negative ids or ids kept in the map, and gives null for an id no object has.
// Slots hold the index plus one, hence the subtraction.
const Object* Graph::findElsewhere(std::int32_t id) const {
    std::uint32_t slot = 0;
    if (id < 0 && -static_cast<std::int64_t>(id) < static_cast<std::int64_t>(negative_.size()))
        slot = negative_[static_cast<std::size_t>(-static_cast<std::int64_t>(id))];
    else if (auto it = sparse_.find(id); it != sparse_.end()) slot = it->second;
    return slot ? &objects_[slot - 1] : nullptr;
}

// Walks from the first member on each call, so the cost grows with i. Needs a class object and an
// i within its layout. With widths 4, 0, 8, member 2 is found by stepping 4 bytes, jumping to the
// end noted for member 1, and reading 8 bytes there.
Value Graph::member(const Object& o, std::uint32_t i) const {
    const ClassLayout& layout = *o.layout;
    std::size_t at = o.data;
    std::uint32_t slot = o.first;
    for (std::uint32_t k = 0; k < i; ++k) {
        if (const std::uint8_t width = layout.widths[k]) at += width;
        else at = values_[slot++].end();
    }
    if (layout.widths[i] == 0) return values_[slot];
    Value v;
    v.kind = Value::Kind::Primitive;
    v.type = layout.memberTypes[i].primitive;
    // Copies just the member's own width; the type set above tells how to read the bits.
    std::memcpy(&v.bits, bytes_.data() + at, layout.widths[i]);
    return v;
}

// Replaces whatever the graph held before. If the parser throws, the tables are left partly
// filled, so the graph must not be read until a later parse succeeds.
void Graph::parse(std::span<const std::uint8_t> bytes, std::size_t offset, const Schema& schema) {
    bytes_ = bytes;
    objects_.clear();
    positive_.clear();
    negative_.clear();
    sparse_.clear();
    values_.clear();
    // Rough counts from the size (a saved game has a value for about every 25 bytes and an object
    // for about every 40) save most regrowth; nothing relies on them.
    std::size_t size = offset < bytes.size() ? bytes.size() - offset : 0;
    // The caps keep a very large input from reserving memory in proportion. For 1,600,000 bytes
    // this makes room for 100,000 values and, below, 66,666 objects.
    values_.reserve(std::min<std::size_t>(size / 16, 1u << 20));
    const std::size_t objects = std::min<std::size_t>(size / 24, 1u << 18);
    objects_.reserve(objects);
    // Writers number objects from 1 up: the places of that many ids are made in one go.
    positive_.assign(objects + 1, 0);
    GraphParser(*this, bytes, offset, schema).run();
}

}  // namespace platform::nrbf

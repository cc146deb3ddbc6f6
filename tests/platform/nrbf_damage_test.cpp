// Damaged and hostile streams: each must end in an error text, never a crash or a huge
// allocation, and must leave the caller's object as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interop/SampleGraph.h"
#include "platform/nrbf/Nrbf.h"
#include "platform/nrbf/RecordWriter.h"

namespace nrbf = platform::nrbf;
using nrbf::RecordWriter;

namespace {

// A singly linked node, the smallest class that can form chains and cycles. The order in
// nrbfMembers matters: the hand-built streams write value first and next second, and the altered
// layouts below pick members by index.
struct Node {
    static constexpr const char* nrbfName = "Node";
    std::int32_t value = 0;
    std::shared_ptr<Node> next;
    template <class V>
    void nrbfMembers(V& v) {
        v("value", value);
        v("next", next);
    }
};

// Holds one list and one array of fixed length. In a stream the list is an object of its own that
// refers to a separate array, so a bag takes at least four records.
struct Bag {
    static constexpr const char* nrbfName = "Bag";
    std::vector<std::shared_ptr<Node>> nodes;
    std::array<std::int16_t, 3> fixed{};
    template <class V>
    void nrbfMembers(V& v) {
        v("nodes", nodes);
        v("fixed", fixed);
    }
};

// A list of bags, needed to let many bags refer to the same inner list.
struct Shelf {
    static constexpr const char* nrbfName = "Shelf";
    std::vector<std::shared_ptr<Bag>> bags;
    template <class V>
    void nrbfMembers(V& v) { v("bags", bags); }
};

constexpr std::int32_t kLib = 2;
// 2^31 - 1, the largest length a signed 32-bit field can claim.
constexpr std::int32_t kHuge = 0x7FFFFFFF;

// A hand-built stream: header and library, then whatever the case writes, then the end.
std::vector<std::uint8_t> stream(const std::function<void(RecordWriter&)>& body, std::int32_t root = 1) {
    // The writer appends to this buffer, so the buffer is declared first and returned only after
    // the end record is written.
    std::vector<std::uint8_t> out;
    RecordWriter w(out);
    w.header(root);
    w.library(kLib, nrbf::kLibraryName);
    body(w);
    w.end();
    return out;
}

// Writes one node. With first set, the record carries the full class description; otherwise it
// borrows the description of object 1, which must then be in the stream already. A next of 0
// stands for null, so 0 cannot be used as an id here.
void node(RecordWriter& w, std::int32_t id, std::int32_t value, std::int32_t next, bool first) {
    if (first) w.classWithMembersAndTypes(id, nrbf::layoutOf<Node>(), kLib);
    else w.classWithId(id, 1);
    w.value(value);
    if (next) w.reference(next); else w.null();
}

// A bag whose list points at array 4 with the given length and count.
std::vector<std::uint8_t> bag(std::int32_t arrayLength, std::int32_t count, std::int32_t fixedLength = 3) {
    return stream([=](RecordWriter& w) {
        w.classWithMembersAndTypes(1, nrbf::layoutOf<Bag>(), kLib);
        // The references follow the member order of Bag: nodes is object 3 and fixed is object 5.
        w.reference(3);
        w.reference(5);
        w.classWithMembersAndTypes(3, nrbf::detail::listLayout<std::shared_ptr<Node>>(), kLib);
        w.reference(4);
        // The first number is the list's count. The second does not decide the size, as
        // OtherValidFormsAreAccepted shows with 2 and 9.
        w.value(count);
        w.value(count);
        w.classArray(4, arrayLength, "Node", kLib);
        // The nulls are written as a run, so even a length of 2^31 - 1 takes only a few bytes.
        w.nulls(arrayLength);
        // As many cells are written as the record claims, so a fixedLength of 4 gives a sound
        // array that merely does not suit the member.
        std::vector<std::int16_t> cells(static_cast<std::size_t>(fixedLength), 7);
        w.primitiveArray(5, nrbf::PrimitiveType::Int16, fixedLength, cells.data());
    });
}

// Takes the stream by value, so the good one stays unchanged for the next case. Offset 0 is the
// type of the first record, and offset 9 is the lowest byte of the header's major version, after
// the root id and the header id.
std::vector<std::uint8_t> withByte(std::vector<std::uint8_t> b, std::size_t at, std::uint8_t v) {
    b.at(at) = v;
    return b;
}

struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* error;  // a fragment of the expected text
};

// Reads the bytes as T and expects a particular failure. Checking a fragment of the message
// matters: a stream refused for some other reason would otherwise pass without testing its case.
template <class T>
void expectRejected(const Case& c) {
    SCOPED_TRACE(c.what);
    auto r = nrbf::read<T>(c.bytes);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find(c.error), std::string::npos) << "error was: " << r.error;
}

}  // namespace

TEST(NrbfDamage, HandBuiltNodeStreamsAreRejected) {
    // Object 1 points at object 3, which ends the chain. It must read well, or the cases derived
    // from it would prove nothing.
    auto good = stream([](RecordWriter& w) {
        node(w, 1, 5, 3, true);
        node(w, 3, 6, 0, false);
    });
    ASSERT_TRUE(nrbf::read<Node>(good).ok()) << nrbf::read<Node>(good).error;

    // Each altered layout is a copy with a single change, so the error can only come from that
    // change.
    nrbf::ClassLayout wrongType = nrbf::layoutOf<Node>();
    wrongType.memberTypes[0].primitive = nrbf::PrimitiveType::Int16;
    nrbf::ClassLayout wrongName = nrbf::layoutOf<Node>();
    wrongName.memberNames[1] = "nxt";
    nrbf::ClassLayout unknown = nrbf::layoutOf<Node>();
    unknown.name = "Gunslinger";

    const Case cases[] = {
        {"dangling reference", stream([](RecordWriter& w) { node(w, 1, 5, 99, true); }), "missing object 99"},
        {"self reference", stream([](RecordWriter& w) { node(w, 1, 5, 1, true); }), "contains itself"},
        {"reference cycle", stream([](RecordWriter& w) {
             // Object 1 leads to 3 and 3 leads back to 1, so following the references would never
             // end.
             node(w, 1, 5, 3, true);
             node(w, 3, 6, 1, false);
         }), "contains itself"},
        {"member type mismatch", stream([&](RecordWriter& w) {
             w.classWithMembersAndTypes(1, wrongType, kLib);
             // The value is written as the Int16 the layout declares, which keeps the record
             // consistent in itself; only the class disagrees.
             w.value<std::int16_t>(5);
             w.null();
         }), "wrong type"},
        {"member name mismatch", stream([&](RecordWriter& w) {
             w.classWithMembersAndTypes(1, wrongName, kLib);
             w.value(5);
             w.null();
         }), "member 'nxt'"},
        {"unknown class name", stream([&](RecordWriter& w) {
             w.classWithMembersAndTypes(1, unknown, kLib);
             w.value(5);
             w.null();
         }), "unknown class 'Gunslinger'"},
        {"root of another class", stream([](RecordWriter& w) {
             // The reference resolves, but to a string where a Node is wanted.
             node(w, 1, 5, 3, true);
             w.string(3, "not a node");
         }), "not a Node"},
        {"root missing", stream([](RecordWriter& w) { node(w, 1, 5, 0, true); }, 7), "root object is missing"},
        {"id used twice", stream([](RecordWriter& w) {
             node(w, 1, 5, 0, true);
             node(w, 1, 6, 0, false);
         }), "used twice"},
        {"description of a later object", stream([](RecordWriter& w) {
             // Object 1 borrows the description of object 3, which comes only afterwards. Without
             // it the reader cannot know how many bytes the members take, so descriptions have to
             // come first.
             w.classWithId(1, 3);
             node(w, 3, 6, 0, true);
         }), "description 3 is missing"},
        {"foreign library", [] {
             std::vector<std::uint8_t> out;
             RecordWriter w(out);
             w.header(1);
             w.library(kLib, "Gunsmoke, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
             node(w, 1, 5, 0, true);
             w.end();
             return out;
         }(), "unknown library"},
        {"class tied to no library", [] {
             // Built without stream(), because that helper writes the library record this case
             // must lack.
             std::vector<std::uint8_t> out;
             RecordWriter w(out);
             w.header(1);
             w.classWithMembersAndTypes(1, nrbf::layoutOf<Node>(), kLib);
             w.value(5);
             w.null();
             w.end();
             return out;
         }(), "unknown library id"},
        {"wrong header version", withByte(good, 9, 2), "stream header"},
        {"not a stream", withByte(good, 0, 0x42), "not a serialized stream"},
        {"no message end", [&] {
             auto b = good;
             b.pop_back();
             return b;
         }(), "end of data"},
        {"string length 2^31-1", stream([](RecordWriter& w) {
             w.classWithMembersAndTypes(1, nrbf::layoutOf<Node>(), kLib);
             w.value(5);
             // A string record with id 3. Its length is stored seven bits per byte: four bytes of
             // FF give 28 set bits and 07 adds three more, making 2^31 - 1. The size 10 is passed
             // along because the literal contains zero bytes.
             w.raw("\x06\x03\x00\x00\x00\xFF\xFF\xFF\xFF\x07", 10);
         }), "end of data"},
        {"length prefix past five bytes", stream([](RecordWriter& w) {
             // The fifth length byte still has its top bit set and so announces a sixth, more than
             // a 32-bit length can need.
             w.raw("\x06\x03\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\x01", 11);
         }), "bad string length"},
        {"objects nested without end", [] {
             return stream([](RecordWriter& w) {
                 // Nodes 1 to 5000 are chained by reference and the last one ends in null. There
                 // is no cycle and no missing object, so only the depth can be refused.
                 for (std::int32_t id = 1; id < 5000; ++id) node(w, id, id, id + 1, id == 1);
                 node(w, 5000, 0, 0, false);
             });
         }(), "nested too deep"},
        {"objects written in place without end", stream([](RecordWriter& w) {
             // Each node's next member is the following node's record itself.
             w.classWithMembersAndTypes(1, nrbf::layoutOf<Node>(), kLib);
             w.value(1);
             // Here the nesting lies in the records themselves, so a limit applied only when
             // references are followed would not catch it.
             for (std::int32_t id = 2; id < 5000; ++id) {
                 w.classWithId(id, 1);
                 w.value(id);
             }
             // Closes the chain: this null is the next member of node 4999.
             w.null();
         }), "nested too deep"},
    };
    for (const Case& c : cases) expectRejected<Node>(c);
}

TEST(NrbfDamage, LengthsAreBoundedBeforeAllocating) {
    // Four slots with two in use is valid, so each case below differs from a stream known to read.
    ASSERT_TRUE(nrbf::read<Bag>(bag(4, 2)).ok()) << nrbf::read<Bag>(bag(4, 2)).error;
    const Case cases[] = {
        {"list of 2^31-1 nulls", bag(kHuge, kHuge), "more than 65536"},
        {"count beyond its array", bag(4, 5), "beyond its array"},
        {"negative count", bag(4, -1), "beyond its array"},
        {"fixed array of the wrong length", bag(4, 2, 4), "expected 3"},
        {"null run longer than the array", [] {
             // The code looks for the null run's record type followed by its count of 4 and raises
             // the count to 5, one more than the slots of the array.
             auto b = bag(4, 2);
             // The run of four nulls claims five.
             for (std::size_t i = 0; i + 1 < b.size(); ++i)
                 if (b[i] == 0x0D && b[i + 1] == 4) { b[i + 1] = 5; break; }
             return b;
         }(), "does not fit"},
        {"primitive array of 2^31-1", stream([](RecordWriter& w) {
             w.classWithMembersAndTypes(1, nrbf::layoutOf<Bag>(), kLib);
             w.null();
             // An Int16 array with id 5 whose length bytes, lowest first, give 2^31 - 1, with no
             // elements behind them. The length has to be compared with the bytes left before
             // memory is reserved.
             w.raw("\x0F\x05\x00\x00\x00\xFF\xFF\xFF\x7F\x07", 10);
         }), "exceeds the data"},
        {"list that is null", stream([](RecordWriter& w) {
             // Both members are null, yet the error names nodes, the first of them.
             w.classWithMembersAndTypes(1, nrbf::layoutOf<Bag>(), kLib);
             w.null();
             w.null();
         }), "nodes is not an object"},
    };
    for (const Case& c : cases) expectRejected<Bag>(c);
}

// A class with a two-dimensional array, whose size is the product of two lengths read from the
// stream.
struct Chart {
    static constexpr const char* nrbfName = "Chart";
    nrbf::Grid<double> heights;
    template <class V>
    void nrbfMembers(V& v) { v("heights", heights); }
};

// Lengths whose product times eight wraps around to 32 bytes.
TEST(NrbfDamage, HugeGridIsRejected) {
    // In the second pair the product is 2^61 + 4. Times 8 bytes that is 2^64 + 32, which 64-bit
    // arithmetic reduces to 32.
    for (auto [length0, length1] : {std::pair{kHuge, kHuge}, std::pair{1263665316, 1824726041}}) {
        auto bytes = stream([&](RecordWriter& w) {
            w.classWithMembersAndTypes(1, nrbf::layoutOf<Chart>(), kLib);
            w.grid(5, length0, length1, nrbf::PrimitiveType::Double);
            // Four doubles are exactly those 32 bytes, so a size check that wraps around would
            // find that the data fits.
            for (int i = 0; i < 4; ++i) w.value(1.0);
        });
        expectRejected<Chart>({"grid", bytes, "exceeds the data"});
    }
}

// A thousand bags share one list of 65,536 nulls: a few kilobytes that would make 65 million
// elements.
TEST(NrbfDamage, SharingCannotMultiplyTheData) {
    constexpr std::int32_t kBags = 1000;
    auto bytes = stream([](RecordWriter& w) {
        w.classWithMembersAndTypes(1, nrbf::layoutOf<Shelf>(), kLib);
        w.reference(10);
        w.classWithMembersAndTypes(10, nrbf::detail::listLayout<std::shared_ptr<Bag>>(), kLib);
        w.reference(11);
        w.value(kBags);
        w.value(kBags);
        w.classArray(11, kBags, "Bag", kLib);
        // The bags carry the ids 100 to 1099, clear of the ids used for the lists and arrays.
        for (std::int32_t i = 0; i < kBags; ++i) w.reference(100 + i);
        for (std::int32_t i = 0; i < kBags; ++i) {
            if (i == 0) w.classWithMembersAndTypes(100, nrbf::layoutOf<Bag>(), kLib);
            else w.classWithId(100 + i, 100);
            // Every bag refers to the same list 3 and the same array 5, so each added bag costs
            // only a few bytes.
            w.reference(3);
            w.reference(5);
        }
        w.classWithMembersAndTypes(3, nrbf::detail::listLayout<std::shared_ptr<Node>>(), kLib);
        w.reference(4);
        // The shared list is as long as a single list may be, so no single length is at fault.
        // Only the total, 1000 × 65,536 = 65,536,000 elements, gives the stream away.
        w.value(nrbf::kDefaultMaxCount);
        w.value(0);
        w.classArray(4, nrbf::kDefaultMaxCount, "Node", kLib);
        w.nulls(nrbf::kDefaultMaxCount);
        std::int16_t cells[3] = {};
        w.primitiveArray(5, nrbf::PrimitiveType::Int16, 3, cells);
    });
    expectRejected<Shelf>({"shared list", bytes, "expands beyond"});
}

// Every cut of a valid stream is an error, at record boundaries and inside records alike.
TEST(NrbfDamage, EveryTruncationIsAnError) {
    auto whole = nrbf::write(sample::makeSample());
    // The loop stops one byte short of the full size, since the whole stream is valid.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        auto r = nrbf::read<sample::Sample>(std::span(whole.data(), n));
        ASSERT_FALSE(r.ok()) << "cut at " << n;
        ASSERT_FALSE(r.error.empty());
    }
}

TEST(NrbfDamage, FailedReadLeavesTheTargetAlone) {
    sample::Sample target = sample::makeSample();
    auto bytes = nrbf::write(target);
    // Half a stream starts out well, so the reader has already met good data when it fails.
    bytes.resize(bytes.size() / 2);
    // A separate copy to compare with, since target itself is what a bad read could change.
    sample::Sample before = sample::makeSample();
    // readInto reports through its return value: the text is the error.
    std::string error = nrbf::readInto(std::span<const std::uint8_t>(bytes), target);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(target.name, before.name);
    EXPECT_EQ(target.items.size(), before.items.size());
    EXPECT_EQ(target.fog, before.fog);
}

// Forms other writers use that ours does not: a primitive array as a general array record,
// a library record met only when first needed, a reference to a string stored later, long
// null runs and single nulls.
TEST(NrbfDamage, OtherValidFormsAreAccepted) {
    auto bytes = [] {
        std::vector<std::uint8_t> out;
        RecordWriter w(out);
        w.header(1);
        w.library(7, nrbf::kLibraryName);
        w.classWithMembersAndTypes(1, nrbf::layoutOf<Bag>(), 7);
        w.reference(3);
        w.reference(5);
        // A second id for the same library name, used by the list while the bag and its nodes use
        // 7.
        w.library(8, nrbf::kLibraryName);
        w.classWithMembersAndTypes(3, nrbf::detail::listLayout<std::shared_ptr<Node>>(), 8);
        w.reference(4);
        w.value<std::int32_t>(2);
        w.value<std::int32_t>(9);
        // The array has 300 slots while the count above is 2, so only the first two may end up in
        // the result.
        w.classArray(4, 300, "Node", 8);
        w.null();
        // This record is the second array element itself, not a reference to one.
        w.classWithMembersAndTypes(-6, nrbf::layoutOf<Node>(), 7);  // in place, below zero
        w.value<std::int32_t>(42);
        w.reference(9);
        // One null, one node and 298 nulls fill the 300 slots exactly.
        w.nulls(298);
        // fixed: rank-1 general array of Int16.
        w.raw("\x07\x05\x00\x00\x00\x00\x01\x00\x00\x00\x03\x00\x00\x00\x00\x07", 16);
        w.value<std::int16_t>(1);
        w.value<std::int16_t>(2);
        w.value<std::int16_t>(3);
        // Object 9 was referred to above before it was stored, and it borrows the description of
        // the node with id -6.
        w.classWithId(9, -6);
        w.value<std::int32_t>(43);
        w.null();
        w.end();
        return out;
    }();
    auto r = nrbf::read<Bag>(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.value->nodes.size(), 2u);
    EXPECT_EQ(r.value->nodes[0], nullptr);
    ASSERT_TRUE(r.value->nodes[1]);
    EXPECT_EQ(r.value->nodes[1]->value, 42);
    ASSERT_TRUE(r.value->nodes[1]->next);
    EXPECT_EQ(r.value->nodes[1]->next->value, 43);
    EXPECT_EQ(r.value->fixed, (std::array<std::int16_t, 3>{1, 2, 3}));
}

/*
 * Writes object graphs to bytes, reads them back and compares the two sides. The sample graph
 * covers the usual member forms, and two local classes add the rarer ones and the records that a
 * constructor has already made. Sharing is checked as closely as values: one object met twice must
 * come back as one object, and two objects must not be merged. Where the result is written again,
 * equal bytes show that nothing was lost or reordered.
 */
#include <gtest/gtest.h>

#include "interop/SamplePrint.h"
#include "platform/nrbf/Nrbf.h"

namespace nrbf = platform::nrbf;

// The printed form holds every value and which objects are shared.
TEST(NrbfRoundTrip, EveryMemberFormReadsBack) {
    sample::Sample in = sample::makeSample();
    auto bytes = nrbf::write(in);
    auto r = nrbf::read<sample::Sample>(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    // The reader has to consume the whole stream, including its end record.
    EXPECT_EQ(r.end, bytes.size());
    EXPECT_EQ(sample::printed(*r.value), sample::printed(in));
    EXPECT_EQ(nrbf::write(*r.value), bytes) << "writing what was read gives the same bytes";
}

// The stream may sit behind a file header and be followed by other bytes.
TEST(NrbfRoundTrip, ReadsFromAnOffsetAndReportsTheEnd) {
    // The 74 filler bytes stand for a file header. write appends behind them, so the stream starts
    // at offset 74.
    std::vector<std::uint8_t> file(74, 0xAB);
    nrbf::write(sample::makeSample(), file);
    std::size_t streamEnd = file.size();
    file.push_back(0xCD);
    auto r = nrbf::read<sample::Sample>(file, 74);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.end, streamEnd);
    // One byte too early the reader meets filler instead of a stream header.
    EXPECT_FALSE(nrbf::read<sample::Sample>(file, 73).ok());
    // An offset beyond the data must give an error; subtracting it from the size without a check
    // would wrap to a huge remainder.
    EXPECT_FALSE(nrbf::read<sample::Sample>(file, file.size() + 5).ok());
}

TEST(NrbfRoundTrip, NullsAndEmptiesStayWhatTheyWere) {
    sample::Sample in;
    in.detail = nullptr;
    // An empty string has to stay distinct from an absent one, which is why the check below
    // compares with an optional holding "".
    in.missing = "";
    auto r = nrbf::read<sample::Sample>(nrbf::write(in));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.value->detail, nullptr);
    EXPECT_EQ(r.value->missing, std::optional<std::string>(""));
    EXPECT_EQ(r.value->fog.length0(), 0);
    EXPECT_EQ(sample::printed(*r.value), sample::printed(in));
}

namespace {

// A small value record with members of two widths. The plus sign in the name is how .NET writes a
// nested class, although the C++ type stands alone.
struct Leaf {
    static constexpr const char* nrbfName = "Holder+Leaf";
    std::int16_t n = 0;
    std::int64_t big = 0;
    template <class V>
    void nrbfMembers(V& v) {
        v("n", n);
        v("big", big);
    }
    // Compares by value, so the tests can hold whole records against each other, also inside
    // arrays and vectors.
    bool operator==(const Leaf&) const = default;
};

// The member forms the sample graph does not use.
struct Holder {
    static constexpr const char* nrbfName = "Holder";
    // An enum on a signed byte, with a negative default that the test replaces, so a member left
    // unread would be noticed.
    enum class Small : std::int8_t { Low = -5, High = 5 };
    // Declared as a friend so that argument-dependent lookup finds the stored name from the enum
    // type alone.
    friend constexpr const char* nrbfEnumName(Small) { return "Holder+Small"; }

    Leaf value;
    std::optional<Leaf> maybe;
    std::optional<Leaf> none;
    std::unique_ptr<Leaf> owned;
    std::array<Leaf, 2> pair{};
    std::array<bool, 3> bits{};
    std::vector<Leaf> leaves;
    std::vector<Leaf> leafList;
    std::vector<std::unique_ptr<Leaf>> ownedList;
    // An absent array is a different thing from an empty one, and the optional keeps them apart.
    std::optional<std::vector<std::uint16_t>> noNumbers;
    std::optional<platform::nrbf::Grid<std::int16_t>> noTiles;
    platform::nrbf::Grid<std::int16_t> tiles;
    Small small = Small::Low;
    std::uint32_t u32 = 0;
    std::uint64_t u64 = 0;
    std::int8_t s8 = 0;

    template <class V>
    void nrbfMembers(V& v) {
        v("value", value);
        v("maybe", maybe);
        v("none", none);
        v("owned", owned);
        v("pair", pair);
        v("bits", bits);
        v("leaves", leaves);
        // leaves and leafList have the same C++ type. AsList selects the list form for this one
        // and sets the bound of 8 that the end of the test steps over.
        v("leafList", leafList, nrbf::AsList{8});
        v("ownedList", ownedList);
        v("noNumbers", noNumbers);
        v("noTiles", noTiles);
        v("tiles", tiles);
        v("small", small);
        v("u32", u32);
        v("u64", u64);
        v("s8", s8);
    }
};

}  // namespace

TEST(NrbfRoundTrip, LessCommonFormsReadBack) {
    Holder in;
    in.value = {1, -1};
    // 2^40 does not fit in 32 bits, so a shortened read or write of big would show.
    in.maybe = Leaf{2, 1LL << 40};
    in.owned = std::make_unique<Leaf>(Leaf{3, 0});
    in.pair = {Leaf{4, 0}, Leaf{5, 0}};
    in.bits = {true, false, true};
    in.leaves = {Leaf{6, 0}};
    in.leafList = {Leaf{7, 0}, Leaf{8, 0}};
    in.ownedList.push_back(std::make_unique<Leaf>(Leaf{9, 0}));
    in.ownedList.push_back(nullptr);
    // Two by three cells, filled with -4. The unequal sides reveal swapped lengths, and the cell
    // changed next is the last one, at (1, 2).
    in.tiles = platform::nrbf::Grid<std::int16_t>(2, 3, -4);
    in.tiles.at(1, 2) = 300;
    in.small = Holder::Small::High;
    // The next values sit where a wrong sign or width shows: above the signed 32-bit maximum, all
    // 64 bits set, and a negative byte.
    in.u32 = 4000000000u;
    in.u64 = ~0ull;
    in.s8 = -100;

    auto r = nrbf::read<Holder>(nrbf::write(in));
    ASSERT_TRUE(r.ok()) << r.error;
    const Holder& h = *r.value;
    EXPECT_EQ(h.value, in.value);
    EXPECT_EQ(h.maybe, in.maybe);
    EXPECT_FALSE(h.none);
    ASSERT_TRUE(h.owned);
    EXPECT_EQ(*h.owned, *in.owned);
    EXPECT_EQ(h.pair, in.pair);
    EXPECT_EQ(h.bits, in.bits);
    EXPECT_EQ(h.leaves, in.leaves);
    EXPECT_EQ(h.leafList, in.leafList);
    // The null entry counts as an element and keeps its place behind the real one.
    ASSERT_EQ(h.ownedList.size(), 2u);
    EXPECT_EQ(h.ownedList[0]->n, 9);
    EXPECT_EQ(h.ownedList[1], nullptr);
    EXPECT_FALSE(h.noNumbers);
    EXPECT_FALSE(h.noTiles);
    EXPECT_EQ(h.tiles, in.tiles);
    EXPECT_EQ(h.small, Holder::Small::High);
    EXPECT_EQ(h.u32, in.u32);
    EXPECT_EQ(h.u64, in.u64);
    EXPECT_EQ(h.s8, in.s8);

    // Nine leaves exceed the bound of 8. The limit is enforced when the stream is read.
    in.leafList.resize(9);
    auto over = nrbf::read<Holder>(nrbf::write(in));
    EXPECT_FALSE(over.ok()) << "a list beyond its declared bound";
    EXPECT_NE(over.error.find("more than 8"), std::string::npos) << over.error;
}

// More shared objects and strings than the writer's tables first hold, each object met twice.
TEST(NrbfRoundTrip, ThousandsOfSharedObjectsStayShared) {
    sample::Sample in = sample::makeSample();
    in.items.clear();
    for (int i = 0; i < 20000; ++i) {
        auto item = std::make_shared<sample::Item>();
        item->value = i;
        // The labels repeat after 700 items, so the 20,000 items share 700 different strings.
        item->label = "item " + std::to_string(i % 700);
        item->tint = i % 2 ? sample::Item::Tint::Blue : sample::Item::Tint::Red;
        in.items.push_back(item);
    }
    // The second list holds the same pointers in reverse order, so item 0 is met again at index
    // 19,999.
    in.emptyA.assign(in.items.rbegin(), in.items.rend());
    const auto bytes = nrbf::write(in);
    auto r = nrbf::read<sample::Sample>(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    const sample::Sample& out = *r.value;
    ASSERT_EQ(out.items.size(), 20000u);
    ASSERT_EQ(out.emptyA.size(), 20000u);
    for (std::size_t i = 0; i < out.items.size(); ++i) {
        ASSERT_EQ(out.items[i]->value, static_cast<std::int32_t>(i));
        ASSERT_EQ(out.items[i]->label, "item " + std::to_string(i % 700));
        // This compares pointers, not values; equal copies would fail here.
        ASSERT_EQ(out.emptyA[out.emptyA.size() - 1 - i], out.items[i]) << "one object, met twice";
    }
    EXPECT_EQ(sample::printed(out), sample::printed(in));
    EXPECT_EQ(nrbf::write(out), bytes);
}

namespace {

// Shared records as a reader meets them in the game's classes: a fixed table of them (a unit's
// skills) and records the constructor already made, one of them held by two members.
struct Shelf {
    static constexpr const char* nrbfName = "Shelf";
    // A fixed table of records that may have gaps.
    std::array<std::shared_ptr<Leaf>, 4> table{};
    std::shared_ptr<Leaf> favourite;
    std::shared_ptr<Leaf> own = std::make_shared<Leaf>();
    std::shared_ptr<Leaf> left = std::make_shared<Leaf>();
    // A new Shelf starts with left and right holding the same record, a trap for a reader that
    // fills existing objects in place.
    std::shared_ptr<Leaf> right = left;

    template <class V>
    void nrbfMembers(V& v) {
        v("table", table);
        v("favourite", favourite);
        v("own", own);
        v("left", left);
        v("right", right);
    }
};

}  // namespace

TEST(NrbfRoundTrip, SharedRecordsOfTablesAndConstructorsReadBackApart) {
    Shelf in;
    in.table = {std::make_shared<Leaf>(Leaf{1, 10}), nullptr, std::make_shared<Leaf>(Leaf{3, 30}), nullptr};
    // Shares the third table entry, so the stream refers to that record from two members.
    in.favourite = in.table[2];
    in.own = std::make_shared<Leaf>(Leaf{5, 50});
    in.left = std::make_shared<Leaf>(Leaf{6, 60});
    // left and right are different records here, although the reader's fresh Shelf starts with one
    // for both. Filling that one twice would leave 7 and 70 in both members.
    in.right = std::make_shared<Leaf>(Leaf{7, 70});
    const auto bytes = nrbf::write(in);

    std::shared_ptr<Leaf> kept;
    {
        auto r = nrbf::read<Shelf>(bytes);
        ASSERT_TRUE(r.ok()) << r.error;
        const Shelf& s = *r.value;
        ASSERT_TRUE(s.table[0] && s.table[2]);
        EXPECT_EQ(*s.table[0], (Leaf{1, 10}));
        EXPECT_EQ(*s.table[2], (Leaf{3, 30}));
        EXPECT_EQ(s.table[1], nullptr);
        EXPECT_EQ(s.table[3], nullptr);
        EXPECT_EQ(s.favourite, s.table[2]) << "one object, met twice";
        EXPECT_EQ(*s.own, (Leaf{5, 50}));
        EXPECT_EQ(*s.left, (Leaf{6, 60}));
        EXPECT_EQ(*s.right, (Leaf{7, 70})) << "the record both held at first is not read over twice";
        EXPECT_NE(s.left, s.right);
        EXPECT_EQ(nrbf::write(s), bytes);
        // Takes a share of one record before the result is destroyed at the end of this block.
        kept = s.table[0];
    }
    EXPECT_EQ(*kept, (Leaf{1, 10})) << "a record of the table outlives its holder";

    // The constructor's records shared in the file as in memory.
    in.right = in.left;
    // With the two members sharing again, the reader must give them one record, not one each.
    auto r = nrbf::read<Shelf>(nrbf::write(in));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.value->left, r.value->right);
    EXPECT_EQ(*r.value->right, (Leaf{6, 60}));
}

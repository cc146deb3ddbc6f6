#include <gtest/gtest.h>

#include "interop/SampleGraph.h"
#include "platform/nrbf/Nrbf.h"

namespace nrbf = platform::nrbf;
using sample::Item;
using sample::Sample;

TEST(NrbfRoundTrip, EveryMemberFormReadsBack) {
    Sample in = sample::makeSample();
    auto bytes = nrbf::write(in);
    auto r = nrbf::read<Sample>(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    const Sample& s = *r.value;
    EXPECT_EQ(r.end, bytes.size());
    EXPECT_EQ(s.count, in.count);
    EXPECT_EQ(s.offset, in.offset);
    EXPECT_EQ(s.flags, in.flags);
    EXPECT_EQ(s.small, in.small);
    EXPECT_EQ(s.on, in.on);
    EXPECT_EQ(s.ratio, in.ratio);
    EXPECT_EQ(s.precise, in.precise);
    EXPECT_EQ(s.name, in.name);
    EXPECT_EQ(s.alias, in.alias);
    EXPECT_FALSE(s.missing.has_value());
    EXPECT_EQ(s.mood, Sample::Mood::Gloomy);
    EXPECT_EQ(s.otherMood, Sample::Mood::Angry);
    ASSERT_TRUE(s.detail);
    EXPECT_EQ(s.detail->depth, -7);
    EXPECT_EQ(s.detail->level, 3);
    EXPECT_TRUE(s.detail->hidden);
    ASSERT_EQ(s.items.size(), 4u);
    EXPECT_EQ(s.items[2]->tint, Item::Tint::Blue);
    EXPECT_EQ(s.items[1]->label, in.name);
    EXPECT_EQ(s.items[3], nullptr);
    EXPECT_TRUE(s.emptyA.empty());
    EXPECT_TRUE(s.emptyB.empty());
    EXPECT_EQ(s.slots[2], s.items[1]) << "a shared object is shared again";
    EXPECT_EQ(s.favourite, s.items[0]);
    EXPECT_EQ(s.slots[5]->value, 99);
    EXPECT_EQ(s.slots[0], nullptr);
    EXPECT_EQ(s.fog, in.fog);
    EXPECT_EQ(s.numbers, in.numbers);
    EXPECT_EQ(s.ids, in.ids);
    EXPECT_TRUE(s.ready);
    EXPECT_EQ(nrbf::write(s), bytes) << "writing what was read gives the same bytes";
}

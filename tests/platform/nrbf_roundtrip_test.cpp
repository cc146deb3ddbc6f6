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
    EXPECT_EQ(r.end, bytes.size());
    EXPECT_EQ(sample::printed(*r.value), sample::printed(in));
    EXPECT_EQ(nrbf::write(*r.value), bytes) << "writing what was read gives the same bytes";
}

// The stream may sit behind a file header and be followed by other bytes.
TEST(NrbfRoundTrip, ReadsFromAnOffsetAndReportsTheEnd) {
    std::vector<std::uint8_t> file(74, 0xAB);
    nrbf::write(sample::makeSample(), file);
    std::size_t streamEnd = file.size();
    file.push_back(0xCD);
    auto r = nrbf::read<sample::Sample>(file, 74);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.end, streamEnd);
    EXPECT_FALSE(nrbf::read<sample::Sample>(file, 73).ok());
    EXPECT_FALSE(nrbf::read<sample::Sample>(file, file.size() + 5).ok());
}

TEST(NrbfRoundTrip, NullsAndEmptiesStayWhatTheyWere) {
    sample::Sample in;
    in.detail = nullptr;
    in.missing = "";
    auto r = nrbf::read<sample::Sample>(nrbf::write(in));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.value->detail, nullptr);
    EXPECT_EQ(r.value->missing, std::optional<std::string>(""));
    EXPECT_EQ(r.value->fog.length0(), 0);
    EXPECT_EQ(sample::printed(*r.value), sample::printed(in));
}

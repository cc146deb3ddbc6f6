// Streams as the platform's own serializer writes them (the interop test's C# program, kept as
// a fixture): lists with spare capacity, one empty array shared by two empty lists, a string
// written once and referenced, enums written in place under negative ids, single nulls.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "interop/SamplePrint.h"
#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Nrbf.h"

namespace nrbf = platform::nrbf;

namespace {

std::vector<std::uint8_t> fixture(const char* name) {
    std::ifstream f(std::string(HF_FIXTURE_DIR) + "/nrbf/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The object a member of the root refers to.
const nrbf::Object& memberOfRoot(const nrbf::Graph& g, const std::string& name) {
    const nrbf::Object* root = g.find(g.rootId());
    const auto& names = root->layout->memberNames;
    auto i = static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    return *g.find(g.member(*root, static_cast<std::uint32_t>(i)).id());
}

}  // namespace

TEST(NrbfDotnet, StreamOfThePlatformReadsBackWhole) {
    auto bytes = fixture("sample_from_dotnet.bin");
    ASSERT_FALSE(bytes.empty());
    auto r = nrbf::read<sample::Sample>(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.end, bytes.size());
    EXPECT_EQ(sample::printed(*r.value), sample::printed(sample::makeSample()));

    // The records this relies on are really in the file.
    nrbf::Graph g;
    g.parse(bytes, 0, nrbf::schemaOf<sample::Sample>());
    const nrbf::Object* root = g.find(g.rootId());
    const nrbf::Value mood = g.member(*root, 10);
    EXPECT_LT(mood.id(), 0) << "enum written in place";
    auto itemsOf = [&](const char* list) { return g.member(memberOfRoot(g, list), 0).id(); };
    EXPECT_EQ(itemsOf("emptyA"), itemsOf("emptyB")) << "one shared empty array";
    EXPECT_EQ(g.find(itemsOf("items"))->length0, 8) << "capacity beyond the count";
}

TEST(NrbfDotnet, OurStreamHasThePlatformsShape) {
    sample::Sample s = sample::makeSample();
    s.ids.assign(5, 1);
    auto bytes = nrbf::write(s);
    nrbf::Graph g;
    g.parse(bytes, 0, nrbf::schemaOf<sample::Sample>());
    auto itemsOf = [&](const char* list) { return g.find(g.member(memberOfRoot(g, list), 0).id()); };
    EXPECT_EQ(itemsOf("emptyA"), itemsOf("emptyB"));
    EXPECT_EQ(itemsOf("emptyA")->length0, 0);
    EXPECT_EQ(itemsOf("items")->length0, 4) << "4 items: capacity 4";
    EXPECT_EQ(itemsOf("ids")->length0, 8) << "5 numbers: capacity 8";
    EXPECT_EQ(g.member(memberOfRoot(g, "ids"), 1).bits, 5u);
    const nrbf::Object* root = g.find(g.rootId());
    EXPECT_EQ(g.member(*root, 7).id(), g.member(*root, 8).id()) << "equal strings written once";
}

// A filled backpack through the save format's writer and reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "item_fixture.h"
#include "model/BagClass.h"
#include "platform/nrbf/Nrbf.h"

namespace {

// Saves a bag that holds each awkward kind of slot and reads it back. Filled builds the bag, the
// first test compares the copy both as bytes and field by field, and the second cuts the stream
// short and expects an error. The checks use list positions, so the order in which Filled adds its
// slots matters.
class BagSaveTest : public ItemFixture {
protected:
    BagClass Filled() {
        BagClass bag;
        // 120 copies overflow one stack: the first holds 99 and the second the remaining 21, so
        // the daggers start at position 2.
        bag.AddItem(Made(T::Medkit, 0, 2, 120), 0, false);  // two stacks, with a skill each
        bag.AddItem(Made(T::Dagger, 2, 3, 1), 0, false);
        ItemClass ring;
        ring.MakeSkillRing(S::FIRE, 2);
        ring.SetFlag(F::Quest_Item);
        auto ringStack = std::make_shared<ItemSlotClass>();
        ringStack->item = std::make_unique<ItemClass>(ring);
        ringStack->number = 1;
        // Added straight to the list, as are the odd slots below, so AddItem has no say in them.
        bag.itemlist.push_back(ringStack);
        auto noItem = std::make_shared<ItemSlotClass>();  // a null item
        noItem->number = 3;
        bag.itemlist.push_back(noItem);
        auto spent = std::make_shared<ItemSlotClass>(Made(T::Explosive, 3, 1, 0));  // an item, no copies
        bag.itemlist.push_back(spent);
        bag.itemlist.push_back(std::make_shared<ItemSlotClass>());  // an empty slot
        return bag;
    }

    // Searches the raw bytes, since the stream mixes text with binary data.
    static bool Contains(const std::vector<std::uint8_t>& bytes, std::string_view text) {
        return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
    }
};

TEST_F(BagSaveTest, RoundTripKeepsEveryStackAndField) {
    const BagClass bag = Filled();
    const std::vector<std::uint8_t> bytes = platform::nrbf::write(bag);
    for (std::string_view name : {"BagClass", "ItemSlotClass", "ItemClass", "ItemClass+ItemSkill",
                                  "ItemClass+Types", "ItemClass+Flags", "UniqueID", "accuracylossperhex"}) {
        EXPECT_TRUE(Contains(bytes, name)) << name;
    }

    auto r = platform::nrbf::read<BagClass>(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    const BagClass& back = *r.value;
    ASSERT_EQ(back.itemlist.size(), bag.itemlist.size());
    // Written again, the read bag gives the same bytes: every member came back.
    EXPECT_EQ(platform::nrbf::write(back), bytes);

    const auto& kit = back.itemlist[1];
    ASSERT_TRUE(kit && kit->item);
    // The second medkit stack: 120 less the 99 in the first.
    EXPECT_EQ(kit->number, 21);
    EXPECT_EQ(kit->item->name, "Medkit L2");
    EXPECT_EQ(kit->item->skills[0].type, S::HEAL);
    EXPECT_EQ(kit->item->skills[0].level, 800);
    const auto& ring = back.itemlist[3];
    EXPECT_EQ(ring->item->GetID(), 25);
    EXPECT_TRUE(ring->item->CheckFlag(F::Quest_Item | F::Stackable));
    EXPECT_EQ(ring->item->slot, ItemClass::Slots::Charm);
    EXPECT_FALSE(back.itemlist[4]->item);
    EXPECT_EQ(back.itemlist[4]->number, 3);
    EXPECT_TRUE(back.itemlist[5]->item);
    // An item with no copies counts as empty, yet the item itself must survive the round trip.
    EXPECT_TRUE(back.itemlist[5]->IsEmpty());
    EXPECT_TRUE(back.itemlist[6]->IsEmpty());
}

TEST_F(BagSaveTest, CutStreamsAreRefusedWithAnError) {
    const std::vector<std::uint8_t> bytes = platform::nrbf::write(Filled());
    // Starts with an empty stream and goes on in steps of 7 bytes; the full length is never tried,
    // so every read must fail.
    for (std::size_t cut = 0; cut < bytes.size(); cut += 7) {
        // Views the first bytes in place without copying them.
        auto r = platform::nrbf::read<BagClass>(std::span(bytes.data(), cut));
        EXPECT_FALSE(r.ok()) << cut;
        EXPECT_FALSE(r.error.empty()) << cut;
    }
}

}  // namespace

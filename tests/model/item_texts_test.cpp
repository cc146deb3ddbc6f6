// Item texts: type words, composed descriptions and the fixed sentences.
#include <gtest/gtest.h>

#include "item_fixture.h"
#include "model/ItemLUTClass.h"

namespace {

// Checks the text shown for an item, which GetDescriptionString chooses by the item's description
// code. Some codes give a fixed sentence, while others are filled in with the type word, skill
// names or the number of hands. The tests use factory-made items where the composed parts matter,
// and otherwise a bare item carrying just a code and a type. An unknown code gives "NO
// DESCRIPTION", which the two sweeps at the end use to find gaps.
class ItemTextsTest : public ItemFixture {
protected:
    static std::string Text(const ItemClass& i) { return ItemLUTClass::GetDescriptionString(i); }
    static std::string Text(int code, T type = T::None) {
        ItemClass i;
        i.type = type;
        i.description = static_cast<std::int16_t>(code);
        return Text(i);
    }
};

TEST_F(ItemTextsTest, TypeWords) {
    struct Case { T type; const char* word; };
    // Several real types, such as Medkit and Vest, have no word of their own and read BLANK, the
    // same as a value outside the enum like 200. A composed text for such a type will therefore
    // contain BLANK.
    const Case cases[] = {
        {T::None, "BLANK"}, {T::Gold, "GOLD"}, {T::Medkit, "BLANK"}, {T::Double_Axe, "DOUBLE AXE"},
        {T::Ninja_Star, "NINJA STAR"}, {T::Egg, "BLANK"}, {T::Light_Armor, "LIGHT ARMOR"},
        {T::Scroll, "SCROLL"}, {T::Throwing_Knives, "BLANK"}, {T::Vest, "BLANK"}, {T::Boots, "BOOTS"},
        {T::Pelt, "BLANK"}, {T::Scalp, "BLANK"}, {static_cast<T>(200), "BLANK"},
    };
    for (const Case& c : cases) {
        ItemClass i;
        i.type = c.type;
        EXPECT_EQ(i.GetNameForItemType(), c.word) << static_cast<int>(c.type);
    }
}

TEST_F(ItemTextsTest, ComposedFromTypeWordAndSkillNames) {
    ItemSlotClass claws = Made(T::Claws, 0, 1);
    EXPECT_EQ(Text(*claws.item),
              "One handed. Cannot be removed. CLAWS are fast and have a high critical hit and counter rate.");

    ItemClass ring;
    // The text uses the skill's name, FIRE, not its ring word, FLAME. The same holds for the book
    // below: HEAL, not HEALING.
    ring.MakeSkillRing(S::FIRE, 1);
    EXPECT_EQ(Text(ring), "This RING gives a bonus to FIRE.");

    ItemClass book;
    book.MakeBook(S::HEAL, 1);
    EXPECT_EQ(Text(book), "Improves the HEAL skill for one unit.");

    ItemClass scroll;
    scroll.MakeScroll(S::FIRE, 1);
    EXPECT_EQ(Text(scroll), "Casts the FIRE spell.");

    // Empty skill entries read the default row.
    ItemClass plain;
    plain.type = T::Boots;
    plain.description = 304;
    EXPECT_EQ(Text(plain), "BOOTS give a small armor bonus and add to DEFAULT.");
    EXPECT_EQ(Text(11, T::Potion), "A POTION that restores health points and also cures poison and other effects.");
}

TEST_F(ItemTextsTest, RareTextNamesItsHands) {
    ItemClass rifle;
    rifle.MakeRifle(ItemClass::Rifle_Category::Musket, 1, false);
    // Code 500 replaces the one set by the factory, while the hands still follow from the item:
    // two for the rifle, one for the ring. The rifle has no type word, hence "rare BLANK".
    rifle.description = 500;
    ItemClass ring;
    ring.MakeSkillRing(S::FIRE, 1);
    ring.description = 500;
    EXPECT_EQ(Text(rifle), "Two handed. This is a rare BLANK. Rare items have random statistics.");
    EXPECT_EQ(Text(ring), "One handed. This is a rare RING. Rare items have random statistics.");
}

TEST_F(ItemTextsTest, FixedSentences) {
    struct Case { int code; const char* text; };
    // Codes 999 and 1142 lie just outside the quest range, and -5 checks that a negative code is
    // handled. Some codes share a sentence, such as 2020 with 2050, yet 2030 between them has
    // none. The leading space in the text for 2180 is part of the expected string.
    const Case cases[] = {
        {2020, "A one-handed, fast, axe like melee weapon with medium damage and high accuracy."},
        {2050, "A one-handed, fast, axe like melee weapon with medium damage and high accuracy."},
        {2180, " Extremely high damage, high critical weapon with ability to hit multiple targets. More powerful "
               "than the regular shotgun but slower and less accurate."},
        {2450, "Medkit."},
        {2460, "Canteen."},
        {1, "Silver is the common currency of the realm."},
        {1000, "This shield reflects magic."},
        {1021, "Increases the casters fire ability."},
        {1038, "Increases the casters fire ability."},
        {1024, "This sword was made for a powerful mage."},
        {1106, "Lets you pass almost any locked door."},
        {1141, "This blade grants the user magical powers, however it reduces magical resistance."},
        {2030, "NO DESCRIPTION"},
        {0, "NO DESCRIPTION"},
        {999, "NO DESCRIPTION"},
        {1142, "NO DESCRIPTION"},
        {-5, "NO DESCRIPTION"},
    };
    for (const Case& c : cases) {
        // Medkit's type word is BLANK, so a sentence that wrongly took in the type word would show
        // it.
        EXPECT_EQ(Text(c.code, T::Medkit), c.text) << c.code;
    }
}

TEST_F(ItemTextsTest, EveryQuestCodeHasASentence) {
    // Both ends are included, so a gap anywhere from 1000 to 1141 fails with its code printed.
    for (int code = 1000; code <= 1141; ++code) {
        EXPECT_NE(Text(code), "NO DESCRIPTION") << code;
    }
}

TEST_F(ItemTextsTest, EveryItemTheFactoryMakesHasADescription) {
    for (int t = 0; t < ItemClass::TYPE_COUNT; ++t) {
        for (int cat = 1; cat <= 7; ++cat) {
            ItemSlotClass s;
            // The order of these tests matters: a refused Put_Item leaves no item, so the name and
            // type may be read only after it succeeds.
            if (!s.Put_Item(static_cast<T>(t), cat, 1, 1) || s.item->name == "BLANK" ||
                s.item->type == T::Gold) {
                continue;  // refused, half made, or gold (which has no text)
            }
            EXPECT_NE(Text(*s.item), "NO DESCRIPTION") << s.item->name;
        }
    }
}

}  // namespace

// The skill list of the unit window (order, scrolling, forgetting through the question), the
// skill details and the status-effect list.
#include <gtest/gtest.h>

#include "UnitWindowFixture.h"
#include "model/EffectsClass.h"
#include "platform/Button.h"
#include "tables/SkillDescriptions.h"
#include "windows/EffectsWindow.h"
#include "windows/YesNoWindow.h"

namespace {

using SkillListTest = UnitWindowTest;

// Members get their skills at consecutive places in the order given, so the six start at places 1
// to 6. The window keeps its own ordered list in skilllist and shows four entries of it at a time,
// so the test checks the whole list first and the visible slots after it.
TEST_F(SkillListTest, SkillsListByPlaceSkippingGapsAndScroll) {
    auto u = Member("Wade", {{S::HEALTH, 300}, {S::STRENGTH, 200}, {S::AGILITY, 200}, {S::AIM, 200}, {S::LUCK, 200},
                             {S::DEFENSE, 200}});
    // Place 9 lies past DEFENSE at 6, so AGILITY must come last, and the empty place 3 must not
    // leave a blank slot between STRENGTH and AIM.
    u->Skills[S::AGILITY]->placed = 9;  // a gap at place 3
    Open(0);
    EXPECT_EQ(window().skilllist,
              (std::vector<int>{S::HEALTH, S::STRENGTH, S::AIM, S::LUCK, S::DEFENSE, S::AGILITY}));
    EXPECT_EQ(Slots(), (std::vector<std::string>{Name(S::HEALTH), Name(S::STRENGTH), Name(S::AIM), Name(S::LUCK)}));
    // Six skills in four slots leave two scroll steps, so 0.5 means the list starts at its second
    // skill and 1.0 at its third.
    SetScroll(window().Ptr_Skills_Slider, 0.5f);
    EXPECT_EQ(Slots(), (std::vector<std::string>{Name(S::STRENGTH), Name(S::AIM), Name(S::LUCK), Name(S::DEFENSE)}));
    SetScroll(window().Ptr_Skills_Slider, 1.0f);
    EXPECT_EQ(Slots(), (std::vector<std::string>{Name(S::AIM), Name(S::LUCK), Name(S::DEFENSE), Name(S::AGILITY)}));
    // Another unit opens at the top of its own list.
    Member("Rose", {{S::HEALTH, 300}});
    // The slider still stands at its end from the first unit. With that offset kept, the only
    // skill of this unit would be scrolled out of view.
    Open(1);
    EXPECT_EQ(Slots(), (std::vector<std::string>{Name(S::HEALTH)}));
}

// DeleteSkill removes nothing itself: it raises the question and deactivates the details. No
// brings the details back with the skill intact, and only Yes forgets it.
TEST_F(SkillListTest, ForgettingAsksThenMovesTheLaterSkillsUp) {
    auto u = Member("Wade", {{S::HEALTH, 300}, {S::STRENGTH, 200}, {S::AGILITY, 200}, {S::AIM, 200}});
    YesNoWindow& box = *menu().Window_YesNo->get<YesNoWindow>();
    Open(0);
    Slot(1).Click();
    ASSERT_TRUE(Shown(details().Ptr_UnlearnBtn));
    details().DeleteSkill();
    EXPECT_EQ(Text(box.Ptr_Text), "DELETE " + Name(S::STRENGTH) + "?");
    EXPECT_FALSE(details().active);
    box.No();
    EXPECT_TRUE(details().active);
    EXPECT_TRUE(u->HasSkill(S::STRENGTH, false));
    details().DeleteSkill();
    box.Yes();
    EXPECT_FALSE(u->HasSkill(S::STRENGTH, false));
    // Forgetting STRENGTH at place 2 closes the gap at once: AGILITY goes from 3 to 2 and AIM from
    // 4 to 3.
    EXPECT_EQ(u->GetSkillPlacedAt(2), S::AGILITY);
    EXPECT_EQ(u->GetSkillPlacedAt(3), S::AIM);
    EXPECT_EQ(Slots(), (std::vector<std::string>{Name(S::HEALTH), Name(S::AGILITY), Name(S::AIM)}));
    // After Yes there is no skill left to describe, so the details stay closed and the Done button
    // must respond again.
    EXPECT_FALSE(menu().Window_Skill->activeSelf());
    EXPECT_TRUE(window().Ptr_Done_Btn->get<platform::Button>()->enabled);
}

// The second and third cases each change one thing from the first: the slot moves to HEALTH, whose
// row forbids forgetting, or the window is opened from combat on the same STRENGTH slot.
TEST_F(SkillListTest, ForgettingIsOfferedOnlyWhereAllowed) {
    Member("Wade", {{S::HEALTH, 300}, {S::STRENGTH, 200}});
    Member("Rose", {{S::HEALTH, 300}});
    const struct {
        const char* name;
        bool combat;
        int slot;
        bool unlearn;
    } cases[] = {{"managed", false, 1, true}, {"row forbids it", false, 0, false}, {"from battle", true, 1, false}};
    for (const auto& c : cases) {
        Open(0, true, c.combat);
        Slot(c.slot).Click();
        EXPECT_EQ(Shown(details().Ptr_UnlearnBtn), c.unlearn) << c.name;
        details().Close();
    }
}

TEST_F(SkillListTest, DetailsShowTheValuesAndTheDescriptionRecord) {
    auto u = Member("Wade", {{S::HEALTH, 300}, {S::STRENGTH, 455}, {S::BOLT, 300}});
    Open(0);
    // Values are kept in tenths and shown without the fraction, so 455 reads 45.
    EXPECT_EQ(Text(Slot(1).Ptr_Now), "45");
    for (int s : {1, 2}) {
        Slot(s).Click();
        const int id = Slot(s).Ptr_Skill->type;
        // The expected texts come from the same lookup for the same unit, so the loop proves that
        // the record reaches the right labels, not that its wording is right. The fixed 45 below
        // does not depend on the record.
        const SkillLUTClass::SkillDesc d = GameEngine::Ptr_SkillLUT->GetSkillDesc(*u, static_cast<std::uint8_t>(id));
        EXPECT_EQ(Text(details().Ptr_Name), Name(id));
        EXPECT_EQ(Text(details().Ptr_Desc), d.desc);
        EXPECT_EQ(Text(details().Ptr_Add), d.add);
        EXPECT_EQ(Shown(details().Ptr_Power), d.showpower) << id;
        EXPECT_EQ(Shown(details().Ptr_Bonus), d.showbonus) << id;
        EXPECT_EQ(Shown(details().Ptr_Cost), d.showcost) << id;
        if (d.showcost) {
            EXPECT_EQ(Text(details().Ptr_Cost), d.cost);
        }
        if (id == S::STRENGTH) {
            EXPECT_EQ(Text(details().Ptr_Now), "45");
            EXPECT_EQ(Text(details().Ptr_Max), "45");
        }
        details().Close();
    }
}

TEST_F(SkillListTest, EffectRowsShowTheActiveEffectsAndScroll) {
    auto u = Member("Wade", {{S::HEALTH, 300}});
    Open(0);
    EffectsWindow& fx = *window().Ptr_EffectsWindow->get<EffectsWindow>();
    // Rows without an effect are deactivated, not removed, so only active ones count as listed.
    const auto rows = [&] {
        std::vector<std::string> out;
        for (platform::Object* r : fx.Effects)
            if (r->activeSelf()) out.push_back(Text(r));
        return out;
    };
    EXPECT_TRUE(rows().empty());
    const int kinds[] = {EffectsClass::TYPE_POISON, EffectsClass::TYPE_BLESS, EffectsClass::TYPE_SHIELD,
                         EffectsClass::TYPE_SLOW, EffectsClass::TYPE_HASTE};
    for (int e : kinds) u->Effects->WriteEffect(e, 5, 3);
    // The window is opened again so that it reads the effects written since the first opening.
    Open(0);
    const auto text = [&](int e) { return u->Effects->GetStringForEffect(e).text; };
    EXPECT_EQ(rows(), (std::vector<std::string>{text(kinds[0]), text(kinds[1]), text(kinds[2])}));
    // Five effects in three rows leave two scroll steps, so 0.5 moves the list down by one.
    SetScroll(fx.Ptr_Slider, 0.5f);
    EXPECT_EQ(rows(), (std::vector<std::string>{text(kinds[1]), text(kinds[2]), text(kinds[3])}));
    // Row 0 now holds the second effect, so the colour has to follow the effect and not the row.
    EXPECT_EQ(fx.Effects[0]->get<platform::Label>()->color.toColor32(), u->Effects->GetStringForEffect(kinds[1]).color);
}

}  // namespace

// The church (prices, the priest's text, greyed offers, healing with its events played in the
// church mode, leaving) and the post office (greeting, the bar without selection, leaving).
#include <gtest/gtest.h>

#include "TradeFixture.h"
#include "model/EffectsClass.h"
#include "overworld/MapEventEngineClass.h"
#include "shell/MusicClass.h"
#include "windows/ChurchWindow.h"
#include "windows/MailWindow.h"
#include "windows/PartyWindow.h"

namespace {

// Drives the church and post office windows by key presses and game frames, then compares their
// labels, gold, skill damage, queued events and music. Tests set damage, flags and gold first and
// then call Load, because the offers are worked out at that moment. They are worked out again when
// another member is picked or a heal is bought, so a change made to a unit directly needs one of
// these before the window shows it.
class ChurchTest : public TradeTest {
public:
    ChurchWindow& Ch() { return *menu->Window_Church->get<ChurchWindow>(); }
    PartyWindow& PartyBar() { return *menu->Window_Party->get<PartyWindow>(); }
    static void Damage(UnitClass& u, int skill, int amount) { u.Skill(skill)->SetDamage(static_cast<std::int16_t>(amount)); }
    // The offers shown, with their prices.
    std::string Offers() {
        // The order is fixed as heal, magic, all, and a hidden button adds nothing, so one string
        // checks both which offers show and their prices. A window without offers gives an empty
        // string.
        std::string out;
        const std::tuple<const char*, platform::Object*, platform::Object*> all[] = {
            {"heal", Ch().Ptr_Heal_Btn, Ch().Ptr_HealCost},
            {"magic", Ch().Ptr_Magic_Btn, Ch().Ptr_MagicCost},
            {"all", Ch().Ptr_All_Btn, Ch().Ptr_AllCost}};
        for (const auto& [name, button, cost] : all) {
            if (Shown(button)) out += std::string(out.empty() ? "" : " ") + name + " " + Text(cost);
        }
        return out;
    }
};

TEST_F(ChurchTest, PricesForTheSelectedMemberAndTheWholeParty) {
    struct Row {
        const char* what;
        int health, strength, energy;
        bool poisoned, fallen;
        const char* offers;
    };
    // Health costs one gold for six points (120 / 6 = 20) and poison adds 1. For a fallen member
    // 300 damage costs 150 instead of 50, and 5 damage still costs 1. Magic costs one gold for
    // three points, rounded down (100 / 3 = 33), so the fallen member with magic spent brings the
    // party price to 150 + 33 = 183.
    const Row rows[] = {
        {"living, one other damaged skill", 120, 5, 0, false, false, "heal 20 all 20"},
        {"poisoned as well", 120, 5, 0, true, false, "heal 21 all 21"},
        {"fallen", 300, 0, 0, false, true, "heal 150 all 150"},
        {"fallen, hardly hurt", 5, 0, 0, false, true, "heal 1 all 1"},
        {"magic only", 0, 0, 100, false, false, "magic 33 all 33"},
        // A fallen member is offered no magic, but its magic still counts for the whole party.
        {"fallen with magic spent", 300, 0, 100, false, true, "heal 150 all 183"},
        {"in good health", 0, 0, 0, false, false, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // New members for each row, so that damage, poison and a cleared alive flag do not carry
        // over into the next one.
        party->members = {Member("Jo"), Member("Ann")};
        Damage(Jo(), S::HEALTH, r.health);
        Damage(Jo(), S::STRENGTH, r.strength);
        Damage(Jo(), S::ENERGY, r.energy);
        if (r.poisoned) Jo().Effects->AddEffect(EffectsClass::TYPE_POISON, 10, 10);
        if (r.fallen) Jo().RemoveFlag(UnitClass::FLAG_IS_ALIVE);
        Ch().Load(0);
        EXPECT_EQ(Offers(), r.offers);
    }
    // Reads what the last row left on screen, so the row in good health has to stay last.
    EXPECT_EQ(Text(Ch().Ptr_Dialog), "Everyone is in good health.");
}

TEST_F(ChurchTest, ThePriestJoinsHisSentencesForTheMemberPickedInTheBar) {
    // Ann's 60 health damage costs 60 / 6 = 10 and her 30 energy damage 30 / 3 = 10, which makes
    // the party price 20. Jo is unhurt, so before Ann is picked the priest speaks of the whole
    // party alone.
    Damage(Ann(), S::HEALTH, 60);
    Damage(Ann(), S::ENERGY, 30);
    Ch().Load(0);
    EXPECT_EQ(Text(Ch().Ptr_Dialog), "I can fully restore the whole party for a cost of 20.");
    // The pick is made through the bar's own fields. The church takes it over during the next
    // frame, so the text is still the old one until Frames has run.
    PartyBar().selectedunit = 1;
    PartyBar().updateselection = true;
    game.Frames(1);
    EXPECT_EQ(Text(Ch().Ptr_Dialog),
              "I can heal Ann's health and effects for 10. I can heal Ann's magic for 10. "
              "I can fully restore the whole party for a cost of 20.");
    EXPECT_EQ(Ch().selectedunit, 1);
}

TEST_F(ChurchTest, AnOfferTheGoldDoesNotCoverIsGreyAndDisabledAndExactGoldPaysItAll) {
    Damage(Jo(), S::HEALTH, 120);  // 20
    Damage(Ann(), S::ENERGY, 90);  // 30
    // Exactly Jo's price, while the whole party costs 20 + 30 = 50.
    state->Gold.amount = 20;
    Ch().Load(0);
    EXPECT_TRUE(windows::ButtonReady(Ch().Ptr_Heal_Btn));
    EXPECT_FALSE(windows::ButtonReady(Ch().Ptr_All_Btn));
    EXPECT_FLOAT_EQ(Ch().Ptr_All_Btn->findChild("Text")->get<platform::Label>()->color.r, 0.5f);
    // The key of a disabled offer must do nothing, so the gold is still there for the heal that
    // follows.
    Key(SDLK_a);
    EXPECT_EQ(state->Gold.amount, 20);
    Key(SDLK_h);
    EXPECT_EQ(state->Gold.amount, 0);
    EXPECT_EQ(Jo().Skill(S::HEALTH)->GetDamage(), 0);
    EXPECT_EQ(Text(Ch().Ptr_PlayerGold), "0");
    // A stale offer bought without the gold is refused.
    platform::Audio::shared().clearCalls();
    // Calls Heal directly, past the disabled button, to show that Heal checks the gold itself:
    // Ann's magic costs 30 and the party has 0 left.
    Ch().Heal(ChurchWindow::HEALTYPE_ALL);
    EXPECT_EQ(Sounds("Error"), 1);
    EXPECT_EQ(Ann().Skill(S::ENERGY)->GetDamage(), 90);
}

TEST_F(ChurchTest, HealingEachKindQueuesItsPresentationPlayedInTheChurchAndNewPrices) {
    struct Row {
        const char* what;
        int type;
        SDL_Keycode key;
        int joHealth, joStrength, joEnergy, annHealth;
        const char* offersAfter;
    };
    // The party price after the heal includes Ann's 30 / 6 = 5. Healing Jo's health leaves his
    // magic at 60 / 3 = 20, so 25 in total; healing his magic leaves 51 + 5 = 56.
    const Row rows[] = {
        // The strength damage stays, so the health price is still 1 / 6 of it: nothing.
        {"health revives and leaves other skills", ChurchWindow::HEALTYPE_HEALTH, SDLK_h, 0, 6, 60, 30,
         "magic 20 all 25"},
        {"magic", ChurchWindow::HEALTYPE_MAGIC, SDLK_m, 300, 6, 0, 30, "heal 51 all 56"},
        {"the whole party", ChurchWindow::HEALTYPE_ALL, SDLK_a, 0, 0, 0, 0, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        party->members = {Member("Jo"), Member("Ann")};
        state->Gold.amount = 1000;
        Damage(Jo(), S::HEALTH, 300);
        Damage(Jo(), S::STRENGTH, 6);
        Damage(Jo(), S::ENERGY, 60);
        Jo().RemoveFlag(UnitClass::FLAG_IS_ALIVE);
        Jo().Effects->AddEffect(EffectsClass::TYPE_POISON, 10, 10);
        Damage(Ann(), S::HEALTH, 30);
        Ch().Load(0);
        if (r.type == ChurchWindow::HEALTYPE_MAGIC) {
            // Only the living are offered magic.
            Jo().SetFlag(UnitClass::FLAG_IS_ALIVE);
            // Load saw Jo as fallen and gave him no magic offer. Selecting him again works the
            // offers out anew, and without that the M key would have nothing to buy.
            Ch().SelectUnit(0, false);
        }
        platform::Audio::shared().clearCalls();
        Key(r.key);
        EXPECT_EQ(Sounds("Heal"), 1);
        EXPECT_EQ(Jo().Skill(S::HEALTH)->GetDamage(), r.joHealth);
        EXPECT_EQ(Jo().Skill(S::STRENGTH)->GetDamage(), r.joStrength);
        EXPECT_EQ(Jo().Skill(S::ENERGY)->GetDamage(), r.joEnergy);
        EXPECT_EQ(Ann().Skill(S::HEALTH)->GetDamage(), r.annHealth);
        if (r.type != ChurchWindow::HEALTYPE_MAGIC) {
            EXPECT_TRUE(Jo().IsFlagOn(UnitClass::FLAG_IS_ALIVE));
            EXPECT_FALSE(Jo().Effects->HasEffect(EffectsClass::TYPE_POISON));
        }
        // No Load in between: the heal itself has to bring the offers up to date.
        EXPECT_EQ(Offers(), r.offersAfter);
    }
}

TEST_F(ChurchTest, TheQueuedFlashEffectAndPausePlayWhileInTheChurch) {
    Damage(Jo(), S::HEALTH, 120);
    Ch().Load(0);
    MapEventEngineClass& queue = GameEngine::Ptr_MapEngine->EventEngine;
    // Starts from an empty queue, so the indices below belong to this heal.
    queue.ClearEvents();
    Ch().Heal(ChurchWindow::HEALTYPE_HEALTH);
    ASSERT_EQ(queue.CountEvents(), 3);
    EXPECT_EQ(queue.Events[0].type, MapEventEngineClass::TYPE_UNITGFXFLASHSPRITE);
    EXPECT_EQ(queue.Events[0].colors, GameEngine::Ptr_SkillLUT->Row(S::HEAL).unitflashcolors);
    EXPECT_EQ(queue.Events[1].type, MapEventEngineClass::TYPE_PUTSPELLEFFECT);
    EXPECT_EQ(queue.Events[1].intvars, std::vector<int>{13});
    EXPECT_EQ(queue.Events[2].type, MapEventEngineClass::TYPE_WAIT);
    EXPECT_FLOAT_EQ(queue.Events[2].time, 0.25f);
    // Long enough for the three events, including the 0.25 s wait, to run out. The menu check
    // after it shows that they play without leaving the church.
    game.Frames(120);
    EXPECT_EQ(queue.CountEvents(), 0);
    EXPECT_EQ(menu->currentMenu, MenuClass::MenuType::WINDOW_CHURCH);
}

TEST_F(ChurchTest, LeavingPutsThePartyOneCellBelowTheDoorWithTheMapsMusic) {
    Ch().Load(0);
    EXPECT_EQ(GameEngine::Ptr_GameEngine->Music->GetMusicPlaying(), 19);
    Key(SDLK_SPACE);
    EXPECT_EQ(menu->currentMenu, MenuClass::MenuType::WINDOW_MAP);
    EXPECT_DOUBLE_EQ(party->GetMapPos().y, 6.0);
    EXPECT_EQ(GameEngine::Ptr_GameEngine->Music->GetMusicPlaying(), MapClass::GetMusicForMap(4));
}

TEST_F(ChurchTest, ThePostOfficeGreetsTheLeaderPicksNoOneAndLetsThePartyOut) {
    MailWindow& mail = *menu->Window_Mail->get<MailWindow>();
    mail.Load();
    EXPECT_EQ(Text(mail.Ptr_Dialog), "Jo I'VE GOT MAIL FOR YA.");
    EXPECT_EQ(GameEngine::Ptr_GameEngine->Music->GetMusicPlaying(), 6);
    // The bar shows without selection, and its boxes and buttons answer nothing.
    EXPECT_TRUE(Shown(menu->Window_Party));
    // -1 stands for no member selected, unlike in the church, where a member is picked.
    EXPECT_EQ(PartyBar().selectedunit, -1);
    EXPECT_FALSE(Shown(PartyBar().Buttons));
    Key(SDLK_ESCAPE);
    EXPECT_EQ(menu->currentMenu, MenuClass::MenuType::WINDOW_MAP);
    EXPECT_DOUBLE_EQ(party->GetMapPos().y, 6.0);
    EXPECT_EQ(GameEngine::Ptr_GameEngine->Music->GetMusicPlaying(), MapClass::GetMusicForMap(4));
}

}  // namespace

// Casting: the routes of a prepared cast, and a cast carried out on the map with the events
// that present it and the unit changes made during the call.
#include "windows/CastingFixture.h"

#include "battlefield/FloatingText.h"
#include "combat/CombatEngine.h"
#include "platform/WorldText.h"
#include "model/ItemClass.h"
#include "platform/Log.h"

#include <string_view>

namespace {

using S = SkillLUTClass;
using E = MapEventEngineClass;

// Prepares casts of spells and items, runs them, and reads the queued events, the units and the
// open windows. Spell and Item build a cast by hand and Primed settles whether training will rise.
// CastSpell then picks the route, while ExecuteSpellMap acts at once on the target already set.
// Units change during the call, but texts, effects and sounds wait as events in the map's queue,
// so both can be checked without running a frame. Tests that cast more than once empty the queue
// in between, to keep one cast's events apart from the next.
class MapCastingTest : public CastingTest {
public:
    // The default target of -1 means that nobody has been chosen yet, which is what sends a heal
    // to the member choice. The cast holds a plain pointer to the caster, so the caster has to
    // outlive it.
    std::shared_ptr<SpellInfoClass> Spell(const std::shared_ptr<UnitClass>& caster, int id, int target = -1) {
        auto info = std::make_shared<SpellInfoClass>();
        info->type = SpellInfoClass::TYPE_SPELL;
        info->Ptr_Unit = caster.get();
        // This shared pointer aims at the skill but shares ownership of the whole unit, so it
        // keeps the unit alive and does not try to delete the skill by itself.
        info->CalcStats(false, std::shared_ptr<SkillClass>(caster, caster->Skill(id)), caster.get());
        info->target = target;
        return info;
    }
    // A backpack stack carrying the given item skills, used from the backpack (no caster).
    std::shared_ptr<SpellInfoClass> Item(std::vector<std::pair<int, int>> skills, int count, int target) {
        auto slot = std::make_shared<ItemSlotClass>();
        slot->item = std::make_unique<ItemClass>();
        slot->item->name = "Made";
        slot->item->SetID(900);
        for (std::size_t i = 0; i < skills.size(); ++i) {
            // The casts match the narrow fields: a type has to fit 8 unsigned bits and a level 16
            // signed ones.
            slot->item->skills[i].type = static_cast<std::uint8_t>(skills[i].first);
            slot->item->skills[i].level = static_cast<std::int16_t>(skills[i].second);
        }
        slot->number = count;
        // The backpack and the cast share this one stack, so a piece used up can be read from the
        // cast's own item.
        Party().Backpack.itemlist.push_back(slot);
        auto info = std::make_shared<SpellInfoClass>();
        info->FromItem(slot, nullptr, 0);
        // Type, item and target are set after FromItem, so whatever that call leaves in them does
        // not matter.
        info->type = SpellInfoClass::TYPE_ITEM;
        info->item = slot;
        info->target = target;
        return info;
    }
    // Training that rises on the next use (or cannot): the stored training state set through
    // the record's own member walk.
    static void Primed(UnitClass& u, int id, bool rises) {
        // Takes each member by reference whatever its type, so both casts have to compile for
        // every member walked. Members are matched by name, and renaming one would leave its value
        // untouched without any error.
        auto set = [rises](std::string_view name, auto& f) {
            // 999 experience with no boredom makes the next use raise the skill, while 0
            // experience with 30000 boredom keeps it from rising.
            if (name == "experience") f = static_cast<std::decay_t<decltype(f)>>(rises ? 999 : 0);
            if (name == "boredom") f = static_cast<std::decay_t<decltype(f)>>(rises ? 0 : 30000);
        };
        u.Skill(id)->nrbfMembers(set);
    }
};

// The lists in this event run side by side: a member's number in intvars and the text for that
// member's box at the same position in strings.
constexpr int T24 = E::TYPE_PLAYERPARTYUNITTEXTPOPUP;

TEST_F(MapCastingTest, CastSpellRoutesByModeAndTarget) {
    auto ann = Member("Ann", {S::HEAL, S::MASSHEAL, S::TOWN_GATE, S::DISPEL});
    Member("Bob");
    spells->Load(true, false, ann, 0, nullptr);

    // No target is set, so the heal is held by the party bar and nothing is queued until a member
    // is picked.
    spells->CastSpell(Spell(ann, S::HEAL), false);
    EXPECT_EQ(menu->currentMenu, MenuClass::MenuType::WINDOW_SELECTPARTYUNIT) << "a heal waits for a member";
    EXPECT_NE(bar->spellinfo, nullptr);
    EXPECT_TRUE(Map().EventEngine.Events.empty());

    // The spell window is loaded again before each cast, because the cast before has put another
    // window in front.
    spells->Load(true, false, ann, 0, nullptr);
    spells->CastSpell(Spell(ann, S::MASSHEAL), false);
    EXPECT_EQ(menu->currentMenu, MenuClass::MenuType::WINDOW_MAP) << "a mass heal runs at once";
    EXPECT_FALSE(Map().EventEngine.Events.empty());
    // Emptied so that the check after the dispel sees only what that cast queues.
    Map().EventEngine.ClearEvents();

    spells->Load(true, false, ann, 0, nullptr);
    spells->CastSpell(Spell(ann, S::TOWN_GATE), false);
    EXPECT_TRUE(menu->Window_TownListWindow->activeSelf());
    EXPECT_EQ(towns->castinfo->spell->type, S::TOWN_GATE);
    spells->CancelTownGate();

    // Read here and not at the start, so that the mass heal above does not count.
    const int before = Energy(*ann);
    spells->Load(true, false, ann, 0, nullptr);
    spells->CastSpell(Spell(ann, S::DISPEL), false);
    EXPECT_TRUE(Map().EventEngine.Events.empty()) << "a battle-aimed spell does nothing on the map";
    EXPECT_EQ(Energy(*ann), before);
}

TEST_F(MapCastingTest, InBattleTheWindowsCloseAndTheControllerAimsButAReviveWithNobodyFallenIsRefused) {
    auto ann = Member("Ann", {S::HEAL, S::REVIVE});
    spells->Load(true, true, ann, -1, nullptr);
    MenuClass::SetWindowEnabled(*menu->Window_Backpack, true, true);
    auto item = Spell(ann, S::HEAL);
    // A heal relabelled as an item is enough for this route, since only the closing of both
    // windows and the hand-over to the combat controller are checked.
    item->type = SpellInfoClass::TYPE_ITEM;
    spells->CastSpell(item, true);
    EXPECT_FALSE(menu->Window_Spells->activeSelf());
    EXPECT_FALSE(menu->Window_Backpack->activeSelf());
    EXPECT_EQ(GameEngine::Ptr_CombatEngine->Status.spellinfo, item);

    spells->Load(true, true, ann, -1, nullptr);
    platform::Audio::shared().clearCalls();
    // Ann is the only member and alive, so the revive has nobody to aim at. The controller must
    // still hold the earlier item, which shows that the refused cast was not handed over.
    spells->CastSpell(Spell(ann, S::REVIVE), true);
    EXPECT_EQ(Plays("Error"), 1);
    EXPECT_TRUE(menu->Window_Spells->activeSelf());
    EXPECT_EQ(GameEngine::Ptr_CombatEngine->Status.spellinfo, item);
}

TEST_F(MapCastingTest, AHealSpellPaysTrainsAndQueuesItsWholePresentation) {
    auto ann = Member("Ann", {S::HEAL});
    auto bob = Member("Bob");
    bob->Skill(S::HEALTH)->AddToDamage(500, true);
    // Both the spell and the energy are set to rise, which puts two training texts at the head of
    // the queue.
    Primed(*ann, S::HEAL, true);
    Primed(*ann, S::ENERGY, true);
    spells->Load(true, false, ann, 0, nullptr);
    auto info = Spell(ann, S::HEAL, 1);
    spells->ExecuteSpellMap(info);

    // Energy spent is recorded as damage on the ENERGY skill, so for a caster who has spent
    // nothing before it equals the cost.
    EXPECT_EQ(ann->Skill(S::ENERGY)->GetDamage(), info->magic);
    EXPECT_GT(Health(*bob), 500);
    EXPECT_EQ(Kinds(), (std::vector<int>{T24, T24, E::TYPE_PUTSPELLEFFECT, E::TYPE_WAIT, E::TYPE_TINTMAPSCREEN_ENTER,
                                         E::TYPE_UNITGFXFLASHSPRITE, E::TYPE_PLAYSOUND, E::TYPE_PUTSPELLEFFECT,
                                         E::TYPE_WAIT, T24, E::TYPE_WAIT, E::TYPE_UNITGFXREFRESHBARS,
                                         E::TYPE_TINTMAPSCREEN_EXIT, E::TYPE_CLOSEPARTYBAR,
                                         E::TYPE_GOBACKTOMAPSPELLSCREEN}));
    EXPECT_EQ(First(T24, 0)->strings, (std::vector<std::string>{"HEAL UP!"})) << "the spell's rise first";
    EXPECT_EQ(First(T24, 1)->strings, (std::vector<std::string>{GameEngine::Ptr_SkillLUT->Row(S::ENERGY).name + " UP!"}));
    EXPECT_EQ(First(E::TYPE_UNITGFXFLASHSPRITE)->objects.size(), 1u);
    EXPECT_EQ(First(E::TYPE_PLAYSOUND)->intvars, (std::vector<int>{26}));
    EXPECT_EQ(First(E::TYPE_PUTSPELLEFFECT, 1)->intvars, (std::vector<int>{13}));
    // The text shows a tenth of the stored amount, rounded down: 125 points healed would read 12.
    const int healed = Health(*bob) - 500;
    EXPECT_EQ(First(T24, 2)->strings, (std::vector<std::string>{std::to_string(healed / 10)}));
    EXPECT_EQ(First(T24, 2)->intvars, (std::vector<int>{1}));
    EXPECT_EQ(First(E::TYPE_GOBACKTOMAPSPELLSCREEN)->intvars, (std::vector<int>{0}));
    EXPECT_EQ(menu->currentMenu, MenuClass::MenuType::WINDOW_MAP);
    EXPECT_TRUE(bar->is_Open) << "the bar shows the boxes while the queue plays";
}

TEST_F(MapCastingTest, AHealItemTakesOnePieceAndQueuesNoCastingFlash) {
    Member("Ann");
    auto bob = Member("Bob");
    bob->Skill(S::HEALTH)->AddToDamage(600, true);
    auto info = Item({{S::HEAL, 100}}, 3, 1);
    spells->ExecuteSpellMap(info);
    EXPECT_EQ(info->item->number, 2);
    EXPECT_GT(Health(*bob), 400);
    // This is the spell's sequence without its first four events (two training texts, the casting
    // effect and its wait), and it returns to the backpack instead of the spell screen.
    EXPECT_EQ(Kinds(), (std::vector<int>{E::TYPE_TINTMAPSCREEN_ENTER, E::TYPE_UNITGFXFLASHSPRITE, E::TYPE_PLAYSOUND,
                                         E::TYPE_PUTSPELLEFFECT, E::TYPE_WAIT, T24, E::TYPE_WAIT,
                                         E::TYPE_UNITGFXREFRESHBARS, E::TYPE_TINTMAPSCREEN_EXIT,
                                         E::TYPE_CLOSEPARTYBAR, E::TYPE_GOBACKTOMAPBACKPACKSCREEN}));
}

TEST_F(MapCastingTest, AMassHealTreatsEveryMemberInOrder) {
    auto ann = Member("Ann", {S::MASSHEAL});
    Member("Bob");
    Member("Cid");
    // Training is held still so that the first text event is the healing one. Otherwise First(T24)
    // would find a training text.
    Primed(*ann, S::MASSHEAL, false);
    Primed(*ann, S::ENERGY, false);
    for (auto& m : Party().members) m->Skill(S::HEALTH)->AddToDamage(300, true);
    spells->Load(true, false, ann, 0, nullptr);
    spells->ExecuteSpellMap(Spell(ann, S::MASSHEAL));
    EXPECT_EQ(Kinds().front(), E::TYPE_PUTSPELLEFFECT) << "no training text when nothing rose";
    // One event carries all three members, so the party flashes together and not one after
    // another.
    EXPECT_EQ(First(E::TYPE_UNITGFXFLASHSPRITE)->objects.size(), 3u);
    EXPECT_EQ(First(E::TYPE_PUTSPELLEFFECT, 1)->objects.size(), 3u);
    EXPECT_EQ(First(T24)->intvars, (std::vector<int>{0, 1, 2}));
    for (auto& m : Party().members) EXPECT_GT(Health(*m), 700) << m->name;
}

TEST_F(MapCastingTest, UnitChangingItemsLearnLevelAndTransformWithoutAReturn) {
    Member("Ann");
    auto bob = Member("Bob");
    // The two item skills work as a pair: the first says that something is taught and the second
    // names it. Of the three items in this test, this is the one that ends with a return to the
    // backpack.
    spells->ExecuteSpellMap(Item({{S::INCREASESKILL, 100}, {S::AIM, 100}}, 1, 1));
    EXPECT_TRUE(bob->HasSkill(S::AIM, false)) << "the book teaches its skill";
    EXPECT_EQ(First(T24)->strings, (std::vector<std::string>{GameEngine::Ptr_SkillLUT->Row(S::AIM).name + " UP!"}));
    EXPECT_EQ(First(E::TYPE_PLAYSOUND)->intvars, (std::vector<int>{31}));
    EXPECT_EQ(Kinds().back(), E::TYPE_GOBACKTOMAPBACKPACKSCREEN);
    Map().EventEngine.ClearEvents();

    spells->ExecuteSpellMap(Item({{S::LEVELUP, 100}}, 1, 1));
    EXPECT_TRUE(bob->IsReadyToLevel());
    EXPECT_EQ(First(T24)->strings, (std::vector<std::string>{"LEVEL UP!"}));
    // The level-up has an event of its own for member 1. No return is queued after it, and the
    // closing of the party bar comes last.
    EXPECT_EQ(First(E::TYPE_LEVELUPUNIT)->intvars, (std::vector<int>{1}));
    EXPECT_EQ(Kinds().back(), E::TYPE_CLOSEPARTYBAR);
    Map().EventEngine.ClearEvents();

    // Starting from 3 makes the change to 0 visible. The class lookup finds no Lich and logs it,
    // and the unit lands on class 0, yet the rest of the transformation, such as learning METEOR,
    // still takes place.
    bob->unitclass = 3;
    spells->ExecuteSpellMap(Item({{S::CHANGETOLICH, 100}}, 1, 1));
    EXPECT_TRUE(log.contains("FindClass: failed to find Lich"));
    EXPECT_EQ(bob->unitclass, 0);
    EXPECT_TRUE(bob->HasSkill(S::METEOR, false));
    EXPECT_EQ(First(T24)->strings, (std::vector<std::string>{"TRANSFORM!"}));
    EXPECT_EQ(Kinds().back(), E::TYPE_CLOSEPARTYBAR);
}

TEST_F(MapCastingTest, TheTownGateLoadsTheTownsMapWithTheVisitFlagOnlyForAnotherMap) {
    auto ann = Member("Ann", {S::TOWN_GATE});
    Map().SaveData->currentmap = 1;
    // Map 1 is the one the party stands on and 4 is another. For a gate the target is a map number
    // and not a member, and the place of arrival travels in x and y.
    for (int target : {1, 4}) {
        SCOPED_TRACE(target);
        Map().EventEngine.ClearEvents();
        spells->Load(true, false, ann, 0, nullptr);
        auto info = Spell(ann, S::TOWN_GATE, target);
        info->x = 7;
        info->y = 9;
        spells->ExecuteSpellMap(info);
        const auto* load = First(E::TYPE_LOADNEWMAP);
        // Asserted because a missing event comes back as null and the lines below read through the
        // pointer.
        ASSERT_NE(load, nullptr);
        EXPECT_EQ(load->intvars, (std::vector<int>{target}));
        EXPECT_EQ(load->bools, (std::vector<bool>{false, target != 1}));
        EXPECT_EQ(load->pos[0].x, 7.0);
        EXPECT_EQ(load->pos[0].y, 9.0);
        EXPECT_EQ(First(E::TYPE_PLAYSOUND)->intvars, (std::vector<int>{48}));
        EXPECT_EQ(First(E::TYPE_PUTSPELLEFFECT, 1)->intvars, (std::vector<int>{29})) << "the warp on the party";
        EXPECT_EQ(Kinds().back(), E::TYPE_CLOSEPARTYBAR) << "no return after a gate";
    }
}

TEST_F(MapCastingTest, ARevivOnALivingMemberIsRefusedAndTheChoiceStaysOpen) {
    auto ann = Member("Ann", {S::REVIVE});
    auto bob = Member("Bob");
    // The wound leaves Bob at 800, below his full health, so a revive wrongly applied to him would
    // show as a rise.
    bob->Skill(S::HEALTH)->AddToDamage(200, true);
    spells->Load(true, false, ann, 0, nullptr);
    spells->CastSpell(Spell(ann, S::REVIVE), false);
    ASSERT_EQ(menu->currentMenu, MenuClass::MenuType::WINDOW_SELECTPARTYUNIT);
    const int energy = Energy(*ann);
    platform::Audio::shared().clearCalls();
    bar->ClickUnitButton(1);
    EXPECT_EQ(Plays("Error"), 1);
    EXPECT_EQ(Health(*bob), 800) << "a living member keeps its health";
    EXPECT_EQ(Energy(*ann), energy) << "nothing paid";
    EXPECT_TRUE(Map().EventEngine.Events.empty());
    EXPECT_EQ(menu->currentMenu, MenuClass::MenuType::WINDOW_SELECTPARTYUNIT);

    // Only the flag is cleared and the health stays at 800, so it is the flag that makes Bob count
    // as fallen. The click below uses the cast still pending, without a new CastSpell.
    bob->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
    bar->ClickUnitButton(1);
    EXPECT_TRUE(bob->IsFlagOn(UnitClass::FLAG_IS_ALIVE)) << "a fallen member comes back";
    EXPECT_LT(Energy(*ann), energy);
}

}  // namespace

namespace {

TEST_F(MapCastingTest, CastTextsRiseOverTheirMembersBoxes) {
    Member("Ann");
    Member("Bob");
    bar->Close(true);
    bar->Open(true, false, -1);
    MapEventEngineClass::EventClass e;
    e.type = MapEventEngineClass::TYPE_PLAYERPARTYUNITTEXTPOPUP;
    e.pos.push_back(DVec2(0.001, 0.006));
    // The members come out of box order and number 7 does not exist. Each text has to find its box
    // by member number, and the stray one is dropped without holding up the others or staying in
    // the queue.
    for (auto [member, text] : {std::pair{1, "12"}, std::pair{0, "HEAL UP!"}, std::pair{7, "nobody"}}) {
        e.intvars.push_back(member);
        e.strings.push_back(text);
        e.colors.push_back(ByteColor(140, 255, 200, 255));
        e.floatvars.push_back(0.04f);
    }
    Map().EventEngine.AddEvent(e);
    Map().EventEngine.HandleEvents(0.02f);
    EXPECT_EQ(Map().EventEngine.CountEvents(), 0);
    auto textsOn = [](platform::Object* box) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < box->childCount(); ++i) {
            // Children that lack the text component, or whose text object is not there, are
            // skipped, so only risen texts are collected.
            auto* t = box->child(i)->get<SpriteTextClass>();
            auto* label = t && t->GetText() ? t->GetText()->get<platform::WorldText>() : nullptr;
            if (label) out.push_back(label->text);
        }
        return out;
    };
    EXPECT_EQ(textsOn(bar->UnitBoxes[1]), (std::vector<std::string>{"12"}));
    EXPECT_EQ(textsOn(bar->UnitBoxes[0]), (std::vector<std::string>{"HEAL UP!"}));
}

}  // namespace

// One cast of a spell, skill or item in battle: its cost, its area, what it does to every unit
// there and what it makes on empty hexes, kills and training, and for a real cast the script
// that shows it. Everything is resolved before anything is shown.
#include <algorithm>
#include <string>

#include "battlefield/CombatGridClass.h"
#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatMoveClass.h"
#include "combat/CombatSpellScripts.h"
#include "combat/CombatUnitClass.h"
#include "combat/CombatUnitMakers.h"
#include "combat/UnitAttackClass.h"
#include "model/PartyClass.h"
#include "model/SkillRowOf.h"
#include "model/SpellInfoClass.h"
#include "model/UsefulFunctions.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"

using S = SkillLUTClass;
using Defs = CombatEventDefs;
using Result = CombatUnitClass::SpellResultClass;
using UnitPtr = std::shared_ptr<CombatUnitClass>;
using platform::Color32;

namespace {

constexpr ByteColor kLevelUpColor{S::levelupRed, S::levelupGreen, S::levelupBlue, 255};
// The two colours differ only in alpha: 175 darkens a hex, 0 takes the darkening away again.
constexpr ByteColor kUnlit{40, 30, 80, 175};
constexpr ByteColor kRelit{40, 30, 80, 0};
constexpr Color32 kHitText{255, 255, 255, 255};
constexpr Color32 kDrainMagicText{100, 0, 255, 255};
constexpr Color32 kHealText{140, 255, 200, 255};
constexpr Color32 kMagicText{100, 150, 255, 255};

// Rows the colour table leaves unwritten keep the constructor's opaque white, which no written
// row uses: that white means no tint, not a white-out of the battle.
bool HasTint(const S::SkillInfo& row) { return !(row.screentintcolor == ByteColor{255, 255, 255, 255}); }

// Builds events and appends them to the battle's queue in call order. It holds the queue by
// reference and must not outlive it.
class Casting {
public:
    explicit Casting(CombatEventSystem& q) : events(q) {}

    // The event is already queued when it is returned; callers set its remaining fields through
    // the pointer.
    std::shared_ptr<CombatEventClass> Add(int type) {
        auto e = std::make_shared<CombatEventClass>();
        e->type = type;
        events.AddEvent(e);
        return e;
    }
    void Wait(float t) {
        auto e = std::make_shared<CombatEventClass>();
        e->Wait(t);
        events.AddEvent(e);
    }
    // A skill that rose a step floats its name over the unit's hex.
    void TrainText(float delay, const UnitPtr& unit, int skill) {
        auto e = std::make_shared<CombatEventClass>();
        e->FloatHexTextSingle(delay, EventHex(unit), SkillRowOf(skill).name + " UP!", 0.2f, kLevelUpColor);
        events.AddEvent(e);
    }
    // Trains the party member behind unit; a rise is shown at delay d, which then moves on.
    bool Train(const UnitPtr& unit, int skill, int bonus, float& d, float step) {
        // Units without a party member behind them train nothing. The delay moves on only after a
        // rise, so skipped skills leave no gap between the texts.
        if (!unit->Ptr_OriginalUnit || !unit->Ptr_OriginalUnit->TrainSkill(skill, bonus)) return false;
        TrainText(d, unit, skill);
        d += step;
        return true;
    }

    CombatEventSystem& events;
};

}  // namespace

// Real and simulated casts share the code for cost and effects, so a simulation must run on
// copies: it changes the caster and the units in Ptr_UnitList. What it leaves out is the backpack,
// kill rewards, revival from the graveyard, training and the presentation.
void CombatUnitClass::UseSpell(SaveDataClassDifficulty /*difficulty*/, bool simulation,
                               std::vector<std::shared_ptr<CombatUnitClass>>& Ptr_UnitList,
                               const CombatMoveClass& Ptr_Move, float speedmod,
                               const std::shared_ptr<PartyClass>& Ptr_Party) {
    CombatEngine* engine = GameEngine::Ptr_CombatEngine;
    // These checks come before any cost is paid, so a cast that cannot run takes neither item nor
    // energy.
    if (engine == nullptr || engine->Grid == nullptr || !Ptr_Move.spell || !Ptr_ShapeShift) return;
    CombatGridClass& grid = *engine->Grid;
    const SpellInfoClass& cast = *Ptr_Move.spell;
    const int id = cast.spell ? cast.spell->type : 0;
    const S::SkillInfo& row = SkillRowOf(id);
    const Coords T(cast.x, cast.y);
    // Steps keep the caster alive as the battle's lists do; a caster held by no list (a bare unit)
    // is named without being owned.
    UnitPtr self = weak_from_this().lock();
    // This pointer is not null but has no owner count, so it is good only as long as the caster
    // itself lives.
    if (!self) self = UnitPtr(UnitPtr(), this);

    // A cast on the caster's own hex has no angle to measure, so the caster faces up.
    const UnitGFXClass::Direction facing =
        hex.SameCell(T) ? UnitGFXClass::Direction::up
                        : UsefulFunctions::GetDirectionFromAngle(grid.GetAngleBetween2Hexes(hex, T));
    // Each hex carries its ring number in r, which later decides how far the power has fallen off
    // there.
    std::vector<Coords> area = engine->GetValidHexesForSpell(*this, cast, T.x, T.y, cast.area, false);

    if (cast.type == SpellInfoClass::TYPE_ITEM) {
        if (!simulation && Ptr_Party && cast.item) Ptr_Party->Backpack.RemoveItem(*cast.item, 1);
    } else if (SkillClass* energy = Ptr_ShapeShift->Skill(S::ENERGY)) {
        // Energy is paid before the effects are worked out. MakeBorrowedBody relies on this: it
        // adds the cost back to find the energy before casting, so paying later would count the
        // cost twice.
        energy->AddToDamage(static_cast<std::int16_t>(cast.magic), true);
    }
    if (!simulation) {
        if (UnitGFXClass* g = Ref_UnitGFX.get()) g->UpdateBars(*Ptr_ShapeShift);
    }

    std::vector<Result> results;
    // Weapon skills are left to AttackUnitsWithSkill further down, so results stays empty for
    // them.
    if (row.catagory != S::CAT_WEAPONSKILL) {
        for (const Coords& h : area) {
            // The search looks in the list passed in, so a simulation finds its copies and not the
            // real units. It starts afresh for each hex because a summon appends to that list,
            // which can invalidate iterators.
            auto on = std::find_if(Ptr_UnitList.begin(), Ptr_UnitList.end(),
                                   [&](const UnitPtr& u) { return u && u->hex.SameCell(h); });
            if (on == Ptr_UnitList.end()) {
                if (id == S::SUMMON || id == S::REANIMATE) {
                    results.push_back(MakeSummonedUnit(simulation, cast, *this, Ptr_UnitList));
                } else if (id == S::REVIVE && !simulation) {
                    // A cast that finds no such unit in the graveyard adds no result, so nothing
                    // is shown for it.
                    Result r;
                    if (ReviveNamedUnit(cast, h.r, self, r)) results.push_back(r);
                }
                continue;
            }
            UnitPtr U = *on;
            if (!U->Ptr_ShapeShift) continue;
            Result r = EffectWithSpell(true, h.r, cast, *Ptr_ShapeShift, *U->Ptr_ShapeShift, self, U);
            results.push_back(r);
            if (r.killedunit && !simulation) {
                // A borrowed body that falls only gives the unit its own back.
                if (U->Ptr_ShapeShift->Effects && U->Ptr_ShapeShift->Effects->HasEffect(EffectsClass::TYPE_SHAPESHIFT)) {
                    U->RevertForm();
                } else {
                    // The caster's bonus grows by a third of the kill's worth, 30 for 90. The kill
                    // count belongs to the party member, which a summoned unit or a copy does not
                    // have.
                    GetExpBonusForKillingUnit(*U);
                    if (Ptr_OriginalUnit) Ptr_OriginalUnit->AddKill();
                }
            }
            // The body is swapped only after EffectWithSpell has read the old one; the new body
            // already carries its shape-change mark.
            if (id == S::SHAPESHIFT_BEAR && r.shapeshift) U->Ptr_ShapeShift = r.shapeshift;
            // Copies carry no party member: without one there is no body to go back to.
            if (id == S::REVERT_FORM && U->Ptr_OriginalUnit) U->Ptr_ShapeShift = U->Ptr_OriginalUnit;
        }
    }

    Casting script(*engine->CombatEventHandler);
    if (!simulation) {
        float d = 0.0f;
        if (cast.type == SpellInfoClass::TYPE_ITEM) {
            // TrainSkill stands before the test of the id, so a thrown explosive still trains
            // alchemy and only its text is left out.
            if (Ptr_OriginalUnit && Ptr_OriginalUnit->TrainSkill(S::ALCHEMY, 0) && id != S::ATTACK_EXPLOSIVE)
                script.TrainText(0.0f, self, S::ALCHEMY);
        } else {
            // The skill cast, the skill that adds to its power and energy are trained in turn. If
            // all three rise, their texts start at 0, 0.5 and 1; if the first does not, the second
            // starts at 0.
            script.Train(self, id, 50, d, 0.5f);
            if (row.poweraddfromskill != 0) script.Train(self, row.poweraddfromskill, 0, d, 0.5f);
            script.Train(self, S::ENERGY, 0, d, 0.5f);
        }
        script.Add(Defs::TYPE_SETHEXLENSEVISIBILITY)->truefalse = false;
        script.Add(Defs::TYPE_STOPALLFLASHINGHEXES);
        script.Add(Defs::TYPE_CENTERVIEWONPOS)->positions = {grid.GetPosForHex(hex)};
    }
    if (row.catagory == S::CAT_WEAPONSKILL) {
        // Simulated and real weapon attacks both end here. For a real one, the training and the
        // opening camera events are already in the queue ahead of the attack.
        UnitAttackClass::AttackUnitsWithSkill(simulation, cast, *this, Coords(T.x, T.y), area, Ptr_UnitList, facing);
        return;
    }
    // A simulation has made all its changes by now; the rest is presentation and the targets'
    // training.
    if (simulation) return;

    const bool isthrow = id == S::ATTACK_EXPLOSIVE;
    auto pose = std::make_shared<CombatEventClass>();
    // A throw uses the punch pose and skips the casting glow, its sound and the short wait.
    pose->SetSpriteAnimation(self, isthrow ? UnitGFXClass::Action::attack_punch : UnitGFXClass::Action::attack_casting,
                             facing);
    pose->time = 2.0f;
    engine->CombatEventHandler->AddEvent(pose);
    if (!isthrow) {
        auto glow = script.Add(Defs::TYPE_HEXANIMATION);
        glow->intvars = {8};
        glow->time = 0.25f;
        glow->positions = {grid.GetUnitHexOffset()};
        glow->hexes = {EventHex(self)};
        script.Add(Defs::TYPE_PLAYSOUND)->intvars = {9};
        script.Wait(0.2f);
    }

    // The target may lie off the grid, and HexAt is only asked for hexes that exist.
    const bool ontarget = grid.IsValidHex(T.x, T.y);
    auto warp = std::make_shared<CombatEventClass>();
    warp->WarpHexLense(grid.GetPosForHex(hex), grid.IsValidHex(hex.x, hex.y) ? grid.GetDrawOrderForHex(hex) : 0);
    engine->CombatEventHandler->AddEvent(warp);
    if (ontarget) {
        auto lense = std::make_shared<CombatEventClass>();
        lense->MoveHexLense(grid.HexAt(T.x, T.y).GetPos(), CombatGridClass::FIXED_GRID_POSITION,
                            grid.GetDrawOrderForHex(T), 30.0f);
        engine->CombatEventHandler->AddEvent(lense);
    }

    const bool tint = HasTint(row);
    std::vector<Coords> unlit;
    if (tint) {
        for (int x = 0; x < grid.Width; ++x) {
            for (int y = 0; y < grid.Height; ++y) {
                // The list is taken while area is still whole, so empty hexes inside the area stay
                // lit even when they are dropped below. It is kept for the end, where exactly
                // these hexes are lit again.
                if (!CombatEngine::IsValidHexInList(x, y, area)) unlit.push_back(Coords(x, y));
            }
        }
        auto dim = std::make_shared<CombatEventClass>();
        dim->ChangeHexesColor(unlit, kUnlit, 0.5f);
        engine->CombatEventHandler->AddEvent(dim);
        auto enter = script.Add(Defs::TYPE_TINTSCREENENTER);
        enter->time = 0.1f;
        enter->colors = {row.screentintcolor};
    }

    // The effects are done: from here the area only steers what is shown.
    if (row.donteffectemptyhexes) {
        std::erase_if(area, [&](const Coords& h) { return engine->CheckHexForUnit(h.x, h.y) == -1; });
    }
    auto flash = std::make_shared<CombatEventClass>();
    // The flash is not queued here but handed over in kind, so that the spell's script can time
    // it.
    flash->type = Defs::TYPE_FLASHSPRITECOLOR;
    for (const Coords& h : area) {
        if (UnitPtr u = engine->GetUnitPtrInHex(h.x, h.y)) flash->objects.push_back(u->GetUnitGFXClassObject());
    }
    flash->colors = row.unitflashcolors;

    SpellScriptClass kind;
    kind.skill = id;
    kind.target = T;
    kind.targetpos = ontarget ? grid.HexAt(T.x, T.y).GetPos() : grid.GetPosForHex(T);
    kind.casterpos = grid.GetPosForHex(hex);
    kind.caster = self;
    kind.area = area;
    kind.castarea = cast.area;
    kind.flash = flash;
    // This points to a local, so Queue has to read the results before this method returns; no
    // queued event may keep the pointer.
    kind.results = &results;
    kind.Queue(*engine->CombatEventHandler);

    script.Wait(0.5f);
    script.Add(Defs::TYPE_RESETALLUNITSPRITEREND);

    if (!results.empty()) {
        std::vector<UnitPtr> units;
        std::vector<int> amounts;
        // Units and amounts stay in step, one entry each per result, because the multiple-target
        // calls below take them as matching lists.
        for (const Result& r : results) {
            units.push_back(r.unit);
            amounts.push_back(r.effect);
        }
        CombatEventSystem& q = *engine->CombatEventHandler;
        switch (row.catagory) {
            case S::CAT_DAMAGE: q.TakeHitMultiple(row.damagetype, units, amounts, speedmod, kHitText, facing); break;
            case S::CAT_HEAL: q.HealMultiple(units, amounts, speedmod, kHealText); break;
            case S::CAT_BUFF:
            case S::CAT_DEBUFF: script.Add(Defs::TYPE_REFRESHUNITBARS)->units = units; break;
            // The caster gained from every target; its text shows the first target's share.
            case S::CAT_DRAINHEALTH:
                q.TakeHitMultiple(row.damagetype, units, amounts, speedmod, kHitText, facing);
                // With drains of 12 and 8 the caster has already gained 20, while the text shows
                // 12.
                q.HealMultiple({self}, {results.front().drained}, speedmod, kHealText);
                break;
            case S::CAT_DRAINMAGIC:
                q.TakeHitMultiple(row.damagetype, units, amounts, speedmod, kDrainMagicText, facing);
                q.HealMultiple({self}, {results.front().drained}, speedmod, kMagicText);
                break;
            case S::CAT_RESTOREMAGIC: q.HealMultiple(units, amounts, speedmod, kMagicText); break;
            // This counts once per cast that had a result, however many units it touched.
            case S::CAT_SUMMON: summonedunitcount += 2; break;
            default: break;
        }

        // The targets learn to resist, but never from their own side's casts or from a heal.
        if (row.catagory != S::CAT_HEAL) {
            for (const UnitPtr& u : units) {
                // The caster and its allies are skipped here, along with results that name no
                // unit.
                if (!u || u->alignment == alignment) continue;
                // The delay starts again for each unit since the texts float over different hexes.
                // A rise in resistance shows at 0 and pushes the next text to 0.5.
                float d = 0.0f;
                if (u->Ptr_OriginalUnit && u->Ptr_OriginalUnit->TrainSkill(S::RESISTANCE, 0)) {
                    script.TrainText(d, u, S::RESISTANCE);
                    d = 0.5f;
                }
                // Besides resistance, a target trains the pool the cast drew on: health for damage
                // and health drains, energy for magic drains.
                if (row.catagory == S::CAT_DAMAGE || row.catagory == S::CAT_DRAINHEALTH)
                    script.Train(u, S::HEALTH, 0, d, 0.5f);
                else if (row.catagory == S::CAT_DRAINMAGIC)
                    script.Train(u, S::ENERGY, 0, d, 0.5f);
            }
        }
    }

    // Undoes the dimming under the same condition that began it; otherwise the screen tint and the
    // dark hexes would outlast the cast.
    if (tint) {
        script.Add(Defs::TYPE_TINTSCREENEXIT)->time = 0.1f;
        auto relight = std::make_shared<CombatEventClass>();
        relight->ChangeHexesColor(unlit, kRelit, 1.0f);
        engine->CombatEventHandler->AddEvent(relight);
        script.Wait(0.2f);
    }
}

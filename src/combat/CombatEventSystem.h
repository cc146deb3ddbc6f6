#pragma once
// The battle's presentation queue: scripts of small steps queued after an action is resolved,
// played one head step per frame while the battle is in PHASE_EXECUTEEVENTS. One per battle
// controller, reused for every battle.
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatEventClass.h"
#include "combat/CombatUnitClass.h"
#include "model/ItemClass.h"
#include "platform/Color.h"
#include "platform/Vec.h"

class CombatEngine;
class CombatGridClass;
class HexEffectClass;
class SpellInfoClass;

class CombatEventSystem {
public:
    using EventPtr = std::shared_ptr<CombatEventClass>;
    using UnitPtr = std::shared_ptr<CombatUnitClass>;
    using UnitList = std::vector<UnitPtr>;
    using Direction = UnitGFXClass::Direction;

    // The effect templates the scripts and the defend action play; the scene must have each, with
    // its animation.
    static constexpr std::array<int, 11> SCRIPT_EFFECTS = {0, 1, 2, 3, 4, 6, 7, 9, 27, 28, 41};

    // Entered when the queue runs empty.
    int return_to_phase = 3;

    // The queue.
    void Init();
    // The queue and the maker share the event: a maker may still fill it in after queueing.
    void AddEvent(EventPtr e) { Events.push_back(std::move(e)); }
    void ClearEvents() { Events.clear(); }
    int CountEvents() const { return static_cast<int>(Events.size()); }
    // The script as queued, head first, for those that check what an action will show.
    const std::deque<EventPtr>& Queued() const { return Events; }
    int GetCurrentEventType() const { return Events.empty() ? 0 : Events.front()->type; }
    void ShakeCombatScreen(float delay, int shakes, float shakedelay, float amount, float add);

    // The player: one frame of the head event.
    void Update(float time);

    // Scripts: each only appends its steps to the queue.
    Direction SwingWeapon(const UnitPtr& unit, ItemClass::AttackTypes attacktype, float angle);
    void AttackAnotherUnit(const CombatUnitClass::AttackResultClass& info, const UnitPtr& attacker,
                           const UnitPtr& defender, Coords attackhex, Coords defendhex, int olddefenderhealth,
                           int attackdamage);
    void TakeHitSingle(int damagetype, const UnitPtr& unit, EventHex hex, int damage,
                       const std::vector<ByteColor>& flash, platform::Color32 TextColor);
    void Dodge(const UnitPtr& unit, int chance, EventHex hex, float angle);
    void DisplayPoisonText(float delay, EventHex hex);
    void DisplayLeechText(float delay, int amount, const UnitPtr& attacker, const UnitPtr& defender);
    void MoveUnitToHex(const UnitPtr& unit, Coords hex, float speedmod);
    void MoveUpTowardHex(const UnitPtr& unit, Coords attackerhex, Coords defenderhex, float speedmod);
    void ReturnToHomeHex(const UnitPtr& unit, float speedmod);
    void KillUnitAnim(const UnitPtr& u, Direction d);
    void SelectSpellAreaHex(const UnitPtr& Ptr_U, const std::shared_ptr<SpellInfoClass>& info);
    void HealMultiple(const UnitList& unitlist, const std::vector<int>& heallist, float speedmod,
                      platform::Color32 TextColor);
    void TakeHitMultiple(int damagetype, const UnitList& unitlist, const std::vector<int>& damagelist, float speedmod,
                         platform::Color32 TextColor, Direction d);
    void ShapeShiftAnim(const UnitList& units, int sound);
    void HexBombAnims(int anim, int startsound, float hitsoundtime, int hitsound, float delaymin, float delaymax,
                      bool shake, const std::vector<Coords>& hexes, platform::Vector2 offset);

private:
    EventPtr Queue(int type);
    void QueueWait(float t);
    void QueueSound(int sound);
    void QueueText(float delay, EventHex hex, const std::string& text, float size, ByteColor color);
    void QueueShake(const UnitList& units, float speed);
    void QueueReset();
    void QueueUnitSwitch(int type, const UnitPtr& unit, bool on);
    void QueueAmounts(const UnitList& units, const std::vector<int>& amounts, platform::Color32 TextColor);
    void QueueDeathPose(const UnitPtr& u, Direction d);
    static bool Absorbs(const CombatUnitClass& u, int damagetype);
    static const std::array<float, 7> HIT_SHAKE;

    // The actions of the kinds (CombatEventPlayer.cpp, CombatEventPlayerGrid.cpp).
    void Play(CombatEventClass& e, float time);
    void PlayPhaseOrTurn(CombatEventClass& e);
    void PlayUnitEvent(CombatEventClass& e);
    void PlayGridEvent(CombatEventClass& e);
    void MoveUnitToHexStep(CombatEventClass& e, float time);
    void MoveUnitPixelStep(CombatEventClass& e, float time);
    void ShapeShiftStep(CombatEventClass& e, float time);
    void FadeSpriteStep(CombatEventClass& e, float time, bool fadein);
    void MoveHexLenseStep(CombatEventClass& e, float time);
    void MovingSpellEffectStep(CombatEventClass& e, float time);
    void HexBombStep(CombatEventClass& e, float time);
    void MoveCombatGridStep(CombatEventClass& e, float time);
    void FloatHexText(CombatEventClass& e);
    void HexAnimation(CombatEventClass& e);
    platform::Object* HexObject(const EventHex& hex) const;
    HexEffectClass* CopyEffect(int index) const;

    CombatEngine* Ptr_CombatEngine = nullptr;
    CombatGridClass* Ptr_CombatGrid = nullptr;
    std::deque<EventPtr> Events;
    platform::Vector2 movesmoother{0.0f, 0.0f};
    platform::Vector2 lensesmoother{0.0f, 0.0f};
};

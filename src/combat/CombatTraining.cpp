// What fighting teaches: the attacker's aim and strength or agility, the defender's health,
// defence or agility and reflexes. The party member learns, not a borrowed body.
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"
#include "combat/SkillUpTexts.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"

namespace {
using S = SkillLUTClass;
constexpr float TEXT_STAGGER = 0.5f;
constexpr float TEXT_SIZE = 0.2f;
}  // namespace

// Training comes before the test of show, so the skill still grows when no text is wanted. A text
// is queued only when TrainSkill reports success.
void SkillUpTexts::Train(int skill) {
    if (member == nullptr || !member->TrainSkill(skill, 0) || !show) return;
    CombatEngine* engine = GameEngine::Ptr_CombatEngine;
    if (engine == nullptr || !engine->CombatEventHandler || GameEngine::Ptr_SkillLUT == nullptr) return;
    auto e = std::make_shared<CombatEventClass>();
    e->FloatHexTextSingle(delay, hex, GameEngine::Ptr_SkillLUT->Row(skill).name + " UP!", TEXT_SIZE,
                          ByteColor(S::levelupRed, S::levelupGreen, S::levelupBlue, 255));
    engine->CombatEventHandler->AddEvent(e);
    // Only a queued text moves the delay on, so texts from one exchange follow each other half a
    // second apart with no gap for skills that did not rise.
    delay += TEXT_STAGGER;
}

// Aim is trained by every attack, while a miss ends the lesson there. One SkillUpTexts serves all
// the skills so that their texts share a delay.
void CombatUnitClass::TrainWeapon(bool didhit, CombatUnitClass& unit, Coords currenthex) {
    SkillUpTexts texts(unit.Ptr_OriginalUnit.get(), currenthex, true);
    texts.Train(S::AIM);
    if (!didhit) return;
    // The fighting body decides which skill is used, though the original unit learns it. Without a
    // body the attack counts as ranged and trains agility.
    bool melee = unit.Ptr_ShapeShift && unit.Ptr_ShapeShift->IsMelee();
    texts.Train(melee ? S::STRENGTH : S::AGILITY);
    texts.Train(S::LUCK);
}

void CombatUnitClass::TrainDefenses(bool displaytext, bool cancounter, bool gothit, CombatUnitClass& unit,
                                    Coords currenthex) {
    SkillUpTexts texts(unit.Ptr_OriginalUnit.get(), currenthex, displaytext);
    // Taking a hit and avoiding one train different skills; reflexes depend on cancounter alone
    // and can rise in both cases.
    if (gothit) {
        texts.Train(S::HEALTH);
        texts.Train(S::DEFENSE);
    } else {
        texts.Train(S::AGILITY);
    }
    if (cancounter) texts.Train(S::REFLEXES);
}

/*
 * Lets a test play through battles in the running game instead of calling the combat rules
 * directly. SetUp fixes the random seed and installs a fresh save with its party, Meet starts a
 * fight, and the frame helpers step the game until a wanted state or a frame limit. Key and
 * TapButton feed input between those steps.
 */
#pragma once
// The booted game run headless with the player's party of three, for whole battles met on the
// first map and driven only by frames, keys and taps.
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include <memory>
#include <string>

#include "../shell/HeadlessGame.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "platform/Input.h"
#include "platform/Random.h"

class HeadlessBattle : public ::testing::Test {
protected:
    using C = CombatEngine;

    void SetUp() override {
        platform::Random::shared().seed(11);
        platform::Input::shared().reset();
        game.Frames(1);
        GameEngine::Ptr_MapEngine->SaveData = std::make_shared<SaveDataClass>();
        save().currentmap = 1;
        save().showbattletutorial = false;
        save().PlayerParty->alignment = PartyAlignment::ally;
        for (const char* name : {"Hank", "Dolores", "Eli"}) save().PlayerParty->members.push_back(Member(name, 2));
    }
    void TearDown() override { platform::Input::shared().reset(); }

    static std::shared_ptr<UnitClass> Member(const std::string& name, short unitclass) {
        auto u = std::make_shared<UnitClass>();
        u->Create(name, unitclass, 0);
        return u;
    }
    // Looks the save up on each call, so calls after SetUp replaces SaveData reach the new one.
    SaveDataClass& save() { return *GameEngine::Ptr_MapEngine->SaveData; }
    CombatEngine& combat() { return *GameEngine::Ptr_CombatEngine; }

    void Meet(int enemies) {
        auto party = std::make_shared<PartyClass>();
        party->alignment = PartyAlignment::enemy;
        for (int i = 0; i < enemies; ++i) party->members.push_back(Member("Outlaw" + std::to_string(i), 5));
        combat().AddToCombatCue(party, UnitGFXDirection::up);
        // A failed assertion here leaves Meet but not the calling test, which goes on to its next
        // line.
        ASSERT_TRUE(combat().DoWaitingCombat());
    }
    // Runs no frame if the phase is already there. The check after the loop also accepts a phase
    // reached on the very last frame.
    bool FramesUntil(int phase, int max = 3000) {
        for (int i = 0; i < max && combat().Status.Phase != phase; ++i) game.Frames(1);
        return combat().Status.Phase == phase;
    }
    // Frames until a unit the player steers has its move.
    bool UntilPlayerMove(int max = 6000) {
        for (int i = 0; i < max; ++i) {
            if (combat().Status.Phase == C::PHASE_MOVEUNIT && combat().GetCurrentMovingUnit() &&
                combat().IsPlayerControlled(*combat().GetCurrentMovingUnit())) {
                return true;
            }
            // The results screen ends the wait at once instead of using up the remaining frames.
            if (combat().Status.Phase == C::PHASE_VIEWCOMBATRESULTS) return false;
            game.Frames(1);
        }
        return false;
    }
    // Press and release get a frame each, so the game sees the key held before it goes up.
    void Key(SDL_Keycode k) {
        game.backend.key(k, true);
        game.Frames(1);
        game.backend.key(k, false);
        game.Frames(1);
    }
    void TapButton(platform::Object* button) {
        const platform::Vector3 p = button->localPosition();
        game.Tap(platform::Vector2(p.x, p.y));
    }

    HeadlessGame game;
};

#pragma once
// The whole game booted headless with a fresh game state, and parties built in code, for battles
// built from the queue as the map builds them.
#include <memory>
#include <string>
#include <vector>

#include "../scene/BootedScene.h"
#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/Label.h"
#include "platform/Audio.h"
#include "battlefield/UnitGFXClass.h"
#include "platform/WorldText.h"
#include "battlefield/FloatingText.h"

class ControllerFixture : public BootedScene {
protected:
    void SetUp() override {
        BootedScene::SetUp();
        platform::Random::shared().seed(7);
        platform::Input::shared().reset();
        GameEngine::Ptr_MapEngine->SaveData = std::make_shared<SaveDataClass>();
        save().PlayerParty->alignment = PartyAlignment::ally;
        save().PlayerParty->who = PartyClass::PartyType::player;
        save().showbattletutorial = false;
    }
    void TearDown() override {
        platform::Random::shared().clearPins();
        platform::Input::shared().reset();
        BootedScene::TearDown();
        MapEngine::Ptr_MapUnitGFXEngine = nullptr;
    }

    CombatEngine& combat() { return *GameEngine::Ptr_CombatEngine; }
    CombatGridClass& grid() { return *combat().Grid; }
    SaveDataClass& save() { return *GameEngine::Ptr_MapEngine->SaveData; }

    static std::shared_ptr<UnitClass> Member(const std::string& name, short unitclass = 2) {
        auto u = std::make_shared<UnitClass>();
        u->Create(name, unitclass, 0);
        return u;
    }
    static std::shared_ptr<PartyClass> Party(PartyAlignment side, int members, const std::string& prefix) {
        auto p = std::make_shared<PartyClass>();
        p->alignment = side;
        for (int i = 0; i < members; ++i) p->members.push_back(Member(prefix + std::to_string(i)));
        return p;
    }
    std::shared_ptr<UnitClass> Hero(const std::string& name) {
        auto u = Member(name);
        save().PlayerParty->members.push_back(u);
        return u;
    }

    // A small battle: one enemy party met on the map and the player's party, built and entered.
    void StartBattle(int enemies, int allies) {
        for (int i = 0; i < allies; ++i) Hero("Ally" + std::to_string(i));
        combat().AddToCombatCue(Party(PartyAlignment::enemy, enemies, "Foe"), UnitGFXDirection::up);
        ASSERT_TRUE(combat().DoWaitingCombat());
    }

    // One battle frame at a fixed step, the way the shell drives it.
    void Frame(float dt = kFrame) { scene.step(dt); }
    // Frames until the phase is reached (or a bound runs out); true when it was.
    bool RunUntilPhase(int phase, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && combat().Status.Phase != phase; ++i) Frame();
        return combat().Status.Phase == phase;
    }
    // One frame with the named key pressed.
    void Press(const char* key) { PressKey(platform::Input::keyFromName(key)); }

    // The rising texts over a hex, with their colours.
    std::vector<std::pair<std::string, platform::Color>> TextsOver(Coords hex) {
        std::vector<std::pair<std::string, platform::Color>> out;
        for (const auto& c : grid().HexAt(hex.x, hex.y).GetHexObj()->children()) {
            auto* t = c->get<SpriteTextClass>();
            platform::Object* shown = t ? t->GetText() : nullptr;
            if (auto* w = shown ? shown->get<platform::WorldText>() : nullptr) out.emplace_back(w->text, w->color);
        }
        return out;
    }

    // Graphics still under the battle's unit layer (those not already on their way out).
    int LiveUnitGraphics() {
        int n = 0;
        for (const auto& c : combat().Ptr_Units->children()) n += c->destroyPending() ? 0 : 1;
        return n;
    }
};

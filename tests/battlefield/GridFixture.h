#pragma once
// A battle grid of a chosen size on a bare scene, with a battle controller in the registry so
// that units can stand on hexes. Hexes are 28 x 24 pixels, as the game's art.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture.h"
#include "shell/GameEngine.h"

class GridTest : public ::testing::Test {
protected:
    void TearDown() override {
        GameEngine::ClearRegistry();
        scene.clear();
        platform::Scene::setCurrent(nullptr);
        platform::Assets::setRoot("");
    }

    CombatGridClass& Build(int width, int height) {
        platform::Log::setEcho(false);
        platform::Assets::setRoot(HF_TEST_ASSET_DIR);
        platform::Scene::setCurrent(&scene);
        scene.sortingLayers = {"Default", "Tiles", "Sprites"};
        platform::Object& tmpl = scene.create("HexTemplate");
        auto& r = tmpl.add<platform::SpriteRenderer>();
        r.sprite = platform::Sprite::whole(
            platform::Texture::fromPixels(28, 24, std::vector<platform::Color32>(28 * 24, {255, 255, 255, 255})), 20.0f);
        r.setSorting("Tiles", 0);
        tmpl.setActive(false);
        gridObj = &scene.create("Obj_Grid");
        grid = &gridObj->add<CombatGridClass>();
        grid->Width = width;
        grid->Height = height;
        grid->Init(tmpl, *gridObj);
        hexTemplate = &tmpl;
        GameEngine::Ptr_CombatEngine = &engine;
        return *grid;
    }

    // A unit of a side standing on a hex.
    std::shared_ptr<CombatUnitClass> Stand(int x, int y, PartyAlignment side) {
        auto u = std::make_shared<CombatUnitClass>();
        u->hex = Coords(x, y);
        u->alignment = side;
        engine.Units.push_back(u);
        return u;
    }

    // A blocking obstacle on a hex.
    void Block(int x, int y) { grid->HexAt(x, y).PutObject(0, {0.0f, 0.25f}, nullptr); }

    platform::Log::Capture log;
    platform::Scene scene;
    CombatEngine engine;
    CombatGridClass* grid = nullptr;
    platform::Object* gridObj = nullptr;
    platform::Object* hexTemplate = nullptr;
};

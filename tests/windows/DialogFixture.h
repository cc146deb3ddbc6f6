/*
 * Prepares a booted scene for dialog tests: fresh save data, a one-member party, a textured map
 * view and the map window open. Party makes the other side of a conversation and Talk opens the
 * box with that party's own dialog number. Wait then lets time pass frame by frame, after which
 * tests read the labels, the recorded sounds or the chest in the event queue.
 */
#pragma once
// The booted game with a player's party led by "Ada", a small tile sheet on the map view and the
// dialog box at hand; keys go through the input state one frame at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "model/unit_maker.h"
#include "overworld/MapEngine.h"
#include "overworld/MapWindow.h"
#include "overworld/TileLUTCLass.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/Material.h"
#include "platform/Texture.h"
#include "scene/BootedScene.h"
#include "shell/SoundClass.h"
#include "windows/Dialog_Window.h"

class DialogTest : public BootedScene {
public:
    using Type = Dialog_Window::Type;
    using Events = MapEventEngineClass;

    void SetUp() override {
        // The base class boots the scene first, since the registry pointers read next depend on
        // it.
        BootedScene::SetUp();
        map = GameEngine::Ptr_MapEngine;
        box = GameEngine::Ptr_DialogWindow;
        map->SaveData = std::make_shared<SaveDataClass>();
        map->SaveData->Gold.SetMax(1'000'000);
        Player().members = {Unit("Ada", 1)};
        // The view is made only when the map has none, so an existing one is kept and just gets
        // the new sheet.
        if (map->Map_Window == nullptr) {
            map->Map_Window = &scene.create("TestMapView").add<MapWindow>();
            map->Map_Window->TileMaterial = platform::Material::create("TestTiles", platform::Material::Kind::Default);
        }
        // A sheet of 5 x 3 tiles of 20 pixels.
        map->tilesizex = map->tilesizey = 20;
        // The vector needs one colour per pixel, 100 x 60 = 6000, so both change together with the
        // sheet size.
        map->Map_Window->TileMaterial->mainTexture =
            platform::Texture::fromPixels(100, 60, std::vector<platform::Color32>(6000, platform::Color32(200, 180, 120, 255)), "TestSheet");
        menu().OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
        // Comes after the map window is opened, so that a sound from opening it is not counted by
        // Played.
        platform::Audio::shared().clearCalls();
    }
    void TearDown() override {
        // The input state is shared by the whole process, so a key left down would otherwise carry
        // over into the next test.
        platform::Input::shared().reset();
        BootedScene::TearDown();
    }

    PartyClass& Player() { return *map->SaveData->PlayerParty; }
    static std::shared_ptr<UnitClass> Unit(const std::string& name, int level) {
        auto u = std::make_shared<UnitClass>(testunits::MakeUnit());
        u->name = name;
        u->level = level;
        return u;
    }
    static std::shared_ptr<PartyClass> Party(const std::string& leader, int dialog, int level = 1) {
        auto p = std::make_shared<PartyClass>();
        p->members = {Unit(leader, level)};
        p->Dialog = dialog;
        p->who = PartyClass::PartyType::npc;
        return p;
    }
    void Talk(const std::shared_ptr<PartyClass>& p) { box->LoadDBox(Type::unit, p->Dialog, p, nullptr, -1, 49, 0); }

    void Wait(float seconds) {
        // Steps whole frames until the time is reached, so the wait is rounded up to a full frame,
        // and zero seconds step none.
        for (float t = 0.0f; t < seconds; t += kFrame) scene.step(kFrame);
    }
    std::string Shown() const { return box->Ptr_TextObj->get<platform::Label>()->text; }
    std::string Question() const { return box->Ptr_ChoiceDialog->get<platform::Label>()->text; }
    static int Played(int sound) {
        const auto& calls = platform::Audio::shared().calls();
        // The number is an index into NAMES and must lie within it. Only calls that match the
        // whole clip name are counted.
        const std::string clip = std::string("play Sound/") + SoundClass::NAMES[static_cast<std::size_t>(sound)];
        return static_cast<int>(std::count(calls.begin(), calls.end(), clip));
    }
    // The chest the last queued box request carries.
    std::shared_ptr<ItemSlotClass> QueuedChest() const {
        const auto& ev = map->EventEngine.Events;
        // The empty checks come first because back() and items[0] need an element. Null means that
        // nothing is queued or that the last event carries no items.
        return ev.empty() || ev.back().items.empty() ? nullptr : ev.back().items[0];
    }

    MapEngine* map = nullptr;
    Dialog_Window* box = nullptr;
};

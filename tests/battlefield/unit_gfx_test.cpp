// Unit sprites: the sheet registry's slots, frame choice by action and facing, hold and tick
// timing, bars, fades, sorting and the water overlays.
#include <gtest/gtest.h>

#include "PresentationScene.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "model/UnitClass.h"
#include "platform/SpriteMask.h"
#include "tables/SkillLUTClass.h"

namespace {

using A = UnitGFXClass::Action;
using D = UnitGFXClass::Direction;
using W = UnitGFXClass::WaterType;

// Compares pixels and not pointers, since two loads of one sheet give separate sprites. The
// rectangles may lie at different places in their textures but must agree in size, which also
// keeps the reads of b inside its rectangle.
bool SamePicture(const platform::Sprite& a, const platform::Sprite& b) {
    if (a.rect.w != b.rect.w || a.rect.h != b.rect.h) return false;
    for (int y = 0; y < a.rect.h; ++y) {
        for (int x = 0; x < a.rect.w; ++x) {
            if (!(a.texture->pixel(a.rect.x + x, a.rect.y + y) == b.texture->pixel(b.rect.x + x, b.rect.y + y))) return false;
        }
    }
    return true;
}

// Gives each test one graphic on slot 3 and that slot's frame list. Tests set a pose through gfx
// and find the shown frame by looking up the renderer's sprite in the list, so the expected
// numbers are positions in that list. The graphic is borrowed from the registry, and gfx is not to
// be deleted here.
class UnitGFXTest : public PresentationScene {
protected:
    void SetUp() override {
        PresentationScene::SetUp();
        gfx = &registry().AddUnitGFXToEngine(3);
        frames = registry().GetUnitFrames(3);
    }

    platform::SpriteRenderer& rend() { return *gfx->GetSpriteRend(); }
    // The frame index on screen, or -1.
    int Shown() {
        for (std::size_t i = 0; i < frames->size(); ++i) {
            if ((*frames)[i] == rend().sprite) return static_cast<int>(i);
        }
        return -1;
    }
    // The scene's frame runs first and then the graphic's combat update, both with the same dt, so
    // that time moves on equally for both.
    void Tick(float dt) {
        Frame(dt);
        gfx->UpdateCombat(dt);
    }

    UnitGFXClass* gfx = nullptr;
    std::shared_ptr<const MapUnitGFXEngine::FrameList> frames;
};

TEST_F(PresentationScene, RegistryLoadsTheTwentyFourSlotsAtStartUp) {
    ASSERT_EQ(registry().SlotCount(), 24);
    // The poses tested below need at least 57 frames, as death uses frame 56.
    for (int slot = 0; slot < 24; ++slot) EXPECT_GE(registry().GetUnitFrames(slot)->size(), 57u) << slot;
    // Slot 6 is a second load of slot 4's sheet: the same pictures, its own list.
    const auto& four = *registry().GetUnitFrames(4);
    const auto& six = *registry().GetUnitFrames(6);
    EXPECT_NE(&four, &six);
    EXPECT_TRUE(SamePicture(*four[9], *six[9]));
    EXPECT_FALSE(SamePicture(*registry().GetUnitFrames(3)->at(9), *four[9]));
    EXPECT_TRUE(log.contains("LoadSpriteSheet Loading Humans/533124 in slot 0 frame count 57"));
    EXPECT_TRUE(log.contains("LoadSpriteSheet Loading Humans/063322 in slot 23 frame count 57"));
}

TEST_F(PresentationScene, MissingSheetsAndStrayGraphicNumbersGiveNothingOrSlotZero) {
    // A sheet that is not found still takes up the next slot, 24, with an empty list instead of a
    // null one.
    registry().LoadSpriteSheet("Humans/000000");
    EXPECT_TRUE(log.contains("LoadSpriteFrames Humans/000000 not found"));
    EXPECT_TRUE(log.contains("in slot 24 frame count 0"));
    EXPECT_TRUE(registry().GetUnitFrames(24)->empty());
    EXPECT_EQ(registry().GetPortrait(24), nullptr);
    EXPECT_EQ(registry().GetPortrait(-1), nullptr);
    EXPECT_EQ(registry().GetPortrait(2), registry().GetUnitFrames(2)->at(0));

    log.clear();
    EXPECT_EQ(registry().GetUnitFrames(99), registry().GetUnitFrames(0));
    EXPECT_TRUE(log.contains("no slot 99"));

    // A graphic on the empty slot keeps whatever it showed and chooses no frame past the end.
    UnitGFXClass& g = registry().AddUnitGFXToEngine(1);
    auto before = g.GetSpriteRend()->sprite;
    g.LoadSpriteFrames(24);
    g.SetAnimation(A::death, 0.0f, D::down);
    EXPECT_EQ(g.GetSpriteRend()->sprite, before);
}

struct FrameCase {
    A action;
    D facing;
    int frame;
    bool mirrored;
};

TEST_F(UnitGFXTest, FrameByActionAndFacing) {
    // Five facings are drawn, and the three to the left reuse the right-hand frames mirrored:
    // upleft shows upright's 12 flipped. Death is the other way round, with its two frames drawn
    // for the left side, so downright shows 56 flipped and right shows 55 flipped.
    const FrameCase cases[] = {
        {A::idle, D::down, 0, false},          {A::idle, D::downright, 16, false},
        {A::idle, D::right, 8, false},         {A::idle, D::upright, 12, false},
        {A::idle, D::up, 4, false},            {A::idle, D::upleft, 12, true},
        {A::idle, D::left, 8, true},           {A::idle, D::downleft, 16, true},
        {A::defending, D::left, 8, true},      {A::walking, D::up, 4, false},
        {A::attack_punch, D::up, 24, false},   {A::draw_rifle, D::downleft, 26, true},
        {A::attack_rifle, D::right, 32, false}, {A::draw_pistol, D::down, 35, false},
        {A::attack_pistol, D::upleft, 43, true}, {A::attack_bow, D::right, 47, false},
        {A::attack_casting, D::downright, 51, false},
        {A::death, D::down, 56, false},        {A::death, D::downleft, 56, false},
        {A::death, D::downright, 56, true},    {A::death, D::right, 55, true},
        {A::death, D::upright, 55, true},      {A::death, D::up, 55, false},
        {A::death, D::upleft, 55, false},      {A::death, D::left, 55, false},
    };
    for (const FrameCase& c : cases) {
        gfx->SetAnimation(A::idle, 0.0f, D::center);
        gfx->SetAnimation(c.action, 0.0f, c.facing);
        EXPECT_EQ(Shown(), c.frame) << int(c.action) << " " << int(c.facing);
        EXPECT_EQ(rend().flipX, c.mirrored) << int(c.action) << " " << int(c.facing);
    }
}

TEST_F(UnitGFXTest, CentreAndInvalidKeepTheLastSpriteUnmirrored) {
    gfx->SetAnimation(A::idle, 0.0f, D::left);
    ASSERT_TRUE(rend().flipX);
    gfx->SetIdleFrame(D::center);
    // Frame 8 was mirrored for left; a facing of center has no frame of its own, so the picture
    // stays and the flip is cleared.
    EXPECT_EQ(Shown(), 8);
    EXPECT_FALSE(rend().flipX);
    gfx->SetAttackFrame(A::attack_bow, D::invalid);
    EXPECT_EQ(Shown(), 8);
}

TEST_F(UnitGFXTest, HeldPoseFallsBackToIdleAfterItsTime) {
    gfx->SetAnimation(A::attack_bow, 0.5f, D::right);
    // Four ticks make 0.48, still inside the hold of 0.5. The fifth reaches 0.60 and drops to
    // idle, which keeps the facing and so shows right's frame 8.
    for (int i = 0; i < 4; ++i) Tick(0.12f);
    EXPECT_EQ(Shown(), 47);
    EXPECT_FALSE(rend().flipX);
    EXPECT_EQ(gfx->GetAction(), A::attack_bow);
    Tick(0.12f);
    EXPECT_EQ(Shown(), 8);
    EXPECT_EQ(gfx->GetAction(), A::idle);
}

TEST_F(UnitGFXTest, WalkCycleStepsEveryThreeTenthsMirroredToTheLeft) {
    gfx->SetAnimation(A::walking, 0.0f, D::left);
    EXPECT_EQ(Shown(), 8);
    std::vector<int> seen;
    for (int tick = 0; tick < 4; ++tick) {
        Tick(0.15f);
        Tick(0.15f);
        seen.push_back(Shown());
        EXPECT_TRUE(rend().flipX);
    }
    // Two ticks of 0.15 make one step. The cycle starts on 8, so four steps give 9, 10, 11 and
    // then wrap back to 8.
    EXPECT_EQ(seen, (std::vector<int>{9, 10, 11, 8}));
}

TEST_F(UnitGFXTest, InvalidFacingRedrawsOnlyWhenTheActionChanges) {
    gfx->SetAnimation(A::idle, 0.0f, D::upleft);
    // Frame 30 is no idle frame, so finding it still on screen proves that nothing was redrawn.
    // Once the action changes back from walking, the redraw uses the remembered facing, upleft:
    // frame 12 mirrored.
    gfx->SetSpriteFrame(30);
    gfx->SetAnimation(A::idle, 0.0f, D::invalid);
    EXPECT_EQ(Shown(), 30) << "already idle: nothing redrawn";
    gfx->SetAnimation(A::walking, 0.0f, D::upleft);
    gfx->SetAnimation(A::idle, 0.0f, D::invalid);
    EXPECT_EQ(Shown(), 12);
    EXPECT_TRUE(rend().flipX);
}

TEST_F(UnitGFXTest, BarsShowTheirPercentageUnderTheirMasks) {
    // The bar slides down by 2.8 * (1 - percent / 100): 40 % gives 2.8 * 0.6 = 1.68, and 0 % gives
    // the full 2.8.
    const std::pair<int, float> cases[] = {{100, 0.0f}, {40, -1.68f}, {25, -2.1f}, {0, -2.8f}};
    for (auto [percent, y] : cases) {
        gfx->UpdateBarsFake(percent);
        EXPECT_NEAR(gfx->Ptr_HealthBar->localPosition().y, y, 1e-5f) << percent;
    }

    UnitClass unit;
    for (int i = 0; i < UnitClass::SKILL_COUNT; ++i) {
        unit.Skills[static_cast<std::size_t>(i)] = std::make_shared<SkillClass>();
        unit.Skills[static_cast<std::size_t>(i)]->Create(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), 0);
    }
    unit.Effects->Init();
    for (int id : {SkillLUTClass::HEALTH, SkillLUTClass::ENERGY}) {
        unit.IncreaseOrLearnSkill(id, 0);
        unit.Skill(id)->SetFloor(1000);
    }
    // Damage is taken off the floor of 1000: 750 leaves 250, or 25 %, and 600 leaves 400, or 40 %,
    // so the bars land where the same percentages put them above.
    unit.Skill(SkillLUTClass::HEALTH)->SetDamage(750);
    unit.Skill(SkillLUTClass::ENERGY)->SetDamage(600);
    gfx->SetForCombat(unit, platform::Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_NEAR(gfx->Ptr_HealthBar->localPosition().y, -2.1f, 1e-4f);
    EXPECT_NEAR(gfx->Ptr_EnergyBar->localPosition().y, -1.68f, 1e-4f) << "40 % draws 40 % full";
    EXPECT_TRUE(gfx->HealthBarObj->activeSelf());
    EXPECT_TRUE(gfx->Ptr_TriangleLeft->activeSelf());
    EXPECT_EQ(gfx->Ptr_TriangleRight->get<platform::SpriteRenderer>()->color.b, 1.0f);
    EXPECT_EQ(gfx->Ptr_TriangleRight->get<platform::SpriteRenderer>()->color.r, 0.0f);
}

TEST_F(UnitGFXTest, SortOrderPlacesBarsMasksAndTrianglesBehindTheSprite) {
    gfx->SetSortOrder(435);
    EXPECT_EQ(gfx->GetSortOrder(), 435);
    EXPECT_EQ(gfx->HealthBarObj->get<platform::SpriteRenderer>()->sortingOrder, 433);
    EXPECT_EQ(gfx->Ptr_EnergyBar->get<platform::SpriteRenderer>()->sortingOrder, 434);
    // The mask's range takes in the bar's fill at 434 and ends below the sprite at 435, so the
    // fill is clipped and the sprite is not.
    auto* mask = gfx->Ptr_HealthMask->get<platform::SpriteMask>();
    EXPECT_EQ(mask->frontSortingOrder, 434);
    EXPECT_EQ(mask->backSortingOrder, 433);
    EXPECT_TRUE(mask->covers(434));
    EXPECT_EQ(gfx->Ptr_TriangleLeft->get<platform::SpriteRenderer>()->sortingOrder, 432);
}

TEST_F(UnitGFXTest, FadesRunOnTheFrameTimeAndEndOnTheirFinalAlpha) {
    gfx->FadeIn(1.0f);
    EXPECT_EQ(rend().color.a, 0.0f);
    for (int i = 0; i < 5; ++i) Tick(0.1f);
    EXPECT_NEAR(rend().color.a, 0.5f, 1e-4f);
    // Eleven ticks make 1.1, past the length of 1.0, so the alpha must stop at exactly 1 and not
    // run on.
    for (int i = 0; i < 6; ++i) Tick(0.1f);
    EXPECT_EQ(rend().color.a, 1.0f);

    gfx->FadeOut(0.0f);  // no length: at once, and no division by zero
    EXPECT_EQ(rend().color.a, 0.0f);
    Tick(0.1f);
    EXPECT_EQ(rend().color.a, 0.0f);
    gfx->FadeIn(-1.0f);
    EXPECT_EQ(rend().color.a, 1.0f);
    EXPECT_TRUE(rend().enabled);
}

TEST_F(UnitGFXTest, MarkersFollowTheGlobalBlinkWhileOn) {
    gfx->SetSwordsBlink(true);
    gfx->SetQuestBlink(true);
    for (std::uint8_t blink : {0, 1, 0}) {
        root->Blink = blink;
        gfx->UpdateCombat(0.0f);
        gfx->UpdateMap(0.0f, DVec2(1.0, 1.0));
        EXPECT_EQ(gfx->Ptr_SwordsRend->enabled, blink == 1);
        EXPECT_EQ(gfx->Ptr_QuestRend->enabled, blink == 1);
    }
    gfx->DeactivateAll();
    // Blink is on here, so markers that stay hidden show that DeactivateAll turned off their
    // blinking and not just their current visibility.
    root->Blink = 1;
    gfx->UpdateCombat(0.0f);
    EXPECT_FALSE(gfx->Ptr_SwordsRend->enabled);
    EXPECT_FALSE(gfx->Ptr_QuestRend->enabled);
}

TEST_F(UnitGFXTest, WaterOverlaysFollowTheWaterKind) {
    const std::tuple<W, bool, bool> steps[] = {{W::shallow, true, false}, {W::deep, false, true}, {W::none, false, false}};
    for (auto [water, shallow, deep] : steps) {
        gfx->WaterEffect(water);
        EXPECT_EQ(gfx->SWatereObj->activeSelf(), shallow) << int(water);
        EXPECT_EQ(gfx->DWaterObj->activeSelf(), deep) << int(water);
    }
}

TEST_F(UnitGFXTest, MapPositionAndOrderFromTheTileView) {
    UnitGFXClass::MapViewPlacement view;
    view.windowPos = platform::Vector2(1.0f, -1.0f);
    view.bottomLeftTile = Coords(2, 3);
    view.bottomLeftPos = DVec2(-0.5, 0.25);
    view.windowheight = 12;
    gfx->AlignGFXToMapPos(DVec2(4.5, 5.25), view);
    // A tile spans two units: x is (4.5 - 2) * 2 = 5 and y is (5.25 - 3) * 2 = 4.5, each then
    // shifted by the window position and the bottom-left offset.
    EXPECT_FLOAT_EQ(gfx->GetPos().x, 1.0f + 5.0f - 0.5f);
    EXPECT_FLOAT_EQ(gfx->GetPos().y, -1.0f + 4.5f + 0.25f);
    // The order falls as the tile's y grows, so graphics lower on the map draw in front: (3 + 12)
    // * 100 - 5.25 * 100 = 975.
    EXPECT_EQ(gfx->GetSortOrder(), 15 * 100 - 525);
}

TEST_F(PresentationScene, RegistryAddsDeletesAndClearsOverworldGraphics) {
    platform::Object& units = *registry().MapUnits;
    UnitGFXClass& a = registry().AddUnitGFXToEngine(0);
    UnitGFXClass& b = registry().AddUnitGFXToEngine(5);
    UnitGFXClass& c = registry().AddUnitGFXToEngine(20);
    EXPECT_TRUE(log.contains("AddUnitGFXToEngine() = 20"));
    EXPECT_TRUE(log.contains("UnitGFXClass.Init() which = 5 length 57"));
    ASSERT_EQ(units.childCount(), 3u);
    EXPECT_TRUE(a.object().activeInHierarchy() || !units.activeInHierarchy());
    EXPECT_FALSE(b.HealthBarObj->activeSelf()) << "combat details start off";
    EXPECT_EQ(b.GetSpriteRend()->sprite, registry().GetUnitFrames(5)->at(0));
    EXPECT_EQ(b.GetSpriteRend()->material, root->Ptr_UnitMaterial) << "the material colour cycles put back";

    // Null is accepted and removes nothing. The children are counted after one more frame, which
    // gives the removal time to take effect.
    registry().DeleteUnitGFX(nullptr);
    registry().DeleteUnitGFX(&b);
    Frame(kFrame);
    ASSERT_EQ(units.childCount(), 2u);
    EXPECT_EQ(units.child(1), &c.object());

    auto& save = *GameEngine::Ptr_MapEngine->SaveData;
    // The party keeps a handle to a graphic that is about to be cleared; afterwards the handle
    // must test as empty, since the save is still there when the graphic is gone.
    save.PlayerParty->Ptr_MapGFX = a.object().handle<UnitGFXClass>();
    registry().ClearAllUnitGFX();
    Frame(kFrame);
    EXPECT_EQ(units.childCount(), 0u);
    EXPECT_FALSE(save.PlayerParty->Ptr_MapGFX);
}

}  // namespace

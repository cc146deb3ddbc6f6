// The presentation queue's frame step and the timing of the kinds that keep state across frames,
// stepped at fixed frame times, and the same queues under frames longer than any duration.
#include <gtest/gtest.h>

#include <functional>

#include "BattleFixture.h"
#include "battlefield/HexEffectClass.h"
#include "platform/Audio.h"
#include "platform/SpriteRenderer.h"

namespace {

// Adds helpers that read from the scene what the player shows. The tests queue events, step the
// player by fixed frame times and compare the state after each step.
class EventPlayerTest : public BattleFixture {
public:
    float Alpha(const UnitPtr& u) { return u->Ref_UnitGFX->GetSpriteRend()->color.a; }
    bool Shown(const UnitPtr& u) { return u->Ref_UnitGFX->GetSpriteRend()->enabled; }
    // Counts the spell effects under an object. Those already marked for destruction are left out,
    // since they can still be in the child list.
    int SpellsUnder(const platform::Object& o) {
        int n = 0;
        // The whole condition is evaluated before the addition, so each child adds 0 or 1.
        for (const auto& c : o.children()) n += c->name() == "Spell" && !c->destroyPending();
        return n;
    }
};

// One queue and the number of frames it takes at a fixed frame time.
struct FrameCase {
    const char* name;
    std::function<void(EventPlayerTest&)> queue;
    float dt;
    int frames;  // up to and including the hand-back
};

TEST_F(EventPlayerTest, FrameStepTakesOneFramePerEventAndOneToHandBack) {
    const FrameCase cases[] = {
        {"empty queue", [](EventPlayerTest&) {}, 0.02f, 1},
        {"three instant events",
         [](EventPlayerTest& t) {
             t.Add(Defs::TYPE_STOPALLFLASHINGHEXES);
             t.Add(Defs::TYPE_SETHEXLENSEVISIBILITY);
             t.Add(Defs::TYPE_RESETALLUNITSPRITEREND);
         },
         0.02f, 4},
        {"kinds without action, unused and unknown numbers, each a frame long",
         [](EventPlayerTest& t) {
             // The time of 0.015 is shorter than the 0.02 frame, so each of the six takes one
             // frame: 6 + 1 = 7.
             for (int type : {0, 5, 6, 7, 44, -3}) t.Add(type)->Wait(0.015f);
         },
         0.02f, 7},
        {"wait of 0.5 s", [](EventPlayerTest& t) { t.AddWait(0.5f); }, 0.125f, 5},
        {"timed instant event ends by its timer alone",
         [](EventPlayerTest& t) { t.Add(Defs::TYPE_STOPALLFLASHINGHEXES)->Wait(0.25f); }, 0.125f, 3},
        {"two scripts play in the order queued",
         [](EventPlayerTest& t) {
             // At 0.125 a frame this is 2 frames for the first wait, 1 for the instant event, 1
             // for the second wait and 1 to hand back: 5.
             t.AddWait(0.25f);
             t.Add(Defs::TYPE_SETHEXLENSEVISIBILITY);
             t.AddWait(0.125f);
         },
         0.125f, 5},
    };
    for (const FrameCase& c : cases) {
        events().ClearEvents();
        c.queue(*this);
        EXPECT_EQ(PlayAll(c.dt, 100), c.frames) << c.name;
        EXPECT_EQ(events().CountEvents(), 0) << c.name;
    }
}

TEST_F(EventPlayerTest, EmptyQueueOnlyHandsBackItsPhase) {
    // The phase the player goes back to once the queue has run empty; here it is empty from the
    // start, so one step is enough.
    events().return_to_phase = CombatEngine::PHASE_UNITPRETURN;
    combat().Status.Phase = CombatEngine::PHASE_EXECUTEEVENTS;
    EXPECT_EQ(events().GetCurrentEventType(), 0);
    EXPECT_TRUE(Step(0.02f));
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_UNITPRETURN);
    EXPECT_EQ(events().CountEvents(), 0);
}

// Both kinds clear the queue when they run. The event behind them would hide the unit, so a unit
// that is still visible shows that it did not play.
TEST_F(EventPlayerTest, PhaseAndTurnEventsDropWhatFollowsThem) {
    UnitPtr u = Stand(3, 3);
    for (int type : {Defs::TYPE_SETPHASE, Defs::TYPE_SETUNITTURN}) {
        events().ClearEvents();
        u->SetVisibility(true);
        // Set to a value other than the expected 0, so that the write by the turn event can be
        // seen.
        combat().Status.Unit = -1;
        EventPtr e = Add(type);
        // The first int is the new phase for one kind and the index of the unit for the other.
        e->intvars.push_back(type == Defs::TYPE_SETPHASE ? CombatEngine::PHASE_DIALOG : 0);
        EventPtr hide = Add(Defs::TYPE_SETUNITVISIBILITY);
        hide->units.push_back(u);
        Step(0.02f);
        EXPECT_EQ(events().CountEvents(), 0) << type;
        EXPECT_TRUE(Shown(u)) << type;
        if (type == Defs::TYPE_SETPHASE) {
            EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_DIALOG);
        } else {
            EXPECT_EQ(combat().Status.Unit, 0);
            // Giving a unit the turn also moves the phase on to the start of that turn.
            EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_UNITPRETURN);
        }
    }
}

TEST_F(EventPlayerTest, AnEventTheNewPhasesEntryQueuesGetsItsCountdownInTheSameFrame) {
    // The AI's turn: entering the move phase decides and queues; a wait goes in first.
    Stand(3, 3, PartyAlignment::enemy);
    Stand(3, 9, PartyAlignment::ally);
    combat().Status.Unit = 0;
    // Runs as the AI comes to its decision, so the wait is queued ahead of the events of that
    // decision.
    combat().BeforeAIDecision = [this](int) { AddWait(0.5f); };
    Add(Defs::TYPE_SETPHASE)->intvars.push_back(CombatEngine::PHASE_MOVEUNIT);
    // In this one step the phase event runs, the AI queues its events and the new head is counted
    // down: 0.5 - 0.125 = 0.375.
    Step(0.125f);
    // The callback captures this test, so it is taken off as soon as it has served.
    combat().BeforeAIDecision = nullptr;
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_EXECUTEEVENTS);
    // The wait and at least one event from the AI.
    ASSERT_GT(events().CountEvents(), 1);
    EXPECT_EQ(At(0).type, 0);
    EXPECT_FLOAT_EQ(At(0).time, 0.375f);
}

TEST_F(EventPlayerTest, WalkStepsTowardTheHexAndStandsTheUnitOnItOnArrival) {
    UnitPtr u = Stand(4, 4);
    u->SetPos(HexPos(5, 4) - platform::Vector2{0.4f, 0.0f});
    EventPtr walk = Add(Defs::TYPE_MOVEUNITTOHEX);
    walk->units.push_back(u);
    walk->positions.push_back({5.0f, 4.0f});
    // For a walk, time is the speed and not a duration.
    walk->time = 8.0f;

    Step(0.02f);
    EXPECT_NEAR((HexPos(5, 4) - u->GetPos()).length(), 0.24f, 1e-4f);
    EXPECT_EQ(u->Ref_UnitGFX->GetAction(), UnitGFXClass::Action::walking);
    // The unit is already sorted for the hex it walks to, although it still belongs to the old
    // one.
    EXPECT_GE(u->Ref_UnitGFX->GetSortOrder(), grid().GetDrawOrderForHex(Coords(5, 4)) + 1);
    Step(0.02f);
    EXPECT_EQ(u->hex, Coords(4, 4));
    EXPECT_EQ(events().CountEvents(), 1);
    Step(0.02f);
    EXPECT_EQ(u->GetPos(), HexPos(5, 4));
    EXPECT_EQ(u->hex, Coords(5, 4));
    EXPECT_EQ(events().CountEvents(), 0);
}

// The event stays until the slowest sprite has arrived. At 0.15 a frame, 0.3 takes two frames,
// while 0.31 needs a third for the last 0.01. A jump sets the offset at once.
TEST_F(EventPlayerTest, SlideEndsWhenEverySpriteStandsAtTheOffset) {
    UnitPtr a = Stand(2, 2);
    UnitPtr b = Stand(3, 2);
    struct Slide {
        const char* name;
        platform::Vector2 target;
        bool jump;
        int frames;
    };
    // Speed 3 at 0.05 s frames: 0.15 a frame.
    const Slide slides[] = {
        {"already there", {0.0f, 0.0f}, false, 1},
        {"0.3 away", {0.3f, 0.0f}, false, 2},
        {"0.31 away", {0.31f, 0.0f}, false, 3},
        {"jump", {0.6f, 0.0f}, true, 1},
    };
    for (const Slide& s : slides) {
        a->SetSpritePos({0.0f, 0.0f});
        // This sprite is at the target from the start, so the event must wait for the other one.
        b->SetSpritePos(s.target);
        EventPtr e = Add(Defs::TYPE_MOVEUNITPIXEL);
        e->units = {a, b};
        e->positions.push_back(s.target);
        e->time = 3.0f;
        e->truefalse = s.jump;
        int frames = 0;
        // The limit of ten ends the test with a wrong count if a slide never finishes.
        while (events().CountEvents() > 0 && frames < 10) {
            Step(0.05f);
            ++frames;
        }
        EXPECT_EQ(frames, s.frames) << s.name;
        EXPECT_EQ(a->GetSpritePos(), s.target) << s.name;
    }
}

// Opacity follows the elapsed share of the duration. Half a second is a half of 1 s and a quarter
// of 2 s, so fading out leaves 0.5 and 0.75, and fading in reaches 0.5 and 0.25.
TEST_F(EventPlayerTest, FadesSetOpacityByElapsedTimeAndEndAfterTheirDuration) {
    UnitPtr u = Stand(6, 6);
    struct Fade {
        int type;
        float d;
        float alphaAtHalfSecond;
    };
    for (const Fade f : {Fade{Defs::TYPE_FADEOUTSPRITE, 1.0f, 0.5f}, Fade{Defs::TYPE_FADEOUTSPRITE, 2.0f, 0.75f},
                         Fade{Defs::TYPE_FADEINSPRITE, 1.0f, 0.5f}, Fade{Defs::TYPE_FADEINSPRITE, 2.0f, 0.25f}}) {
        EventPtr e = Add(f.type);
        e->units.push_back(u);
        e->floatvars.push_back(f.d);
        // 8 or 16 frames. A float holds 0.125 exactly, so the elapsed time reaches d without
        // rounding error and the check at exactly d is sound.
        const int frames = static_cast<int>(f.d / 0.125f);
        for (int i = 0; i < 4; ++i) Step(0.125f);
        EXPECT_FLOAT_EQ(Alpha(u), f.alphaAtHalfSecond) << f.type << " " << f.d;
        for (int i = 4; i < frames; ++i) Step(0.125f);
        EXPECT_EQ(events().CountEvents(), 1) << "still on at exactly d";
        // The fade ends on the first frame that goes past d, not on the one that reaches it.
        Step(0.125f);
        EXPECT_EQ(events().CountEvents(), 0);
        // The opacity is back at 1 after a fade-out too; the unit is then hidden by its
        // visibility, so it is opaque when shown again.
        EXPECT_FLOAT_EQ(Alpha(u), 1.0f);
        EXPECT_EQ(Shown(u), f.type == Defs::TYPE_FADEINSPRITE);
    }
    // A fade-out of no length hides at the end of its first frame.
    EventPtr e = Add(Defs::TYPE_FADEOUTSPRITE);
    e->units.push_back(u);
    e->floatvars.push_back(0.0f);
    u->SetVisibility(true);
    Step(0.02f);
    EXPECT_EQ(events().CountEvents(), 0);
    EXPECT_FALSE(Shown(u));
}

// The change consists of two flashes of 0.3 s, with the sheet swapped as the second begins. At
// 0.15 s a frame that is two frames each, four in all.
TEST_F(EventPlayerTest, ShapeChangeFlashesTwiceAndShowsTheNewBodysSheetBetween) {
    UnitPtr u = Stand(5, 5);
    auto bear = std::make_shared<UnitClass>();
    bear->Create("Wolf", 1, 2);
    // The sheet number that onBearSheet looks up; the sprite must be one of its frames once the
    // swap is done.
    bear->graphic = 20;
    u->Ptr_ShapeShift = bear;
    EventPtr e = Add(Defs::TYPE_SHAPESHIFTANIMATION);
    e->units.push_back(u);
    const auto& flash = GameEngine::Ptr_GameEngine->MaterialFlash;
    const auto bearFrames = MapEngine::Ptr_MapUnitGFXEngine->GetUnitFrames(20);
    auto onBearSheet = [&] {
        const auto sprite = u->Ref_UnitGFX->GetSpriteRend()->sprite;
        return std::find(bearFrames->begin(), bearFrames->end(), sprite) != bearFrames->end();
    };

    Step(0.15f);
    // Each flash adds nine entries to the material's list, so 9 means that one has begun and 18
    // that both have.
    EXPECT_EQ(flash.colors->size(), 9u);
    EXPECT_FALSE(onBearSheet());
    Step(0.15f);  // 0.3 s: the second flash starts, on the new body's sheet
    EXPECT_EQ(flash.colors->size(), 18u);
    EXPECT_TRUE(onBearSheet());
    Step(0.15f);
    // At 0.45 s the second flash is still running; it ends at 0.6 s.
    EXPECT_EQ(events().CountEvents(), 1);
    Step(0.15f);
    EXPECT_EQ(events().CountEvents(), 0);

    // Back in its own body, the unit shows its own sheet again.
    u->Ptr_ShapeShift = u->Ptr_OriginalUnit;
    Add(Defs::TYPE_SHAPESHIFTANIMATION)->units.push_back(u);
    PlayAll(0.15f);
    EXPECT_FALSE(onBearSheet());
}

// The smoothing time is kept between 0.05 and 0.25, and the time-out is three times that. Both are
// worked out on the first frame, which already counts against the time-out, hence the 0.02 taken
// off in the checks.
TEST_F(EventPlayerTest, GlideTakesItsSmoothingTimeFromTheDistanceAndEndsOnArrivalOrTimeOut) {
    const platform::Vector2 here = grid().GridPosition;
    const platform::Vector2 lense = grid().GetHexLensePos();
    // No distance: smoothing 0.05, time-out 0.15, done on the first frame.
    EventPtr still = Add(0);
    still->MoveHexLense(lense, here, 0, 30.0f);
    Step(0.02f);
    // The test's own pointer keeps the event readable after the queue has let go of it.
    EXPECT_FLOAT_EQ(still->time, 0.05f);
    EXPECT_FLOAT_EQ(still->floatvars.at(1), 0.15f - 0.02f);
    EXPECT_EQ(events().CountEvents(), 0);

    // Four units at speed 1: smoothing 1.0 limited to 0.25, time-out 0.75.
    const platform::Vector2 away = here + platform::Vector2{4.0f, 0.0f};
    EventPtr far = Add(0);
    far->MoveHexLense(lense + platform::Vector2{1.0f, 1.0f}, away, 500, 1.0f);
    Step(0.02f);
    EXPECT_FLOAT_EQ(far->time, 0.25f);
    EXPECT_FLOAT_EQ(far->floatvars.at(1), 0.75f - 0.02f);
    EXPECT_EQ(grid().lenseorder, 500);
    const int frames = PlayAll(0.02f, 200);
    // 0.73 s are left after the first frame, which is about 37 frames of 0.02 and one to hand
    // back.
    EXPECT_LE(frames, 40);
    // Whether it ends by arrival or by time-out, the glide leaves the grid and the lens exactly on
    // their targets.
    EXPECT_EQ(grid().GridPosition, away);
    EXPECT_EQ(grid().GetHexLensePos(), (lense + platform::Vector2{1.0f, 1.0f}));
}

TEST_F(EventPlayerTest, BlastChainLastsItsIntervalsPlusHalfASecond) {
    // Forgets earlier sounds, so that the check at the end sees just those of this chain.
    platform::Audio::shared().clearCalls();
    std::vector<Coords> hexes{{3, 3}, {4, 3}};
    events().HexBombAnims(12, 0, 0.2f, 0, 0.125f, 0.125f, true, hexes, {0.0f, 0.0f});
    Step(0.125f);
    EXPECT_TRUE(grid().shakethegrid && grid().continiousshake);
    // The effect for the second hex is created in the first frame as well, and its start delay of
    // one interval makes it play later.
    platform::Object& second = *grid().HexAt(4, 3).GetHexObj();
    ASSERT_EQ(SpellsUnder(second), 1);
    const auto* fx = second.findChild("Spell")->get<HexEffectClass>();
    EXPECT_FLOAT_EQ(fx->startdelay, 0.125f);
    EXPECT_FALSE(fx->hitsound);
    // An interval of 0.125 after each hex and the tail of 0.5: six frames of 0.125.
    for (int i = 0; i < 4; ++i) Step(0.125f);
    EXPECT_EQ(events().CountEvents(), 1);
    Step(0.125f);
    EXPECT_EQ(events().CountEvents(), 0);
    EXPECT_FALSE(grid().continiousshake);
    EXPECT_TRUE(platform::Audio::shared().calls().empty()) << "sound ids below 1 play nothing";
}

// The projectile appears on the first step either way. Without truefalse the event is gone after
// that step; with it, the event holds for its 0.25 s, two frames here.
TEST_F(EventPlayerTest, ProjectileHoldsTheScriptOnlyWhenItWaits) {
    platform::Object& gridObj = *grid().Ptr_GridObj;
    for (bool waits : {false, true}) {
        EventPtr e = Add(Defs::TYPE_MOVINGSPELLEFFECT);
        e->intvars.push_back(3);
        e->positions = {{0.0f, 0.0f}, {2.0f, 0.0f}};
        e->floatvars.push_back(20.0f);
        e->time = 0.25f;
        e->truefalse = waits;
        // Counted anew in each pass, because the projectile of the first pass may still be there.
        const int before = SpellsUnder(gridObj);
        Step(0.125f);
        EXPECT_EQ(SpellsUnder(gridObj), before + 1);
        EXPECT_EQ(events().CountEvents(), waits ? 1 : 0);
        if (waits) {
            Step(0.125f);
            EXPECT_EQ(events().CountEvents(), 0);
        }
    }
}

TEST_F(EventPlayerTest, HexAnimationStartsOneCopyPerHexWithItsDelay) {
    for (bool delays : {true, false}) {
        EventPtr e = Add(Defs::TYPE_HEXANIMATION);
        e->intvars.push_back(1);
        e->time = 0.5f;
        for (int x : {1, 2, 3}) e->hexes.emplace_back(Coords(x, 7));
        // The delays are optional and match the hexes by index: hex x has entry x - 1, so 0, 0.1
        // and 0.2. Without them each copy starts at once.
        if (delays) e->floatvars = {0.0f, 0.1f, 0.2f};
        Step(0.02f);
        for (int x : {1, 2, 3}) {
            platform::Object& hex = *grid().HexAt(x, 7).GetHexObj();
            // The last child is the copy just made; one from the first pass may still stand before
            // it.
            const auto* fx = hex.children().back()->get<HexEffectClass>();
            ASSERT_NE(fx, nullptr);
            EXPECT_FLOAT_EQ(fx->startdelay, delays ? 0.1f * static_cast<float>(x - 1) : 0.0f) << x;
        }
    }
}

// Every kind with state ends, in queue order, when one frame outlasts every duration.
TEST_F(EventPlayerTest, OverlongFramesStillFinishEveryKindInOrder) {
    UnitPtr walker = Stand(1, 1);
    UnitPtr summoned = Stand(8, 8, PartyAlignment::enemy);
    combat().Pathfind->InitPathFindingNodes(grid().Width, grid().Height);
    combat().ValidMoves = AllHexes();
    // From x 1 to x 4 is three steps. The finder keeps this path, and the next call turns it into
    // events.
    ASSERT_EQ(combat().Pathfind->FindPath(1, 1, 4, 1, false, true, false, combat()), 3);
    combat().Pathfind->AddPathToEvents(walker, events(), 1.0f);
    // The lean toward the neighbour and the return home leave the sprite offset at zero, which is
    // checked at the end.
    events().MoveUpTowardHex(walker, Coords(4, 1), Coords(5, 1), 1.0f);
    events().ReturnToHomeHex(walker, 1.0f);
    EventPtr glide = Add(0);
    glide->MoveHexLense({1.0f, 1.0f}, grid().GridPosition + platform::Vector2{3.0f, 2.0f}, 0, 1.0f);
    events().ShapeShiftAnim({walker}, 51);
    events().HexBombAnims(12, 0, 0.1f, 0, 0.5f, 0.7f, true, {{2, 2}, {3, 2}, {4, 2}}, {0.0f, 0.0f});
    EventPtr shot = Add(Defs::TYPE_MOVINGSPELLEFFECT);
    shot->intvars.push_back(3);
    shot->positions = {{0.0f, 0.0f}, {5.0f, 0.0f}};
    shot->floatvars.push_back(20.0f);
    shot->time = 0.3f;
    shot->truefalse = true;
    EventPtr grid_move = Add(Defs::TYPE_MOVECOMBATGRID);
    grid_move->positions.push_back(CombatGridClass::FIXED_GRID_POSITION);
    grid_move->time = 2.0f;
    events().KillUnitAnim(summoned, UnitGFXClass::Direction::up);
    // Comes after the death script, which still needs the unit for its animation and fade.
    Add(Defs::TYPE_DELETEUNIT)->units.push_back(summoned);
    AddWait(3.0f);

    // Taken before playing, because playing empties the queue.
    std::vector<int> expected = Types();
    // The shape change always takes its two flash phases.
    expected.insert(std::find(expected.begin(), expected.end(), int{Defs::TYPE_SHAPESHIFTANIMATION}),
                    Defs::TYPE_SHAPESHIFTANIMATION);
    std::vector<int> heads;
    // One head is noted per frame. With frames of 100 s each event lasts one frame, save the shape
    // change, which is why its kind was doubled in the expected list.
    while (events().CountEvents() > 0 && heads.size() < 100) {
        heads.push_back(events().GetCurrentEventType());
        Step(100.0f);
    }
    EXPECT_EQ(heads, expected);
    EXPECT_EQ(walker->hex, Coords(4, 1));
    EXPECT_EQ(walker->GetPos(), HexPos(4, 1));
    EXPECT_EQ(walker->GetSpritePos(), platform::Vector2(0.0f, 0.0f));
    EXPECT_EQ(grid().GridPosition, CombatGridClass::FIXED_GRID_POSITION);
    EXPECT_FALSE(Shown(summoned));
    // The deleted unit no longer occupies its hex, and its own hex is set to -1, -1.
    EXPECT_EQ(combat().CheckHexForUnit(8, 8), -1);
    EXPECT_EQ(summoned->hex, Coords(-1, -1));
}

// A queued event may name a unit whose graphic is gone: it is passed over, its state changes
// still happen, and nothing reads the destroyed objects.
TEST_F(EventPlayerTest, EventsNamingAUnitWithoutItsGraphicAreSkipped) {
    UnitPtr u = Stand(2, 5);
    // Kept so that the flash event below can be given a handle to an object that no longer exists.
    const platform::Handle<platform::Object> old = u->GetUnitGFXClassObject();
    u->Delete();
    // The object is destroyed in this step, not by Delete itself.
    scene.step(kFrame);
    ASSERT_FALSE(old);

    // The walk has no sprite to move, yet it must still put the unit on its new hex, as the last
    // check shows.
    EventPtr walk = Add(Defs::TYPE_MOVEUNITTOHEX);
    walk->units.push_back(u);
    walk->positions.push_back({3.0f, 5.0f});
    walk->time = 8.0f;
    Add(0)->SetSpriteAnimation(u, UnitGFXClass::Action::death, UnitGFXClass::Direction::down);
    Add(0)->MoveUnitForward(u, 90.0f, 0.4f, 3.0f);
    for (int type : {Defs::TYPE_REFRESHUNITBARS, Defs::TYPE_SETUNITDETAILSVISIBILITY, Defs::TYPE_SETUNITVISIBILITY,
                     Defs::TYPE_SHAPESHIFTANIMATION, Defs::TYPE_RESETALLUNITSPRITEREND}) {
        Add(type)->units.push_back(u);
    }
    EventPtr flash = Add(Defs::TYPE_FLASHSPRITECOLOR);
    flash->objects.push_back(old);
    flash->colors.push_back({255, 0, 0, 255});
    flash->time = 0.5f;
    EventPtr bar = Add(Defs::TYPE_REFRESHUNITBARSFAKE);
    bar->units.push_back(u);
    bar->intvars.push_back(50);
    EventPtr pos = Add(Defs::TYPE_SETSPRITEPOS);
    pos->units.push_back(u);
    pos->positions.push_back({0.0f, -0.5f});
    for (int type : {Defs::TYPE_FADEOUTSPRITE, Defs::TYPE_FADEINSPRITE}) {
        EventPtr fade = Add(type);
        fade->units.push_back(u);
        fade->floatvars.push_back(0.2f);
    }
    // A whole script built for the unit, in addition to the single events, so that the building is
    // covered as well as the playing.
    events().TakeHitSingle(0, u, u, 30, {}, {255, 255, 255, 255});

    EXPECT_GT(PlayAll(0.05f, 500), 0);
    EXPECT_EQ(u->hex, Coords(3, 5));
}

}  // namespace

// The overworld event kinds: the covers of a map change, tints, the dialog pause, the level-up
// prompt, kinds without effect, sprites gone before their event, and the camera glide.
#include "OverworldFixture.h"
#include "battlefield/UnitGFXClass.h"
#include "platform/Audio.h"
#include "platform/SpriteRenderer.h"
#include "shell/MusicClass.h"
#include "windows/ControlPadClass.h"
#include "windows/Dialog_Window.h"
#include "windows/UnitBoxClass.h"
#include "windows/UnitWindow.h"

namespace {

using Queue = MapEventEngineClass;

// Fixture for single event kinds. Most tests call HandleEvents themselves with a chosen time step
// instead of running frames, so nothing else in the engine moves between two checks and each
// step's result can be worked out by hand.
class MapEvents : public Overworld {
protected:
    Queue& queue() { return engine().EventEngine; }
    void Add(int type, float time = 0.0f) {
        Queue::EventClass e;
        e.type = type;
        e.time = time;
        queue().AddEvent(std::move(e));
    }
    // Takes a pointer to member, so one helper reaches all four covers.
    platform::Object& Cover(platform::Object* GameEngine::*c) { return *(GameEngine::Ptr_GameEngine->*c); }
    platform::Object& Overlay() { return *GameEngine::Ptr_GameEngine->Overlay; }
    platform::Color OverlayColour() { return Overlay().get<platform::SpriteRenderer>()->color; }
    ControlPadClass& Pad() { return *engine().ControlPad_script; }
};

TEST_F(MapEvents, TheCoversSlideOverTheirTimeAndThePadFollows) {
    // Cover positions after one run, with g the share of time left. Top and bottom stand at 15 +
    // 14 * g from the centre, right and left at 14.9 + 8.1 * g. For g = 0.75 that gives 25.5 and
    // 20.975.
    struct Run {
        float top, bottom, right, left;
    };
    // Runs of 0.125 s over 0.5 s: g = 0.75, 0.5, 0.25, 0.
    const Run closing[] = {{25.5f, -25.5f, 20.975f, -20.975f}, {22.0f, -22.0f, 18.95f, -18.95f},
                           {18.5f, -18.5f, 16.925f, -16.925f}, {15.0f, -15.0f, 14.9f, -14.9f}};
    Add(Queue::TYPE_BLACKBOXCLOSE, 0.5f);
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(queue().HandleEvents(0.125f));
        EXPECT_NEAR(Cover(&GameEngine::WindowCover_Top).worldPosition().y, closing[k].top, 1e-4) << k;
        EXPECT_NEAR(Cover(&GameEngine::WindowCover_Bottom).worldPosition().y, closing[k].bottom, 1e-4) << k;
        EXPECT_NEAR(Cover(&GameEngine::WindowCover_Right).worldPosition().x, closing[k].right, 1e-4) << k;
        EXPECT_NEAR(Cover(&GameEngine::WindowCover_Left).worldPosition().x, closing[k].left, 1e-4) << k;
        EXPECT_FALSE(Pad().isactive) << k;
        // The fourth run uses up the time, and in that same run the event leaves and the covers
        // are hidden. Their final position can still be read while they are inactive.
        EXPECT_EQ(queue().CountEvents(), k < 3 ? 1 : 0) << k;
        EXPECT_EQ(Cover(&GameEngine::WindowCover_Top).activeSelf(), k < 3) << k;
    }
    EXPECT_TRUE(Overlay().activeSelf());  // black behind the shut covers

    Add(Queue::TYPE_BLACKBOXOPEN, 0.5f);
    EXPECT_TRUE(queue().HandleEvents(0.125f));
    // The overlay goes in the first run of the opening, while the covers have only begun to part.
    EXPECT_FALSE(Overlay().activeSelf());
    // Opening counts the other way: a quarter of the time gives 15 + 14 * 0.25 = 18.5, and the
    // full time gives 29.
    EXPECT_NEAR(Cover(&GameEngine::WindowCover_Top).worldPosition().y, 18.5f, 1e-4);
    EXPECT_FALSE(Pad().isactive);
    for (int k = 0; k < 3; ++k) queue().HandleEvents(0.125f);
    EXPECT_EQ(queue().CountEvents(), 0);
    EXPECT_NEAR(Cover(&GameEngine::WindowCover_Top).worldPosition().y, 29.0f, 1e-4);
    EXPECT_FALSE(Cover(&GameEngine::WindowCover_Top).activeSelf());
    EXPECT_TRUE(Pad().isactive);
}

TEST_F(MapEvents, ALongFrameOpensTheScreenInOneRun) {
    // Hidden beforehand, so that an active pad at the end can only come from the event.
    Pad().Hide();
    Add(Queue::TYPE_BLACKBOXOPEN, 0.5f);
    // 0.7 s is more than the event's 0.5 s, and the share must stop at 1. The left cover then ends
    // at -(14.9 + 8.1) = -23; a share of 1.4 would carry it on to -26.24.
    EXPECT_TRUE(queue().HandleEvents(0.7f));
    EXPECT_EQ(queue().CountEvents(), 0);
    EXPECT_FALSE(Cover(&GameEngine::WindowCover_Left).activeSelf());
    EXPECT_NEAR(Cover(&GameEngine::WindowCover_Left).worldPosition().x, -23.0f, 1e-4);
    EXPECT_TRUE(Pad().isactive);
}

TEST_F(MapEvents, TintsFadeTheOverlayInAndOut) {
    Queue::EventClass enter;
    enter.type = Queue::TYPE_TINTMAPSCREEN_ENTER;
    // An alpha of 204 out of 255 is 0.8. The tint takes 0.1 s, so a run of 0.05 s reaches half of
    // that, 0.4.
    enter.colors.push_back(ByteColor(255, 0, 0, 204));
    queue().AddEvent(enter);
    queue().HandleEvents(0.05f);
    EXPECT_TRUE(Overlay().activeSelf());
    EXPECT_NEAR(OverlayColour().a, 0.4f, 1e-3);
    EXPECT_NEAR(OverlayColour().r, 1.0f, 1e-3);
    queue().HandleEvents(0.06f);  // past 0.1 s: removed with no further change
    EXPECT_EQ(queue().CountEvents(), 0);
    EXPECT_NEAR(OverlayColour().a, 0.4f, 1e-3);

    Queue::EventClass exit = enter;
    exit.type = Queue::TYPE_TINTMAPSCREEN_EXIT;
    queue().AddEvent(exit);
    // A quarter of the 0.1 s is gone, so three quarters of the event's alpha remain: 0.8 * 0.75 =
    // 0.6. The fade starts from the event's colour, not from the 0.4 the overlay had.
    queue().HandleEvents(0.025f);
    EXPECT_NEAR(OverlayColour().a, 0.6f, 1e-3);
    queue().HandleEvents(0.1f);
    EXPECT_EQ(queue().CountEvents(), 0);
    EXPECT_FALSE(Overlay().activeSelf());
    // The overlay is put back to opaque black as well as hidden, since map changes show the same
    // object as their black screen and would otherwise bring up the last tint.
    EXPECT_EQ(OverlayColour().toColor32(), platform::Color32(0, 0, 0, 255));
}

TEST_F(MapEvents, TheDialogBoxShowsAfterItsPauseAndNotWithinTheCooldown) {
    Dialog_Window& box = *GameEngine::Ptr_DialogWindow;
    // While the cooldown is above zero, Open queues nothing at all, so the box is not merely
    // delayed.
    engine().dialog_cooldown_Timer = 0.5f;
    box.Open(Dialog_Window::Type::sign, 3, nullptr, nullptr, 7, 49, 0);
    EXPECT_EQ(queue().CountEvents(), 0);

    engine().dialog_cooldown_Timer = 0.0f;
    box.Open(Dialog_Window::Type::sign, 3, nullptr, nullptr, 7, 49, 0);
    // Open does not show the box itself; it queues a pause and then the event that does.
    ASSERT_EQ(queue().CountEvents(), 2);
    queue().HandleEvents(0.06f);
    queue().HandleEvents(0.06f);  // the 0.1 s pause is over
    EXPECT_FALSE(box.isopen);
    EXPECT_EQ(queue().CountEvents(), 1);
    // The time by which the second run overshot the pause is not spent on the next event, so the
    // box needs a run of its own.
    EXPECT_TRUE(queue().HandleEvents(0.06f));
    EXPECT_TRUE(box.isopen);
    EXPECT_EQ(box.diagtype, Dialog_Window::Type::sign);
    EXPECT_EQ(box.tilegfx, 7);
    EXPECT_EQ(mode(), static_cast<int>(MenuClass::MenuType::WINDOW_DIALOG));
    EXPECT_TRUE(Pad().lockeduntilup);
}

TEST_F(MapEvents, TheLevelUpKindOpensTheUnitWindowThatReturnsToTheMap) {
    Enter(1, DVec2(5.5, 5.5));
    Queue::EventClass e;
    e.type = Queue::TYPE_LEVELUPUNIT;
    e.intvars.push_back(0);
    queue().AddEvent(e);
    EXPECT_TRUE(queue().HandleEvents(0.02f));
    EXPECT_EQ(queue().CountEvents(), 0);
    EXPECT_EQ(mode(), static_cast<int>(MenuClass::MenuType::WINDOW_UNIT));
    UnitWindow& window = *menu().Window_Unit->get<UnitWindow>();
    // The event leaves the queue at once, so it is this callback, not the queue, that leads back
    // to the map when the player is done.
    ASSERT_TRUE(window.Ptr_DoneFunc);
    window.Ptr_DoneFunc();
    EXPECT_EQ(mode(), static_cast<int>(MenuClass::MenuType::WINDOW_MAP));
}

TEST_F(MapEvents, KindsWithoutEffectLeaveAtOnceAndHoldTheFrame) {
    Enter(1, DVec2(5.5, 5.5));
    for (const int type : {Queue::TYPE_GOBACKTOMAPSPELLSCREEN, Queue::TYPE_GOBACKTOMAPBACKPACKSCREEN,
                           Queue::TYPE_ENTERSHOP, 47}) {
        Add(type);
        // The return value true means the queue held this run, even though the kind changed
        // nothing.
        EXPECT_TRUE(queue().HandleEvents(0.02f)) << type;
        EXPECT_EQ(queue().CountEvents(), 0) << type;
        EXPECT_EQ(mode(), static_cast<int>(MenuClass::MenuType::WINDOW_MAP)) << type;
    }
}

TEST_F(MapEvents, ASpriteGoneBeforeItsEventIsSkipped) {
    Enter(1, DVec2(5.5, 5.5));
    platform::Object& gone = game.scene.create("Gone");
    gone.add<UnitGFXClass>();
    gone.add<UnitBoxClass>();
    // Taken before destroy. The frame that follows lets the removal finish, and the assertion
    // makes sure the handle is really empty before the events use it.
    const platform::Handle<platform::Object> handle = gone.selfHandle();
    gone.destroy();
    Frames(1);
    ASSERT_FALSE(handle);
    for (const int type : {Queue::TYPE_FADEOUTSPRITES, Queue::TYPE_MAPUNITTEXTPOPUP, Queue::TYPE_UNITGFXREFRESHBARS,
                           Queue::TYPE_UNITGFXFLASHSPRITE, Queue::TYPE_PUTSPELLEFFECT}) {
        // One event serves all five kinds, so each list gets a value whichever of them a kind
        // reads. Only the object is missing, and the event must still leave, or it would block
        // everything queued behind it.
        Queue::EventClass e;
        e.type = type;
        e.objects.push_back(handle);
        e.floatvars.push_back(1.0f);
        e.strings.push_back("UNLOCKED");
        e.colors.push_back(ByteColor());
        e.pos.push_back(DVec2(0.001, 0.006));
        e.intvars.push_back(0);
        queue().AddEvent(e);
        EXPECT_TRUE(queue().HandleEvents(0.02f)) << type;
        EXPECT_EQ(queue().CountEvents(), 0) << type;
    }
}

TEST_F(MapEvents, EveryKindLeavesInItsRunOrWhenItsTimeRunsOut) {
    Enter(1, DVec2(5.5, 5.5));
    struct Row {
        int type;
        float time;  // timed when above 0
        int runs;    // runs of 0.1 s before it leaves
        // The expected return value of HandleEvents. In this table only TYPE_ENGINECYCLE gives
        // false and so does not hold the frame.
        bool busy;
    };
    // The times are no multiples of the 0.1 s step, so rounding cannot decide the number of runs.
    // A time of 0.25 s is still short after 0.2 s and is over at 0.3 s, the third run; 0.15 s
    // takes two.
    const Row rows[] = {
        {Queue::TYPE_NONE, 0, 1, true},           {Queue::TYPE_SETMMCOVERVISIBILTY, 0, 1, true},
        {Queue::TYPE_SETPARTYPOS, 0, 1, true},    {Queue::TYPE_ENGINECYCLE, 0, 1, false},
        {Queue::TYPE_SETENGINEFREEZE, 0, 1, true}, {Queue::TYPE_STOPPLAYERINPUT, 0, 1, true},
        {Queue::TYPE_LOADWINDOW, 0, 1, true},     {Queue::TYPE_SETOBJECTACTIVE, 0, 1, true},
        {Queue::TYPE_RESETMUSIC, 0, 1, true},     {Queue::TYPE_ADDPARTIESTOMAP, 0, 1, true},
        {Queue::TYPE_GETTREASURE, 0, 1, true},    {Queue::TYPE_LOADMAPEVENT, 0, 1, true},
        {Queue::TYPE_SHAKEMAPSCREEN, 0.25f, 3, true}, {Queue::TYPE_WAIT, 0.15f, 2, true},
        {Queue::TYPE_PARTIESMOVETOTILE, 0.05f, 1, true}, {Queue::TYPE_MOVEOBJECTTOWARDPOS, 0.28f, 3, true},
        {Queue::TYPE_UNLOCKSCREENPOS, 0, 1, true}, {Queue::TYPE_CLOSEPARTYBAR, 0, 1, true},
    };
    for (const Row& r : rows) {
        // Clears what a failed row may have left, so that it does not spoil the rows after it.
        queue().ClearEvents();
        Queue::EventClass e;
        e.type = r.type;
        // Wait turns the event into a plain pause, so the row's type has to be set again after it.
        if (r.time > 0.0f) e.Wait(r.time), e.type = r.type;
        e.bools.push_back(true);
        queue().AddEvent(e);
        for (int k = 1; k <= r.runs; ++k) {
            EXPECT_EQ(queue().HandleEvents(0.1f), r.busy) << r.type;
            EXPECT_EQ(queue().CountEvents(), k < r.runs ? 1 : 0) << r.type << " run " << k;
        }
    }
}

TEST_F(MapEvents, SoundMusicAndExploringKinds) {
    MapClass& map = Ground(2, 6, 6);
    // Sets the fog on this tile first, so that seeing it at the end is the work of the explore
    // event.
    map.foglayer->at(3, 3) = 0;
    Queue::EventClass sound;
    sound.type = Queue::TYPE_PLAYSOUND;
    sound.intvars.push_back(44);
    Queue::EventClass music;
    music.type = Queue::TYPE_PLAYMUSIC;
    music.intvars.push_back(6);
    music.bools.push_back(true);
    Queue::EventClass explore;
    explore.type = Queue::TYPE_EXPLOREWHOLEMAP;
    explore.intvars.push_back(2);
    for (const auto& e : {sound, music, explore}) queue().AddEvent(e);
    const std::size_t calls = platform::Audio::shared().calls().size();
    // Three runs for three events, since each of them leaves in its own run.
    for (int k = 0; k < 3; ++k) queue().HandleEvents(0.02f);
    EXPECT_GT(platform::Audio::shared().calls().size(), calls);
    EXPECT_EQ(GameEngine::Ptr_GameEngine->Music->musicplaying, 6);
    EXPECT_TRUE(map.CanSeeTile(3, 3));
}

// Before the camera was set back on the party every frame, so the glide never showed.
TEST_F(MapEvents, TheCameraGlideShowsAndEndsOnItsTarget) {
    Ground(1, 40, 40);
    Enter(1, DVec2(5.5, 5.5));
    Frames(1);
    engine().GoToSquare(20, 25, true);
    Frames(30);  // half a second of a glide of 0.6 s smoothing time
    // Sampled partway. The bounds show that the camera has left the party at 5.5 and has not yet
    // reached x 20, so it neither stayed nor jumped.
    const DVec2 during = engine().MapCameraPos;
    EXPECT_GT(during.x, 10.0);
    EXPECT_GT(during.y, 12.0);
    EXPECT_LT(during.x, 20.0);
    Frames(120);
    EXPECT_EQ(queue().CountEvents(), 0);
    // Only the camera travelled; the party stands where it was.
    EXPECT_DOUBLE_EQ(player().mappos.x, 5.5);
    // Once the glide has ended the view follows the party again.
    Frames(1);
    EXPECT_DOUBLE_EQ(engine().MapCameraPos.x, 5.5);
}

TEST_F(MapEvents, GoToSquareWithoutAGlideWrapsOnAWrappingGround) {
    MapClass& map = Ground(1, 10, 10);
    // Only x wraps. On a ground 10 wide, 12 becomes 12 - 10 = 2, while y 7 lies inside the map and
    // stays.
    map.tilelayer.wraparoundx = true;
    Enter(1, DVec2(5.5, 5.5));
    engine().GoToSquare(12, 7, false);
    // Checked without running a frame, because with no glide queued the next frame would set the
    // view back on the party.
    EXPECT_DOUBLE_EQ(engine().MapCameraPos.x, 2.0);
    EXPECT_DOUBLE_EQ(engine().MapCameraPos.y, 7.0);
}

}  // namespace

// Hex effects and screen layers over a fixed number of frames of 1/8 s (or 1/16 s).
#include <gtest/gtest.h>

#include <algorithm>

#include "PresentationScene.h"
#include "battlefield/HexEffectClass.h"
#include "battlefield/ScreenLayers.h"
#include "platform/Audio.h"
#include "platform/Flipbook.h"
#include "shell/SoundClass.h"

namespace {

constexpr float kStep = 0.125f;

class EffectsTest : public PresentationScene {
protected:
    // A live copy of effect template n, as the event player makes one.
    HexEffectClass& Spawn(int n) {
        // at() checks the index, so a number past the end of the list throws instead of reading
        // stray memory.
        platform::Object& copy = GameEngine::MakeCopyOfObj(*combat().SpecialEffects.at(static_cast<std::size_t>(n)));
        copy.setActive(true);
        return *copy.get<HexEffectClass>();
    }
    platform::Object& Parent() { return scene.create("Hex"); }
    bool Alive(const std::string& name) { return scene.find(name) != nullptr; }
    // Counts exact matches in the one shared call log, so a test has to clear that log before the
    // part it wants to count.
    int Plays(const std::string& sound) {
        const auto& calls = platform::Audio::shared().calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "play Sound/" + sound));
    }
};

TEST_F(EffectsTest, EveryTemplateHoldsItsAnimationOnItsFirstChild) {
    ASSERT_EQ(combat().SpecialEffects.size(), 43u);
    for (platform::Object* fx : combat().SpecialEffects) {
        ASSERT_NE(fx->get<HexEffectClass>(), nullptr) << fx->name();
        // A template without children gives a null book, so it fails below with its name instead
        // of crashing the run.
        auto* book = fx->child(0) ? fx->child(0)->get<platform::Flipbook>() : nullptr;
        ASSERT_NE(book, nullptr) << fx->name();
        EXPECT_FALSE(book->frames.empty()) << fx->name();
    }
}

TEST_F(EffectsTest, DelayedBurstShowsAfterItsDelayForItsLifetime) {
    platform::Object& hex = Parent();
    HexEffectClass& fx = Spawn(12);
    fx.InitStatic(0.5f, 1.0f, hex, "Spell", platform::Vector2(0.5f, 0.25f));
    EXPECT_TRUE(log.contains("initstatic object = Spell parent = Hex"));
    platform::Object& self = fx.object();
    EXPECT_EQ(self.parent(), &hex);
    EXPECT_EQ(self.localPosition().x, 0.5f);
    std::vector<bool> shown;
    for (int i = 0; i < 11; ++i) {
        Frame(kStep);
        // ASSERT rather than EXPECT, because the next line goes through self, which must not be
        // used once the object is gone.
        ASSERT_TRUE(Alive("Spell")) << i;
        shown.push_back(self.child(0)->activeSelf());
    }
    // Entry i is read after (i + 1) / 8 s, so entries 0 to 2 end at 0.375 s and entry 3 is the
    // frame that reaches the 0.5 s delay. Entries 3 to 10 are the 8 visible frames.
    EXPECT_EQ(std::count(shown.begin(), shown.begin() + 3, true), 0) << "hidden through the delay";
    EXPECT_EQ(std::count(shown.begin() + 3, shown.end(), true), 8) << "shown from 0.5 s";
    // The twelfth frame (1.5 s) ends the lifetime; the object goes at its end.
    Frame(kStep);
    EXPECT_FALSE(Alive("Spell"));
}

TEST_F(EffectsTest, ProjectileStopsAtItsTargetOrWhenItsLifetimeEnds) {
    struct Case {
        float lifetime;
        int framesAlive;
        float lastX;
    };
    // At speed 4 a frame covers 4 * 0.125 = 0.5, so the 2 units take 4 frames. A lifetime of 3 s
    // leaves time for that, while 0.25 s cuts the flight after 2 frames.
    for (Case c : {Case{3.0f, 4, 2.0f}, Case{0.25f, 2, 0.5f}}) {
        platform::Object& grid = Parent();
        HexEffectClass& fx = Spawn(41);
        fx.InitMoving(c.lifetime, grid, "Arrow", {{0.0f, 0.0f}, {2.0f, 0.0f}}, {4.0f}, true, 90.0f);
        EXPECT_EQ(fx.object().localRotation(), 90.0f);
        platform::Object* self = &fx.object();
        int frames = 0;
        float x = 0.0f;
        // The cap of 20 ends the loop if the projectile never goes, and self is read only while
        // the object can still be found.
        while (Alive("Arrow") && frames < 20) {
            x = self->localPosition().x;
            Frame(kStep);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesAlive) << c.lifetime;
        // x was read before the last frame ran, so it lies one step behind: 1.5 for the flight
        // that reaches 2.0, and 0.5 for the one cut short in its second frame.
        EXPECT_FLOAT_EQ(x, c.lastX == 2.0f ? 1.5f : 0.5f) << c.lifetime;
        GameEngine::DeleteObj(grid);
        Frame(kStep);
    }
}

TEST_F(EffectsTest, ThrownProjectileArcsOverItsPathAndLandsOnTheTarget) {
    platform::Object& grid = Parent();
    HexEffectClass& fx = Spawn(42);
    fx.InitMoving(5.0f, grid, "Bomb", {{0.0f, 0.0f}, {4.0f, 0.0f}}, {4.0f}, false, 0.0f);
    fx.InitTrajectory(platform::Vector3(10.0f, 10.0f, 5.0f), platform::Vector3(2.0f, 3.0f, 5.0f));
    platform::Object* self = &fx.object();
    Frame(kStep);
    Frame(kStep);
    Frame(kStep);
    Frame(kStep);
    // Four frames are 0.5 s, and 4 units at speed 4 take 1 s, so this is half-way along the path.
    // The four frames after it complete the flight.
    EXPECT_FLOAT_EQ(self->localPosition().x, 2.0f);
    EXPECT_GT(self->localPosition().y, 1.0f) << "lifted at half-way";
    for (int i = 0; i < 4; ++i) Frame(kStep);
    EXPECT_FALSE(Alive("Bomb"));
    // Start plus velocity times time plus half the gravity times time squared, here for y: 0 + 2 *
    // 2 - 0.5 * 1 * 2 * 2 = 2.
    EXPECT_EQ(HexEffectClass::PlotTrajectoryAtTime({1, 0, 0}, {2, 2, 0}, 2.0f, {0, -1, 0}).y, 2.0f);
}

TEST_F(EffectsTest, SoundsWaitForTheStartDelay) {
    platform::Object& hex = Parent();
    HexEffectClass& fx = Spawn(16);
    SoundClass* sound = GameEngine::Ptr_GameEngine->Sound;
    fx.InitStatic(0.25f, 2.0f, hex, "Spell", platform::Vector2());
    fx.SetStartSound(32, sound);   // Lightning
    fx.SetHitSound(5, 0.25f, sound);  // Boom
    platform::Audio::shared().clearCalls();
    std::vector<std::pair<int, int>> heard;
    for (int i = 0; i < 5; ++i) {
        Frame(kStep);
        heard.emplace_back(Plays("Lightning"), Plays("Boom"));
    }
    // Lightning starts in the third frame, once the 0.25 s delay has passed. Boom adds its own
    // 0.25 s to that delay and comes in the fourth, at 0.5 s. The fifth entry shows that neither
    // plays twice.
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 1}}));
}

TEST_F(EffectsTest, EffectWithoutAnimationChildStillRunsOut) {
    platform::Object& hex = Parent();
    platform::Object& bare = scene.create("Bare");
    HexEffectClass& fx = bare.add<HexEffectClass>();
    fx.InitStatic(0.25f, 0.25f, hex, "Bare", platform::Vector2());
    // Four frames are 0.5 s, the 0.25 s delay plus the 0.25 s lifetime.
    for (int i = 0; i < 4; ++i) Frame(kStep);
    EXPECT_FALSE(Alive("Bare"));
}

TEST_F(EffectsTest, CastingAnimationGoesAfterAQuarterSecond) {
    platform::Object& o = scene.create("Cast");
    o.add<CastingAnimClass>();
    Frame(kStep);
    EXPECT_TRUE(Alive("Cast"));
    Frame(kStep);
    EXPECT_FALSE(Alive("Cast"));
}

TEST_F(EffectsTest, FlashBlinksUntilItsTotalTimeAndEndsHidden) {
    auto& flash = *combat().Ptr_FlashLayer->get<FlashLayerClass>();
    flash.Flash(0.125f, 0.125f, 0.625f, ByteColor(255, 255, 255, 200));
    std::vector<int> shownAt;
    for (int i = 1; i <= 12; ++i) {
        flash.UpdateFlashLayer(0.0625f);
        if (flash.IsVisible()) shownAt.push_back(i);
    }
    // Updates are 1/16 s, so each blink of 0.125 s lasts two of them, as does the gap between the
    // blinks. The total of 0.625 s is reached at update 10, and updates 10 to 12 show nothing.
    EXPECT_EQ(shownAt, (std::vector<int>{4, 5, 8, 9}));
    EXPECT_FALSE(flash.IsVisible());
}

// Driven by the battle frame, as in a battle.
TEST_F(EffectsTest, TintFadesInHoldsAndFadesOut) {
    auto& tint = *combat().Ptr_TintLayer->get<TintLayerClass>();
    auto& rend = *combat().Ptr_TintLayer->get<platform::SpriteRenderer>();
    auto alpha = [&] { return static_cast<int>(rend.color.toColor32().a); };
    tint.TintEnter(0.125f, ByteColor(200, 0, 0, 150));
    EXPECT_TRUE(tint.IsVisible());
    EXPECT_EQ(alpha(), 0);
    std::vector<int> alphas;
    for (int i = 0; i < 3; ++i) {
        combat().UpdateCombatEngine(0.0625f);
        alphas.push_back(alpha());
    }
    tint.TintExit(0.125f);
    for (int i = 0; i < 2; ++i) {
        combat().UpdateCombatEngine(0.0625f);
        alphas.push_back(alpha());
    }
    // A fade of 0.125 s takes two updates, so alpha goes 0, 75, 150 and then holds. On the way out
    // the second update hides the layer and leaves alpha at 75, so alpha alone does not tell
    // whether the tint is showing.
    EXPECT_EQ(alphas, (std::vector<int>{75, 150, 150, 75, 75}));
    EXPECT_FALSE(tint.IsVisible());
}

}  // namespace

// The root's frame services: the blink flag, the colour cycle and flash, the frame-time label,
// the global message and template copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/RectTransform.h"
#include "platform/Material.h"
#include "platform/SpriteRenderer.h"
#include "platform/WidgetAnimation.h"
#include "scene/BootedScene.h"

namespace {

using platform::Color;

// Steps a booted scene by chosen frame times and reads back the root's timers, materials and
// labels. The fixture builds what the colour effects take: sprites that start on the unit
// material, and shared lists of sprite handles and colours. The colour cycle and the flash both
// move their sprites onto the one Ptr_FlashMaterial, so comparing a sprite's material with that
// and with Ptr_UnitMaterial tells whether an effect still holds it. Some changes are expected
// inside the call that starts an effect and others only after scene.step, so where the steps stand
// in a test is part of what it checks.
class GameEngineTest : public BootedScene {
protected:
    // The material is set here because the tests take the unit material as the state an effect
    // must give back.
    platform::SpriteRenderer& Sprite(const std::string& name) {
        auto& s = scene.create(name).add<platform::SpriteRenderer>();
        s.material = root->Ptr_UnitMaterial;
        return s;
    }
    // The list holds handles and not raw pointers, so a sprite can be destroyed while an effect
    // still lists it.
    static std::shared_ptr<GameEngine::SpriteList> List(std::initializer_list<platform::SpriteRenderer*> sprites) {
        auto list = std::make_shared<GameEngine::SpriteList>();
        for (auto* s : sprites) list->push_back(s->object().handle<platform::SpriteRenderer>());
        return list;
    }
    // n colours whose red channel is their index.
    static std::shared_ptr<GameEngine::ColorList> Colors(int n) {
        auto list = std::make_shared<GameEngine::ColorList>();
        // The index goes into one byte, so reds are distinct for up to 256 colours; n of 0 gives
        // an empty list, which several tests use.
        for (int i = 0; i < n; ++i) list->push_back(ByteColor(static_cast<std::uint8_t>(i), 0, 0, 255));
        return list;
    }
    // The red channels of "_Color1" to "_Color5" as list indices.
    std::vector<int> Window() const {
        std::vector<int> out;
        for (const char* n : {"_Color1", "_Color2", "_Color3", "_Color4", "_Color5"}) {
            // Going back through ByteColor gives whole channel values, so the result compares
            // exactly with list indices.
            out.push_back(ByteColor(root->Ptr_FlashMaterial->getColor(n)).red);
        }
        return out;
    }
};

// The rows separate elapsed time from frame count. Six frames of 0.05 s make 0.3 s and three
// flips, while three frames of 0.25 s cover seven tenths and still flip only once a frame. Three
// frames of 0.03 s stop at 0.09 s, short of the first flip.
TEST_F(GameEngineTest, BlinkFlipsAtMostOncePerFrameEveryTenthOfASecond) {
    struct Row {
        float dt;
        int frames;
        int flips;
    };
    for (const Row& row : {Row{0.05f, 6, 3}, Row{0.1f, 4, 4}, Row{0.25f, 3, 3}, Row{0.03f, 3, 0}}) {
        // The rows share one root, so time left over from the row before would bring the next flip
        // forward.
        root->Blink_Timer = 0.0f;
        root->Blink = 0;
        int flips = 0;
        std::uint8_t last = root->Blink;
        for (int i = 0; i < row.frames; ++i) {
            scene.step(row.dt);
            if (root->Blink != last) ++flips;
            last = root->Blink;
        }
        EXPECT_EQ(flips, row.flips) << "dt " << row.dt;
    }
}

TEST_F(GameEngineTest, ColourCycleShowsAWindowOfFiveColoursMovingOneStepPerTick) {
    auto& s = Sprite("unit");
    root->ColorCycleMaterial(List({&s}), Colors(7), 10.0f);
    EXPECT_EQ(s.material, root->Ptr_FlashMaterial);
    EXPECT_FALSE(root->Ptr_FlashMaterial->hasColor("_Color1"));  // nothing set before the first step

    // The first step moves on before it writes, so the window opens at index 1 and not at 0.
    scene.step(0.03f);
    EXPECT_EQ(Window(), (std::vector<int>{1, 2, 3, 4, 5}));
    scene.step(0.1f);  // a long frame still moves one step
    EXPECT_EQ(Window(), (std::vector<int>{2, 3, 4, 5, 6}));
    // The long frame's surplus is dropped: had it been kept, this 0.01 s would already cause a
    // step.
    scene.step(0.01f);  // below the tick
    EXPECT_EQ(Window(), (std::vector<int>{2, 3, 4, 5, 6}));
    scene.step(0.02f);
    // Indices wrap at the list's length: the window now starts at 3, and its fifth entry is 7 mod
    // 7 = 0.
    EXPECT_EQ(Window(), (std::vector<int>{3, 4, 5, 6, 0}));

    // A list shorter than the window repeats inside it. The new cycle also starts counting afresh:
    // going on from 3 would give 4 mod 2 = 0 first, not 1.
    root->ColorCycleMaterial(List({&s}), Colors(2), 10.0f);
    scene.step(0.03f);
    EXPECT_EQ(Window(), (std::vector<int>{1, 0, 1, 0, 1}));
}

TEST_F(GameEngineTest, ColourCycleEndsAfterItsDurationAndRestoresTheUnitMaterial) {
    auto& s = Sprite("unit");
    // With no duration the first step ends the cycle before it writes a colour, so "_Color1" stays
    // unset.
    root->ColorCycleMaterial(List({&s}), Colors(5), 0.0f);
    scene.step(0.03f);
    EXPECT_FALSE(root->MaterialColorCycle.active);
    EXPECT_EQ(s.material, root->Ptr_UnitMaterial);
    EXPECT_FALSE(root->Ptr_FlashMaterial->hasColor("_Color1"));

    // 0.06 s lies within the 0.1 s duration and the second step brings the total to 0.12 s, past
    // it.
    root->ColorCycleMaterial(List({&s}), Colors(5), 0.1f);
    scene.step(0.06f);
    EXPECT_EQ(s.material, root->Ptr_FlashMaterial);
    scene.step(0.06f);
    EXPECT_EQ(s.material, root->Ptr_UnitMaterial);
}

TEST_F(GameEngineTest, ReplacingARunningCycleHandsItsSpritesBack) {
    auto& a = Sprite("a");
    auto& both = Sprite("both");
    auto& b = Sprite("b");
    root->ColorCycleMaterial(List({&a, &both}), Colors(5), 10.0f);
    // The old cycle's sprites must be given back before the new list is taken. In the other order
    // "both", which is in the two lists, would end on the unit material. No step runs in between,
    // so the call itself does the handover.
    root->ColorCycleMaterial(List({&both, &b}), Colors(5), 10.0f);
    EXPECT_EQ(a.material, root->Ptr_UnitMaterial);
    EXPECT_EQ(both.material, root->Ptr_FlashMaterial);
    EXPECT_EQ(b.material, root->Ptr_FlashMaterial);
}

TEST_F(GameEngineTest, AnEndedCyclesSpritesAreLeftToAFlash) {
    auto& a = Sprite("a");
    auto& b = Sprite("b");
    root->ColorCycleMaterial(List({&a}), Colors(5), 0.0f);
    // This step ends the cycle, which must also forget its sprites. Otherwise starting the next
    // cycle would put "a" back on the unit material while the flash is using it.
    scene.step(0.03f);
    root->FlashSpriteMaterial(List({&a}), Colors(1), 1.0f, false);
    root->ColorCycleMaterial(List({&b}), Colors(5), 10.0f);
    EXPECT_EQ(a.material, root->Ptr_FlashMaterial);
}

TEST_F(GameEngineTest, AnEmptyColourListEndsTheCycleAtOnce) {
    auto& a = Sprite("a");
    auto& b = Sprite("b");
    root->ColorCycleMaterial(List({&a}), Colors(5), 10.0f);
    // The running cycle is still released, but "b" is never taken over. Without a step here, the
    // call must settle this by itself.
    root->ColorCycleMaterial(List({&b}), Colors(0), 10.0f);
    EXPECT_FALSE(root->MaterialColorCycle.active);
    EXPECT_EQ(a.material, root->Ptr_UnitMaterial);
    EXPECT_EQ(b.material, root->Ptr_UnitMaterial);
}

TEST_F(GameEngineTest, ADestroyedSpriteIsSkipped) {
    auto& gone = Sprite("gone");
    auto& kept = Sprite("kept");
    // The destroyed sprite comes first in the list, so the cycle has to get past it to reach the
    // other, both while running and when it restores the material after 0.12 s.
    root->ColorCycleMaterial(List({&gone, &kept}), Colors(5), 0.1f);
    gone.object().destroy();
    scene.step(0.06f);
    scene.step(0.06f);
    EXPECT_EQ(kept.material, root->Ptr_UnitMaterial);
}

TEST_F(GameEngineTest, FlashPutsTheFirstColourOnTheEffectMaterial) {
    auto& s = Sprite("unit");
    // The colour's alpha becomes the flash strength: 102 / 255 = 0.4, read below as
    // "_FlashAmount".
    auto colors = std::make_shared<GameEngine::ColorList>(GameEngine::ColorList{ByteColor(255, 0, 0, 102), ByteColor()});
    root->FlashSpriteMaterial(List({&s}), colors, 0.5f, true);
    EXPECT_EQ(s.material, root->Ptr_FlashMaterial);
    EXPECT_EQ(s.color, Color(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(root->Ptr_FlashMaterial->getColor("_FlashColor"), ByteColor(255, 0, 0, 102).ToColor());
    EXPECT_FLOAT_EQ(root->Ptr_FlashMaterial->getFloat("_FlashAmount"), 0.4f);
    EXPECT_TRUE(root->MaterialFlash.darkencolor);

    // An empty list leaves the sprite as the first flash set it; it is not handed back.
    root->FlashSpriteMaterial(List({&s}), Colors(0), 0.5f, false);  // nothing to flash with
    EXPECT_EQ(s.material, root->Ptr_FlashMaterial);
}

// 0.02 s is 20.0 ms and 1 / 0.02 = 50 fps; a time of zero must print 0 fps instead of dividing.
TEST(FrameTimeLabel, FormatsTimeRateAndCameraWithoutDividingByZero) {
    EXPECT_EQ(GameEngine::FormatFPS(0.0f, 0.0, 0.0), "0.0 ms (0 fps), X 0.00 Y 0.00");
    EXPECT_EQ(GameEngine::FormatFPS(0.02f, 3.0, -4.5), "20.0 ms (50 fps), X 3.00 Y -4.50");
    EXPECT_EQ(GameEngine::FormatFPS(0.1f, 12.0, 17.25), "100.0 ms (10 fps), X 12.00 Y 17.25");
}

TEST_F(GameEngineTest, FrameTimeLabelShowsTheValueBeforeSmoothingAndPausesWhileHidden) {
    root->Ptr_FPS->setActive(true);
    root->fps_Timer = 0.0f;
    // The text is written from the old timer value, 0, and only then does the timer take up a
    // tenth of the frame: 0.02 * 0.1 = 0.002.
    scene.step(0.02f);
    EXPECT_EQ(root->Ptr_FPS->get<platform::Label>()->text, "0.0 ms (0 fps), X 0.00 Y 0.00");
    EXPECT_FLOAT_EQ(root->fps_Timer, 0.002f);

    root->Ptr_FPS->setActive(false);
    // A half-second frame would move the timer plainly if smoothing went on while the label is
    // hidden.
    scene.step(0.5f);
    EXPECT_FLOAT_EQ(root->fps_Timer, 0.002f);
}

TEST_F(GameEngineTest, FlashTextShowsTheGlobalMessageAndPlaysItsFade) {
    root->FlashText("SAVE FAILED!", platform::Vector2(0.0f, 300.0f), 20);
    auto* label = root->Global_Message_Text->get<platform::Label>();
    EXPECT_TRUE(label->enabled);
    EXPECT_EQ(label->text, "SAVE FAILED!");
    EXPECT_EQ(label->fontSize, 20);
    EXPECT_EQ(root->Global_Message_Text->localPosition(), platform::Vector3(0.0f, 300.0f, 0.0f));
    auto* fade = root->Global_Message_Text->get<platform::WidgetAnimation>();
    EXPECT_TRUE(fade->isPlaying());
    EXPECT_EQ(fade->currentState(), "GlobalTextFade");
}

// The message sits over windows full of their own text; its plate keeps it readable.
TEST_F(GameEngineTest, TheGlobalMessageStandsOnAPlateSizedToItsText) {
    auto* plate = root->Global_Message_Text->get<platform::Image>();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->color.a, 0.0f) << "no plate before the first message";
    const std::string longest = "LOAD FAILED! The file is damaged: the header names an unknown version of the save";
    for (const std::string& text : {std::string("AI ON!"), std::string("SAVE SUCCESSFUL."), longest}) {
        root->FlashText(text, platform::Vector2(0.0f, 0.0f), 20);
        // The same size as passed to FlashText, so the measured line width can be held against the
        // plate.
        auto font = platform::Font::get(platform::Font::defaultName(), 20);
        ASSERT_NE(font, nullptr);
        const platform::Vector2 size = root->Global_Message_Text->get<platform::RectTransform>()->size();
        const float line = static_cast<float>(font->lineWidth(text));
        if (line < 450.0f) {
            EXPECT_GT(size.x, line) << text;
            EXPECT_LT(size.x, line + 60.0f) << text << ": the plate hugs the text";
        } else {
            EXPECT_LE(size.x, 500.0f) << "a long message wraps on a plate of at most the screen";
            EXPECT_GT(size.y, 2.0f * static_cast<float>(font->lineHeight())) << "and is tall enough for its lines";
        }
    }
    scene.step(0.5f);
    EXPECT_EQ(plate->color.a, 1.0f);
    // 2.5 s after the last message the fade has run out, and the plate must have gone with the
    // text.
    scene.step(2.0f);
    EXPECT_EQ(plate->color.a, 0.0f) << "the plate fades with its text";
}

TEST_F(GameEngineTest, TemplateCopiesStartAtTheOriginAndSpawnedOnesTakeTheirPlace) {
    platform::Object& tmpl = scene.create("Template");
    tmpl.setLocalPosition(platform::Vector3(3.0f, 4.0f, 0.0f));
    tmpl.setLocalRotation(30.0f);
    tmpl.add<platform::SpriteRenderer>();
    // Copies of an inactive template start inactive too, so the caller has to switch them on.
    tmpl.setActive(false);

    platform::Object& copy = GameEngine::MakeCopyOfObj(tmpl);
    EXPECT_EQ(copy.worldPosition(), platform::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(copy.localRotation(), 0.0f);
    EXPECT_FALSE(copy.activeSelf());

    platform::Object& parent = scene.create("Parent");
    parent.setLocalPosition(platform::Vector3(5.0f, 0.0f, 0.0f));
    platform::Object& spawned = GameEngine::SpawnObjCopy(tmpl, "Sprites", 7, &parent, "Spawned");
    EXPECT_EQ(spawned.name(), "Spawned");
    EXPECT_EQ(spawned.parent(), &parent);
    // The parent stands at x 5, so a world position of zero shows that the copy is placed in the
    // world and not relative to its parent.
    EXPECT_EQ(spawned.worldPosition(), platform::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(spawned.get<platform::SpriteRenderer>()->sortingLayerName, "Sprites");
    EXPECT_EQ(spawned.get<platform::SpriteRenderer>()->sortingOrder, 7);
}

}  // namespace

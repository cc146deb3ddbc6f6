// Rising texts with their shadows, screen texts and the battle prompt, frame by frame.
#include <gtest/gtest.h>

#include "PresentationScene.h"
#include "battlefield/FloatingText.h"
#include "battlefield/MessageText.h"
#include "platform/Label.h"
#include "platform/WorldText.h"

namespace {

// A sixteenth of a second is also exact in binary, so 4 frames are 0.25 s and 16 are 1 s with no
// drift.
constexpr float kStep = 0.0625f;

class TextTest : public PresentationScene {
protected:
    // The copy is renamed so that Alive finds it and not the template. Unlike an effect copy it is
    // not switched on here, which is why the template's own active state is tested below.
    SpriteTextClass& Holder() {
        platform::Object& copy = GameEngine::MakeCopyOfObj(*combat().Ptr_UnitTextObj);
        copy.setName("Rising");
        return *copy.get<SpriteTextClass>();
    }
    bool Alive() { return scene.find("Rising") != nullptr; }
};

TEST_F(TextTest, TemplatesAreActiveAndDrawNothing) {
    platform::Object& holder = *combat().Ptr_UnitTextObj;
    auto* text = holder.get<SpriteTextClass>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(holder.activeSelf());
    ASSERT_NE(text->HexTextObj, nullptr);
    EXPECT_TRUE(text->HexTextObj->activeSelf());
    EXPECT_TRUE(text->HexTextObj->get<platform::WorldText>()->text.empty());
}

TEST_F(TextTest, RisingTextWaitsDriftsFadesAndGoes) {
    SpriteTextClass& t = Holder();
    t.DisplayRisingText(0.25f, "-42", "Effects", 200, 0.2f, ByteColor(255, 40, 40, 255), platform::Vector2(0.0f, 0.01f));
    platform::Object& text = *t.GetText();
    auto& main = *text.get<platform::WorldText>();
    EXPECT_EQ(main.text, "-42");
    // One above the 200 that was passed in, which the shadows use, so the text draws over them.
    EXPECT_EQ(main.sortingOrder, 201);
    const float offsets[4][2] = {{-0.04f, 0.04f}, {0.04f, 0.04f}, {-0.04f, -0.04f}, {0.04f, -0.04f}};
    for (int i = 0; i < 4; ++i) {
        platform::Object& s = *t.GetShadows()[static_cast<std::size_t>(i)];
        EXPECT_NEAR(s.localPosition().x, offsets[i][0], 1e-6f);
        EXPECT_NEAR(s.localPosition().y, offsets[i][1], 1e-6f);
        auto& w = *s.get<platform::WorldText>();
        EXPECT_EQ(w.text, "-42");
        EXPECT_EQ(w.sortingOrder, 200);
        // The text has full red, so a red of zero shows that the shadow does not take the text's
        // colour.
        EXPECT_EQ(w.color.r, 0.0f);
    }

    for (int i = 0; i < 4; ++i) {
        // Checked before each frame, so the text is still hidden with 0 to 3 frames gone. The
        // fourth frame reaches 0.25 s and switches it on.
        EXPECT_FALSE(text.activeInHierarchy()) << "hidden through the delay, frame " << i;
        Frame(kStep);
    }
    EXPECT_TRUE(text.activeInHierarchy());
    int visible = 0;
    std::vector<int> alphas;
    while (Alive() && visible < 40) {
        Frame(kStep);
        ++visible;
        // The text must not be touched once its holder is gone. The frame that removed it has
        // already been counted, so visible ends at 16.
        if (!Alive()) break;
        if (visible == 8 || visible == 12) alphas.push_back(t.alpha);
        EXPECT_NEAR(text.localPosition().y, 0.01f * static_cast<float>(visible), 1e-5f);
    }
    EXPECT_EQ(visible, 16) << "one second of frames";
    // Alpha falls evenly over the 16 frames and is cut to a whole number: 255 * 8 / 16 = 127.5
    // gives 127, and 255 * 4 / 16 = 63.75 gives 63.
    EXPECT_EQ(alphas, (std::vector<int>{127, 63}));
}

TEST_F(TextTest, ScreenTextFadesInStaysFadesOutAndGoes) {
    platform::Object& o = scene.create("Note");
    o.add<platform::Label>();
    auto& g = o.add<GUITextClass>();
    // Fade in 0.5 s, stay 1 s, fade out 0.5 s: 8 + 16 + 8 = 32 frames. The loops below run 31 of
    // them, and the single frame at the end is the one that removes the object.
    g.PutText("SAVED", platform::Color::white(), 0.5f, 1.0f, 0.5f, 24);
    auto& label = *o.get<platform::Label>();
    EXPECT_EQ(label.color.a, 0.0f);
    for (int i = 0; i < 8; ++i) Frame(kStep);
    EXPECT_EQ(label.color.a, 1.0f);
    for (int i = 0; i < 16; ++i) Frame(kStep);
    EXPECT_EQ(label.color.a, 1.0f) << "still there at 1.5 s";
    for (int i = 0; i < 7; ++i) Frame(kStep);
    EXPECT_NE(scene.find("Note"), nullptr);
    Frame(kStep);
    EXPECT_EQ(scene.find("Note"), nullptr);
}

TEST_F(TextTest, PromptPulsesWithoutEnd) {
    platform::Object& m = *combat().Ptr_Message;
    m.setActive(true);
    auto* prompt = m.get<CombatMessage>();
    prompt->SetMessage("CLICK TO CONTINUE...", platform::Color(1.0f, 1.0f, 0.5f, 1.0f));
    auto& label = *m.get<platform::Label>();
    EXPECT_EQ(label.text, "CLICK TO CONTINUE...");
    std::vector<float> alphas;
    for (int i = 1; i <= 24; ++i) {
        prompt->Update(kStep);
        if (i % 4 == 0) alphas.push_back(label.color.a);
    }
    // Alpha climbs from 0 to 1 in 0.5 s and falls back in the next 0.5 s, and the list takes every
    // fourth update, 0.25 s apart. An update changes alpha by 0.125, which is exact, so plain
    // float equality holds.
    EXPECT_EQ(alphas, (std::vector<float>{0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(label.color.b, 0.5f);
}

}  // namespace

/*
 * Drives the widgets as a player would: tests build objects under a shared canvas, hand pointer
 * and key events to a headless backend, run frames, then read back widget state, rectangles and
 * pixels. Input takes effect when a frame runs, so most checks follow a call to frame(). Screen
 * and canvas coordinates both have y growing upwards, and canvas rectangles are measured from the
 * canvas centre. The tests of text wrapping and of the font cache need no scene and call the
 * platform code directly.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "PresentationFixture.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/TextInput.h"
#include "platform/ValueBar.h"
#include "platform/WidgetAnimation.h"

using namespace hftest;

namespace {

class WidgetTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        cv = &canvas();
    }
    // Press and release both arrive before the one frame that handles them, so a click has to be
    // recognised even when it begins and ends within a single frame.
    void click(Object& o) {
        Vector2 p = o.get<RectTransform>()->screenRect().center();
        backend.mouseDown(p);
        backend.mouseUp(p);
        frame();
    }
    // Set anew in SetUp for each test; it is borrowed from the fixture and must not be deleted
    // here.
    Object* cv = nullptr;
};

}  // namespace

TEST_F(WidgetTest, ButtonClicksOnlyWhileEnabledAndInteractableAndShowsItsLook) {
    Object& o = image(*cv, "Ok", kWhite, {0, 0}, {100, 50});
    auto& b = o.add<Button>();
    int clicks = 0;
    b.addClickHandler([&] { ++clicks; });
    click(o);
    EXPECT_EQ(clicks, 1);

    b.interactable = false;
    click(o);
    b.interactable = true;
    b.enabled = false;
    click(o);
    // Still the one click from before: either flag turned off alone is enough to block the button.
    EXPECT_EQ(clicks, 1);
    frame();
    EXPECT_EQ(o.get<Image>()->stateTint, b.disabledColor);
    EXPECT_LT(atScreen(o.get<RectTransform>()->screenRect().center()).r, 255);

    b.enabled = true;
    Vector2 p = o.get<RectTransform>()->screenRect().center();
    // The button is held over a frame so that the pressed look can be seen before the release.
    backend.mouseDown(p);
    frame();
    EXPECT_EQ(o.get<Image>()->stateTint, b.pressedColor);
    backend.mouseUp({5, 5});  // released elsewhere: no click
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(o.get<Image>()->stateTint, b.normalColor);
    backend.mouseDown(p, PointerButton::Right);
    backend.mouseUp(p, PointerButton::Right);
    frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ScrollbarValueChangeRunsTheHandlerOnceAndEnds) {
    Object& o = image(*cv, "Slider", kWhite, {0, 0}, {20, 200});
    Object& handle = image(o, "Handle", kBlue, {0, 0}, {20, 40});
    auto& bar = o.add<Scrollbar>();
    bar.direction = ValueBar::Direction::TopToBottom;
    bar.handle = handle.selfHandle();
    std::vector<float> seen;
    bar.addChangeHandler([&](float v) {
        seen.push_back(bar.value());
        EXPECT_EQ(v, bar.value());  // stored before the handler runs
    });

    struct Case {
        float set;
        std::vector<float> fired;
    };
    // Values are clamped to 0..1 before they are compared with the stored one. So 2.0 stores 1.0
    // and fires, the 1.0 after it changes nothing and stays silent, and -1.0 fires with 0.0. The
    // cases depend on their order, each starting from the value the last one left.
    const Case cases[] = {{0.5f, {0.5f}}, {0.5f, {}}, {2.0f, {1.0f}}, {1.0f, {}}, {-1.0f, {0.0f}}};
    for (const Case& c : cases) {
        seen.clear();
        bar.setValue(c.set);
        EXPECT_EQ(seen, c.fired) << "set " << c.set;
    }

    // A handler that sets the value again fires again only while the value changes.
    int calls = 0;
    bar.clearChangeHandlers();
    // Setting 0.9 stores it and makes the first call, which sets 0.5 and so makes the second. That
    // one sets 0.5 again, which is no change, and the recursion ends at two calls.
    bar.addChangeHandler([&](float v) {
        ++calls;
        bar.setValue(v > 0.5f ? 0.5f : v);
    });
    bar.setValue(0.9f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(bar.value(), 0.5f);

    // The pointer moves it too; top to bottom puts 0 at the top.
    bar.clearChangeHandlers();
    seen.clear();
    bar.addChangeHandler([&](float v) { seen.push_back(v); });
    Rect r = o.get<RectTransform>()->screenRect();
    // One unit below the top edge still gives exactly 0. The bar stood at 0.5, so the press fires
    // once, and the release at the same point adds nothing.
    backend.mouseDown({r.center().x, r.yMax() - 1});
    backend.mouseUp({r.center().x, r.yMax() - 1});
    frame();
    EXPECT_EQ(seen, std::vector<float>{0.0f});
    // At 0 the handle's top edge meets the bar's top edge, so the handle stays inside the bar and
    // is not centred on its end.
    EXPECT_NEAR(handle.get<RectTransform>()->screenRect().yMax(), r.yMax(), 0.01f);
}

TEST_F(WidgetTest, SliderFollowsADragAlongItsRect) {
    Object& o = image(*cv, "Volume", kWhite, {0, 0}, {200, 20});
    Object& knob = image(o, "Knob", kBlue, {0, 0}, {10, 20});
    auto& s = o.add<Slider>();
    s.handle = knob.selfHandle();
    Rect r = o.get<RectTransform>()->screenRect();
    // The press lands at a quarter of the width and the drag ends at 150 of 200 units, which is
    // 0.75. Only the state after the whole drag is checked, as all three events fall in one frame.
    backend.mouseDown({r.x + 50, r.center().y});
    backend.mouseMove({r.x + 150, r.center().y});
    backend.mouseUp({r.x + 150, r.center().y});
    frame();
    EXPECT_NEAR(s.value(), 0.75f, 0.01f);
    EXPECT_NEAR(knob.get<RectTransform>()->screenRect().center().x, r.x + 150, 0.5f);
}

TEST_F(WidgetTest, ListLayoutPlacesRowsAddedAtRunTime) {
    Object& list = scene.create("List", cv);
    list.add<RectTransform>(Vector2{300, 400});
    auto& layout = list.add<VerticalLayout>();
    layout.spacing = 10;
    layout.paddingTop = 5;
    frame();
    std::vector<Object*> rows;
    for (int i = 0; i < 3; ++i) {
        // The far-off starting position shows that the layout, not the object, decides where a row
        // goes.
        rows.push_back(&image(list, "Row" + std::to_string(i), kBlue, {999, 999}, {200, 50}));
    }
    rows[1]->setActive(false);  // a hidden row takes no place
    frame();
    // The 400-high list is centred on the canvas, so its top is at 200. Less 5 of padding and the
    // row's own 50, the lower edge is at 145. The third row follows after one gap of 10, at 85, as
    // if the hidden one did not exist.
    EXPECT_EQ(rows[0]->get<RectTransform>()->canvasRect(), (Rect{-100, 200 - 5 - 50, 200, 50}));
    EXPECT_EQ(rows[2]->get<RectTransform>()->canvasRect(), (Rect{-100, 200 - 5 - 50 - 10 - 50, 200, 50}));

    Object& keys = scene.create("Keys", cv);
    keys.add<RectTransform>(Vector2{300, 200});
    auto& grid = keys.add<GridLayout>();
    grid.cellSize = {40, 30};
    grid.spacing = {5, 5};
    grid.columns = 3;
    std::vector<Object*> k;
    for (int i = 0; i < 4; ++i) k.push_back(&image(keys, "Key" + std::to_string(i), kWhite, {0, 0}, {1, 1}));
    grid.apply();
    // The third cell starts two steps of 40 + 5 from the left edge, at -60. The fourth wraps to a
    // new row, whose lower edge is 100 - 30 - 5 - 30 = 35. Cells take the grid's size in place of
    // their own 1 by 1.
    EXPECT_EQ(k[2]->get<RectTransform>()->canvasRect(), (Rect{-150 + 90, 100 - 30, 40, 30}));
    EXPECT_EQ(k[3]->get<RectTransform>()->canvasRect(), (Rect{-150, 100 - 65, 40, 30}));
}

TEST_F(WidgetTest, RectSizeAndScreenPlacement) {
    Object& panel = image(*cv, "Panel", kBlue, {50, 50}, {100, 100});
    Object& child = image(panel, "Child", kWhite, {0, 0}, {10, 10});
    child.get<RectTransform>()->setScreenPosition({100, 200});
    EXPECT_EQ(child.get<RectTransform>()->screenPosition(), Vector2(100, 200));
    child.get<RectTransform>()->setSize({30, 20});
    // Resizing keeps the centre at (100, 200), so the lower left corner is half the new size away:
    // 100 - 15 and 200 - 10.
    EXPECT_EQ(child.get<RectTransform>()->screenRect(), (Rect{85, 190, 30, 20}));

    // Letterboxed into a wider output, the same canvas point lands in the centred viewport.
    HeadlessBackend wide(1080, 960);
    FrameDriver d(wide, scene);
    d.runFrame();
    // The output's centre is (540, 480), and the panel's offset of 50 is not scaled because the
    // height still matches the canvas.
    EXPECT_EQ(panel.get<RectTransform>()->screenRect().center(), Vector2(540 + 50, 480 + 50));
}

TEST_F(WidgetTest, TextInputTypingFocusAndEndOfEditing) {
    Object& field = image(*cv, "Name", kWhite, {0, 0}, {200, 40});
    Object& text = scene.create("Text", &field);
    auto& label = text.add<Label>();
    auto& input = field.add<TextInput>();
    input.textLabel = text.handle<Label>();
    input.characterLimit = 6;
    std::vector<std::string> ended;
    input.addEndEditHandler([&](const std::string& s) { ended.push_back(s); });

    // No field has the focus yet, so this text must be dropped and not held back for the next
    // field to be focused.
    backend.typeText("ignored");
    frame();
    EXPECT_EQ(input.text(), "");
    click(field);
    EXPECT_TRUE(input.isFocused());
    // The limit of 6 cuts the text to "Jessie", backspace leaves "Jessi", and return ends the
    // editing, all in order within one frame.
    backend.typeText("Jessie James");
    backend.key(SDLK_BACKSPACE);
    backend.key(SDLK_RETURN);
    frame();
    EXPECT_EQ(input.text(), "Jessi");
    EXPECT_EQ(label.text, "Jessi");
    EXPECT_EQ(ended, std::vector<std::string>{"Jessi"});

    // A click elsewhere ends editing; so does disabling the field.
    click(field);
    backend.mouseDown({5, 5});
    backend.mouseUp({5, 5});
    frame();
    click(field);
    input.enabled = false;
    frame();
    EXPECT_FALSE(input.isFocused());
    backend.typeText("x");
    frame();
    // One entry each for the return key, the click elsewhere and the disabling. The last "x"
    // reaches nobody.
    EXPECT_EQ(ended, (std::vector<std::string>{"Jessi", "Jessi", "Jessi"}));
    EXPECT_EQ(input.text(), "Jessi");
}

TEST_F(WidgetTest, NamedAnimationFadesTheWidgetFromItsStart) {
    Object& msg = scene.create("Global_Message_Text", cv);
    msg.add<RectTransform>(Vector2{400, 60});
    auto& label = msg.add<Label>();
    label.text = "Game saved";
    auto& anim = msg.add<WidgetAnimation>();
    // Each pair is a time in seconds and an alpha, with straight lines between them. The checks
    // count on frames of 0.1 second: ten frames reach 1.0 and five more reach 1.5, halfway down
    // the fade.
    anim.addState("GlobalTextFade", {{0.0f, 1.0f}, {1.0f, 1.0f}, {2.0f, 0.0f}});
    anim.play("GlobalTextFade", 0, 0.0f);
    frame(10);
    EXPECT_FLOAT_EQ(label.color.a, 1.0f);
    frame(5);
    EXPECT_NEAR(label.color.a, 0.5f, 1e-4f);
    anim.play("GlobalTextFade", 0, 0.0f);  // again from the start
    // Checked with no frame in between: play itself applies the first alpha, so the old half-faded
    // look is not drawn once more.
    EXPECT_FLOAT_EQ(label.color.a, 1.0f);
    // 2.5 seconds is past the last key at 2.0, so the final alpha holds and the animation stops.
    frame(25);
    EXPECT_FLOAT_EQ(label.color.a, 0.0f);
    EXPECT_FALSE(anim.isPlaying());

    Log::Capture log;
    anim.play("NoSuchState");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(WidgetTest, WidgetsWithoutARectangleGetTheDefaultOneWhileDrawingAndHitting) {
    std::vector<Object*> bare;
    for (int i = 0; i < 4; ++i) {
        Object& o = scene.create("Bare" + std::to_string(i), cv);
        o.add<Label>().text = "x";
        o.add<Image>().setColor(kRed);
        bare.push_back(&o);
    }
    // The click comes before any frame has run, while the objects still lack a rectangle, so hit
    // testing has to cope with that as well as drawing.
    backend.mouseDown({270, 480});
    backend.mouseUp({270, 480});
    frame(2);
    for (Object* o : bare) ASSERT_NE(o->get<RectTransform>(), nullptr);
    EXPECT_EQ(bare[0]->get<RectTransform>()->size(), Vector2(100, 100));
    // The four lie on top of each other, and the one created last is in front.
    EXPECT_EQ(driver.pointer().raycast({270, 480}), bare[3]);
}

TEST(TextWrap, BreaksAtSpacesToFitTheWidth) {
    auto font = Font::get("", 20);
    ASSERT_TRUE(font);
    // The width given is that of the widest expected line, or the one stated.
    struct Case {
        const char* text;
        const char* wrapped;
        float width;
    };
    const Case cases[] = {
        {"Howdy partner", "Howdy partner", 0},
        {"Howdy partner", "Howdy\npartner", 0},
        {"Howdy partner, welcome to town", "Howdy partner,\nwelcome to town", 0},
        {"Unbreakableword here", "Unbreakableword\nhere", 10},
        {"Line one\nLine two", "Line one\nLine two", 1000},
        {"", "", 10},
    };
    for (const Case& c : cases) {
        float width = c.width;
        if (width == 0) {
            std::string_view w = c.wrapped;
            // Measures each expected line. For the last one find returns npos, which min turns
            // into the text's end; at then becomes size + 1 and the loop stops. The resulting
            // width is an exact fit, so a line as wide as the limit must not be broken.
            for (std::size_t at = 0; at <= w.size();) {
                std::size_t nl = std::min(w.find('\n', at), w.size());
                width = std::max(width, static_cast<float>(font->lineWidth(w.substr(at, nl - at))));
                at = nl + 1;
            }
        }
        EXPECT_EQ(TextLayout::wrap(*font, c.text, width), c.wrapped) << c.text << " in " << width;
    }
}

TEST(Fonts, SameSizeIsSharedAndLongUnusedSizesAreLetGo) {
    auto early = Font::get("", 10);
    auto kept = Font::get("", 11);
    ASSERT_TRUE(early && kept);
    EXPECT_EQ(Font::get("", 10), early);
    for (int size = 12; size < 120; ++size) {
        Font::get("", size);
        // Asking for size 11 on each round keeps it recent while 108 other sizes go by. Size 10 is
        // not asked for again, and holding it in early does not keep it in the cache.
        Font::get("", 11);  // in use every time
    }
    EXPECT_EQ(Font::get("", 11), kept);
    EXPECT_NE(Font::get("", 10), early);
    EXPECT_EQ(Font::get("NoSuchFont", 10), nullptr);
}

TEST_F(WidgetTest, BestFitShrinksALineToItsRectangleAndCutsWhatStillDoesNot) {
    Object& o = scene.create("Name", cv);
    o.add<RectTransform>(Vector2(120, 30));
    auto& label = o.add<Label>();
    label.fontSize = 28;
    label.wrap = false;
    label.alignment = TextAnchor::MiddleLeft;
    const Rect r = o.get<RectTransform>()->canvasRect();

    label.text = "Lake";
    EXPECT_EQ(label.shownFontSize(), 28) << "a text that fits keeps its size";
    label.text = "Before The Sheriff";
    EXPECT_EQ(label.textRect().w, static_cast<float>(Font::get("", 28)->lineWidth(label.text))) << "without best fit it runs on";
    label.bestFit = true;
    label.minFontSize = 10;
    const int fitted = label.shownFontSize();
    // Size 28 ran past the 120 units, so the label must choose a smaller one; checking the next
    // size up proves that it did not shrink further than needed.
    EXPECT_LT(fitted, 28);
    EXPECT_LE(Font::get("", fitted)->lineWidth(label.text), 120);
    EXPECT_GT(Font::get("", fitted + 1)->lineWidth(label.text), 120) << "the largest size that fits";
    const Rect box = label.textRect();
    EXPECT_GE(box.x, r.x);
    EXPECT_LE(box.xMax(), r.xMax());

    // Sixty wide letters do not fit even at the minimum of 10, so the size stops there and the
    // text is cut.
    label.text = std::string(60, 'W');
    EXPECT_EQ(label.shownFontSize(), 10);
    // A rectangle equal to its own intersection with r lies wholly inside r.
    EXPECT_EQ(label.textRect(), label.textRect().intersect(r)) << "cut to the rectangle";
    EXPECT_EQ(label.textRect().w, r.w);
    frame();
}

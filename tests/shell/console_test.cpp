// The debug console: its one command, numbered coloured lines, and scrolling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "overworld/MapEngine.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/TextInput.h"
#include "platform/ValueBar.h"
#include "scene/BootedScene.h"
#include "shell/Area.h"
#include "shell/ConsoleClass.h"

namespace {

using platform::Color;

// The console answers an accepted command in cyan and a refused one in red.
const Color kCyan(0.0f, 1.0f, 1.0f, 1.0f);
const Color kRed(1.0f, 0.0f, 0.0f, 1.0f);

// Drives the console of a booted game through its own handlers, then reads back the stored output,
// the visible line objects and the map's event queue. Most tests need no frame step, because the
// handlers take effect at once; the camera and key tests do step the scene.
class ConsoleTest : public BootedScene {
protected:
    ConsoleClass& console() { return *GameEngine::Ptr_Console; }
    // Calls the end-of-edit handler directly, with no key press involved. The handler takes the
    // command from the field, so the text has to be set first.
    void Enter(const std::string& text) {
        auto* field = console().Obj_Input_Field->get<platform::TextInput>();
        field->setText(text);
        console().Input_Field_End_Edit();
    }
    // The texts of the line objects that are shown.
    std::vector<std::string> Shown() {
        // Hidden line objects are skipped, so the size of the result is the number of visible
        // lines, and front() is the top one.
        std::vector<std::string> out;
        for (auto* line : console().ConsoleLines()) {
            if (line->activeSelf()) out.push_back(line->get<platform::Label>()->text);
        }
        return out;
    }
    void LogLines(int n) {
        // The lines are logged with the same text; the number the console puts in front tells them
        // apart, as in "1 line" and "2 line".
        for (int i = 0; i < n; ++i) console().Log("line", Color::white());
    }
};

TEST_F(ConsoleTest, StartsWithTenLinesThreeShownAndTheInputOff) {
    EXPECT_EQ(console().ConsoleLines().size(), 10u);
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_FALSE(console().Obj_Input->activeSelf());
    for (auto* line : console().ConsoleLines()) EXPECT_EQ(line->parent(), console().Obj_Output);
}

TEST_F(ConsoleTest, MovemapLogsInCyanAndStartsTheCameraMove) {
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    // Empties the queue so that the count below is of this command's event alone.
    map.EventEngine.ClearEvents();
    Enter("movemap 12 17");
    ASSERT_EQ(console().Output().size(), 1u);
    EXPECT_EQ(console().Output()[0].text, "1 Command movemap: Move to x 12 y 17");
    EXPECT_EQ(console().Output()[0].color, kCyan);
    ASSERT_EQ(map.EventEngine.CountEvents(), 1);
    const auto& e = map.EventEngine.Events.front();
    EXPECT_EQ(e.type, MapEventEngineClass::TYPE_MOVEMAP);
    EXPECT_EQ(e.pos[1], DVec2(12.0, 17.0));
    EXPECT_EQ(e.floatvars, std::vector<float>{10.0f});
    EXPECT_EQ(console().Obj_Input_Field->get<platform::TextInput>()->text(), "");

    // The answer is written from the parsed numbers, not from the typed text: "+4" comes back as
    // 4. Line numbers carry on from the previous command.
    Enter("movemap -3 +4");
    EXPECT_EQ(console().Output()[1].text, "2 Command movemap: Move to x -3 y 4");
}

TEST_F(ConsoleTest, TheCameraGlidesToTheCellWhileTheMapRuns) {
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    // The queue runs only its head, so an event left in front would hold up the camera move.
    map.EventEngine.ClearEvents();
    menu().OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
    Enter("movemap 12 17");
    scene.step(kFrame);
    // After one frame the camera must be strictly between start and target, which rules out both
    // standing still and jumping there.
    EXPECT_GT(map.MapCameraPos.x, 0.0);
    EXPECT_LT(map.MapCameraPos.x, 12.0);
    // The limit of 600 frames keeps a move that never ends from hanging the test; the count check
    // below then fails instead.
    for (int i = 0; i < 600 && map.EventEngine.CountEvents() > 0; ++i) scene.step(kFrame);
    EXPECT_EQ(map.EventEngine.CountEvents(), 0);
    EXPECT_EQ(map.MapCameraPos, DVec2(12.0, 17.0));
}

TEST_F(ConsoleTest, BadCommandsAnswerInRedAndMoveNothing) {
    struct Row {
        const char* input;
        const char* answer;
    };
    // A doubled space is enough to spoil the coordinates, and 99999999999 is beyond a 32-bit int.
    // The command name is case-sensitive, and an unknown command is answered with the whole input.
    const Row rows[] = {
        {"movemap 12", "Command movemap: Invalid coords"},
        {"movemap 1 2 3", "Command movemap: Invalid coords"},
        {"movemap a b", "Command movemap: Invalid coords"},
        {"movemap  12 17", "Command movemap: Invalid coords"},
        {"movemap 99999999999 1", "Command movemap: Invalid coords"},
        {"MOVEMAP 1 2", "Unknown command: MOVEMAP 1 2"},
        {"teleport", "Unknown command: teleport"},
    };
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    map.EventEngine.ClearEvents();
    int n = 0;
    for (const Row& row : rows) {
        Enter(row.input);
        ++n;
        // Each bad command must add exactly one line. The check is fatal because back() needs a
        // non-empty list.
        ASSERT_EQ(console().Output().size(), static_cast<std::size_t>(n));
        EXPECT_EQ(console().Output().back().text, std::to_string(n) + " " + row.answer) << row.input;
        EXPECT_EQ(console().Output().back().color, kRed);
    }
    EXPECT_EQ(map.EventEngine.CountEvents(), 0);

    // Empty input is ignored without an answer, so the count stays at 7.
    Enter("");
    EXPECT_EQ(console().Output().size(), static_cast<std::size_t>(n));
}

TEST_F(ConsoleTest, NewLinesScrollOnlyOnceTheyOutnumberTheShownOnes) {
    LogLines(3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1 line", "2 line", "3 line"}));
    LogLines(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"2 line", "3 line", "4 line"}));
    // The index is the number of lines above the first one shown: with 4 lines and room for 3 it
    // is 1.
    EXPECT_EQ(console().SliderIndex(), 1);
}

TEST_F(ConsoleTest, ArrowsStepOneLineWithinTheRange) {
    LogLines(6);  // range 3, showing lines 4 to 6
    console().UpButton();
    // The view starts at the end, index 3, and one step up gives 2, so the top line is number 3.
    EXPECT_EQ(Shown().front(), "3 line");
    console().UpButton();
    console().UpButton();
    console().UpButton();  // held at the top
    EXPECT_EQ(console().SliderIndex(), 0);
    console().DownButton();
    EXPECT_EQ(console().SliderIndex(), 1);
    // The scrollbar holds index over range, here 1 of 3.
    EXPECT_FLOAT_EQ(console().Obj_Scrollbar->get<platform::Scrollbar>()->value(), 1.0f / 3.0f);
    LogLines(1);  // a view scrolled back moves one line per new line
    // The seventh line makes the range 4, yet the index goes from 1 to 2 and does not jump to the
    // end.
    EXPECT_EQ(console().SliderIndex(), 2);
}

// Reading an index back from the scrollbar must not lose a line to float rounding
// (13 / 22 * 22 falls just below 13).
TEST_F(ConsoleTest, EveryStepReadsBackAsTheSameIndex) {
    LogLines(25);  // range 22
    // Goes from the end, index 22, to the top, so that the loop below passes through each index
    // once.
    for (int i = 0; i < 22; ++i) console().UpButton();
    ASSERT_EQ(console().SliderIndex(), 0);
    for (int expected = 1; expected <= 22; ++expected) {
        console().DownButton();
        // Fatal, because one lost line would shift every later step as well.
        ASSERT_EQ(console().SliderIndex(), expected);
        EXPECT_EQ(Shown().front(), std::to_string(expected + 1) + " line");
    }
}

TEST_F(ConsoleTest, DraggingTheScrollbarPicksTheLine) {
    LogLines(13);  // range 10
    auto* bar = console().Obj_Scrollbar->get<platform::Scrollbar>();
    bar->setValue(0.5f);
    // Half of the range of 10 is index 5. Setting the value moves the view at once, without a
    // frame.
    EXPECT_EQ(console().SliderIndex(), 5);
    bar->setValue(0.0f);
    EXPECT_EQ(Shown().front(), "1 line");
}

TEST_F(ConsoleTest, TheConsoleKeyTogglesItOnTheMap) {
    menu().OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
    // Leaves no queued event that could keep the map busy while the key is read.
    GameEngine::Ptr_MapEngine->EventEngine.ClearEvents();
    auto& in = platform::Input::shared();
    const auto tab = platform::Input::keyFromName("tab");
    // The same key first opens the console and then closes it.
    for (bool expected : {true, false}) {
        in.beginFrame();
        in.keyDown(tab);
        scene.step(kFrame);
        // The key is released before the next round, so that its keyDown counts as a new press.
        in.keyUp(tab);
        in.endFrame();
        EXPECT_EQ(menu().Console_Is_Enabled, expected);
        EXPECT_EQ(menu().Window_Console->activeSelf(), expected);
        EXPECT_EQ(menu().Window_Console_Input->activeSelf(), expected);
    }
}

TEST(AreaTest, CentreAndContainment) {
    const Area a(2, 2, 5, 9);
    // The centre is rounded down: (2 + 5) / 2 = 3.5 gives 3 and (2 + 9) / 2 = 5.5 gives 5. Both
    // corners belong to the area, so x 5 is inside and x 6 is not.
    EXPECT_EQ(a.centerx, 3);
    EXPECT_EQ(a.centery, 5);
    EXPECT_TRUE(a.IsInArea(5, 9));
    EXPECT_TRUE(a.IsInArea(2, 2));
    EXPECT_FALSE(a.IsInArea(6, 9));
    EXPECT_FALSE(a.IsInArea(2, 1));
}

}  // namespace

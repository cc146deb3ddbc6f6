// The save slots as the player sees them: the window's messages show in a band that no slot
// covers, and a damaged slot file lists its name on one line that stays inside its slot.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "overworld/MapEngine.h"
#include "platform/Label.h"
#include "shell/HeadlessGame.h"
#include "shell/LayoutCheck.h"
#include "shell/MenuClass.h"
#include "windows/PlayedState.h"
#include "windows/SaveWindowClass.h"
#include "windows/ScratchFolder.h"

namespace {

// Compared with an empty string, the joined text makes a failing check print all the faults at
// once.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// The global message's plate against every slot of the window: apart, not over one.
void ExpectMessageClearOfTheSlots(platform::Object& saves, const std::string& text) {
    // The message belongs to the game engine and not to the save window, so the window's own
    // layout check does not compare the two.
    platform::Object& message = *GameEngine::Ptr_GameEngine->Global_Message_Text;
    ASSERT_TRUE(message.activeInHierarchy());
    // Makes sure the plate measured is that of the expected message. A failed ASSERT leaves only
    // this helper; the calling test goes on.
    ASSERT_EQ(message.get<platform::Label>()->text, text);
    const platform::Rect plate = message.get<platform::RectTransform>()->canvasRect();
    std::vector<layout::Shown> texts, buttons;
    layout::Collect(saves, texts, buttons);
    for (const auto& b : buttons) EXPECT_GT(layout::Gap(plate, b.box), 0.0f) << text << " covers " << b.object->name();
    for (const auto& t : texts) EXPECT_GT(layout::Gap(plate, t.box), 0.0f) << text << " covers " << layout::Name(*t.object);
}

TEST(SaveSlotsLayout, TheWindowsMessagesCoverNoSlot) {
    ScratchFolder folder;
    HeadlessGame game;
    game.Frames(2);
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    GameEngine::Ptr_MapEngine->SaveData = played::Make();
    auto& saves = *menu.Window_Saves->get<SaveWindowClass>();

    saves.Load(true, [] {});
    game.Frames(1);
    ASSERT_TRUE(game.Press("Btn_Slot3", menu.Window_Saves));
    // Accepts the name the keyboard proposes, and that starts the save.
    ASSERT_TRUE(game.Press("OK_Btn", menu.Window_Keyboard));
    game.Frames(2);
    EXPECT_TRUE(game.Save("save_slots_saved.png"));
    ExpectMessageClearOfTheSlots(*menu.Window_Saves, "SAVE SUCCESSFUL.");
    EXPECT_EQ(Joined(layout::Faults(*menu.Window_Saves)), "");

    // Now in load mode: slot 4 was never written in this fresh folder, so picking it brings up the
    // refusal.
    saves.Load(false, [] {});
    game.Frames(1);
    ASSERT_TRUE(game.Press("Btn_Slot4", menu.Window_Saves));
    ExpectMessageClearOfTheSlots(*menu.Window_Saves, "LOAD FAILED!");
}

TEST(SaveSlotsLayout, ADamagedSlotIsListedFromItsBytesOnOneLineInsideItsSlot) {
    ScratchFolder folder;
    std::filesystem::create_directories("Saves");
    // The standard fixes the numbers mt19937 gives for a seed, so the noise is the same 300 bytes
    // on every platform.
    std::mt19937 bytes(36);
    std::vector<std::uint8_t> noise(300);
    for (auto& b : noise) b = static_cast<std::uint8_t>(bytes());
    ScratchFolder::Write(SaveWindowClass::GetFileName(0), noise);
    // Short of a header: a line break and a bell among the name's letters.
    ScratchFolder::Write(SaveWindowClass::GetFileName(1), {100, 0, 0, 0, 'A', 'b', '\n', 'c', 'd', 0x07});

    HeadlessGame game;
    game.Frames(2);
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    ASSERT_TRUE(game.Press("Btn_LoadGame"));
    ASSERT_TRUE(menu.Window_Saves->activeInHierarchy());
    game.Frames(1);
    EXPECT_TRUE(game.Save("save_slots_damaged.png"));

    auto& saves = *menu.Window_Saves->get<SaveWindowClass>();
    const auto name = [&saves](int slot) { return saves.Ptr_Names[static_cast<std::size_t>(slot)]->get<platform::Label>()->text; };
    const std::string noisy = name(0);
    EXPECT_GE(noisy.size(), 10u) << "listed from the bytes there";
    // Read as unsigned char, because bytes of 0x80 and above in UTF-8 text would be negative as
    // signed char and fail the comparison.
    for (unsigned char c : noisy) EXPECT_GE(c, 0x20) << "no control character is listed";
    // The line break and the bell each become U+FFFD, the bytes EF BF BD. The literal is split
    // before "cd" because c and d are hex digits and would be taken into the escape.
    EXPECT_EQ(name(1), "Ab\xEF\xBF\xBD" "cd\xEF\xBF\xBD");
    EXPECT_EQ(Joined(layout::Faults(*menu.Window_Saves)), "");
}

}  // namespace

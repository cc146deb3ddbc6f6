// The settings window and its file: defaults, the controls and what they apply, the keys, and a
// file that is damaged, foreign or fails to write.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "combat/CombatEngine.h"
#include "overworld/MapEngine.h"
#include "platform/App.h"
#include "platform/Button.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/ValueBar.h"
#include "platform/nrbf/Nrbf.h"
#include "scene/BootedScene.h"
#include "shell/MainMenuWindow.h"
#include "shell/MusicClass.h"
#include "windows/ScratchFolder.h"
#include "windows/PartyWindow.h"
#include "windows/SettingsWindow.h"
#include "windows/YesNoWindow.h"

namespace {

using Settings = SettingsWindow::GameSettingsClass;

// Drives the settings window in a booted scene and checks a setting in three places: the window's
// controls and record, the engine objects it acts on (music, pad, frame rate, FPS counter) and the
// file Settings.cfg. A test first puts a file in the scratch folder or leaves it absent, then
// opens the window from the map, the main menu or the battle. Opening reads the file again, the
// buttons and sliders change the record in memory, and closing writes it. Quitting to the main
// menu skips that write, so memory and file can differ until the next opening.
class SettingsTest : public BootedScene {
protected:
    SettingsWindow& window() { return *menu().Window_Settings->get<SettingsWindow>(); }
    // Opened as the map opens it (every button), or as the main menu does.
    void OpenFromMap() {
        // Restarted on each opening, so a test that opens the window several times counts only the
        // closes of the latest one.
        closes = 0;
        menu().OpenWindow(MenuClass::MenuType::WINDOW_SETTINGS, true);
        window().Load([this] { ++closes; }, true, true, true, true);
    }
    // Goes through the main menu's own handler, so the close counter is not involved: closing
    // returns to the main menu instead.
    void OpenFromMainMenu() { menu().Window_MainMenu->get<MainMenuWindow>()->Settings(); }
    platform::Scrollbar& Bar(platform::Object* o) { return *o->get<platform::Scrollbar>(); }
    std::string Text(platform::Object* o) { return o->get<platform::Label>()->text; }
    std::string ButtonText(platform::Object* o) { return o->findChild("Text")->get<platform::Label>()->text; }
    // Puts the record on disk without passing through the window, so a test can store values the
    // controls could not produce. The window sees them only at its next load.
    static void WriteSettings(const Settings& s) {
        ScratchFolder::Write("Settings.cfg", platform::nrbf::write(s));
    }
    // Reads the file independently of the window's memory. An unreadable file marks the test as
    // failed but still returns default values, so the remaining checks run without touching an
    // empty result.
    static Settings ReadSettings() {
        auto r = platform::nrbf::read<Settings>(ScratchFolder::Bytes("Settings.cfg"));
        EXPECT_TRUE(r.ok()) << r.error;
        return r.ok() ? *r.value : Settings{};
    }
    platform::Vector3 PadPosition() { return GameEngine::Ptr_MapEngine->Obj_Controller->worldPosition(); }

    ScratchFolder folder;  // made before the scene boots and reads the file
    int closes = 0;
};

TEST_F(SettingsTest, FirstStartWithoutAFileUsesTheDefaults) {
    // The log already holds these lines because booting the scene loads the settings. A missing
    // file counts as a load error and leaves the defaults in force.
    EXPECT_TRUE(log.contains("LoadSettings() Error: "));
    EXPECT_TRUE(log.contains("LoadSettings()Settings.cfg"));
    EXPECT_FLOAT_EQ(root->Music->volume, 0.1f);
    // The default pad position 0.5 lies in the middle: the stored range 0 to 1 maps to x from -4
    // to 4, while y stays at -8.
    EXPECT_FLOAT_EQ(PadPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(PadPosition().y, -8.0f);
    EXPECT_FALSE(root->Ptr_FPS->activeSelf());
    // A rate of -1 is the uncapped state, the one the second press of FPSCap() returns to.
    EXPECT_EQ(platform::App::targetFrameRate(), -1);

    OpenFromMainMenu();
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_SETTINGS);
    // The labels show the 0 to 1 values as whole percentages, so 0.1 reads 10 and 0.5 reads 50.
    EXPECT_EQ(Text(window().Ptr_MusicText), "10");
    EXPECT_EQ(Text(window().Ptr_SoundText), "50");
    EXPECT_EQ(Text(window().Ptr_ControllerText), "50");
    // The first four belong to a running game and stay hidden when the main menu opens the window.
    // The 60 button is hidden for another reason: it shares its role with the 30 button, and only
    // one of the two is visible at a time.
    for (auto* hidden : {window().Ptr_SaveBtn, window().Ptr_LoadBtn, window().Ptr_QuitBtn, window().Ptr_Difficulty,
                         window().Ptr_FPS60Btn})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    EXPECT_TRUE(window().Ptr_FPS30Btn->activeSelf());
    EXPECT_EQ(ButtonText(window().Ptr_CharDebugMode), "CHAR DEBUG OFF");
    EXPECT_FALSE(platform::Files::exists("Settings.cfg")) << "only closing writes the file";

    window().Close();
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_MAIN_MENU);
    EXPECT_TRUE(platform::Files::exists("Settings.cfg"));
    EXPECT_TRUE(log.contains("SaveSettings() Settings.cfg"));
}

TEST_F(SettingsTest, OpeningShowsTheStoredValuesAndTheDifficultyFromTheMap) {
    Settings s;
    s.musicvolume = 0.37f;
    s.soundvolume = 0.0f;
    s.controllerpos = 1.0f;
    // Written after the scene has booted with defaults, so the values below can only come from the
    // load that opening performs.
    WriteSettings(s);
    OpenFromMap();
    EXPECT_FLOAT_EQ(Bar(window().Ptr_MusicSlider).value(), 0.37f);
    EXPECT_EQ(Text(window().Ptr_MusicText), "37");
    EXPECT_EQ(Text(window().Ptr_SoundText), "0");
    EXPECT_EQ(Text(window().Ptr_ControllerText), "100");
    // The upper end of the pad range: a stored 1.0 puts the pad at x = 4.
    EXPECT_FLOAT_EQ(PadPosition().x, 4.0f);
    for (auto* shown : {window().Ptr_SaveBtn, window().Ptr_LoadBtn, window().Ptr_QuitBtn, window().Ptr_Difficulty})
        EXPECT_TRUE(shown->activeSelf()) << shown->name();
    EXPECT_EQ(Text(window().Ptr_Difficulty), "DIFFICULTY: NORMAL");
}

TEST_F(SettingsTest, StepAndResetButtonsMoveTheScrollbarWhoseHandlerAppliesOnce) {
    OpenFromMap();
    int fired = 0;
    // Counts change notifications beside the window's own handler. A button should move the
    // scrollbar and leave the applying to that handler, so a real change must notify exactly once
    // and an unchanged value not at all.
    Bar(window().Ptr_MusicSlider).addChangeHandler([&](float) { ++fired; });
    struct Row {
        float start;
        // A plain function pointer, so the lambdas in the rows can capture nothing and receive the
        // window as their argument.
        void (*press)(SettingsWindow&);
        float value;
        int fires;
        const char* label;
    };
    // One press moves the value by 0.01: 0.1 becomes 0.11 and the label 11. At 1.0 going up and at
    // 0.0 going down the value stays at its limit, and a reset from 0.1 lands on the value already
    // set; in those three rows nothing is fired.
    for (const Row& row : {
             Row{0.1f, [](SettingsWindow& w) { w.MusicSliderButton(true); }, 0.11f, 1, "11"},
             Row{0.5f, [](SettingsWindow& w) { w.MusicSliderButton(false); }, 0.49f, 1, "49"},
             Row{1.0f, [](SettingsWindow& w) { w.MusicSliderButton(true); }, 1.0f, 0, "100"},
             Row{0.0f, [](SettingsWindow& w) { w.MusicSliderButton(false); }, 0.0f, 0, "0"},
             Row{0.8f, [](SettingsWindow& w) { w.MusicResetVolume(); }, 0.1f, 1, "10"},
             Row{0.1f, [](SettingsWindow& w) { w.MusicResetVolume(); }, 0.1f, 0, "10"},
         }) {
        Bar(window().Ptr_MusicSlider).setValue(row.start);
        // Setting the start value can notify as well, so the counter is cleared after it and
        // before the press.
        fired = 0;
        row.press(window());
        // Compared with a tolerance because 0.01 has no exact float form and the sum may differ in
        // its last digits.
        EXPECT_NEAR(window().Settings.musicvolume, row.value, 1e-6f) << row.start;
        EXPECT_NEAR(root->Music->volume, row.value, 1e-6f) << row.start;
        EXPECT_EQ(fired, row.fires) << row.start;
        EXPECT_EQ(Text(window().Ptr_MusicText), row.label) << row.start;
    }
    // No file was written in this test, so the sound volume starts from its default 0.5 and one
    // step down gives 0.49.
    window().SoundSliderButton(false);
    EXPECT_NEAR(window().Settings.soundvolume, 0.49f, 1e-6f);
    EXPECT_EQ(Text(window().Ptr_SoundText), "49");
    window().SoundResetVolume();
    EXPECT_EQ(Text(window().Ptr_SoundText), "50");
}

TEST_F(SettingsTest, ThePadSliderMovesThePadAcrossTheScreen) {
    OpenFromMap();
    // The lower end of the range: 0 puts the pad at x = -4, and the reset below brings it back to
    // 0.5, which is x = 0.
    Bar(window().Ptr_ControllerSlider).setValue(0.0f);
    EXPECT_FLOAT_EQ(PadPosition().x, -4.0f);
    EXPECT_FLOAT_EQ(PadPosition().y, -8.0f);
    EXPECT_EQ(Text(window().Ptr_ControllerText), "0");
    window().ControllerResetPos();
    EXPECT_FLOAT_EQ(PadPosition().x, 0.0f);
    EXPECT_EQ(Text(window().Ptr_ControllerText), "50");
}

TEST_F(SettingsTest, FrameRateButtons) {
    OpenFromMap();
    window().FPSCap();
    EXPECT_EQ(platform::App::targetFrameRate(), 60);
    // The label names what the next press will do, not the present state: while the rate is capped
    // at 60 it offers to remove the cap.
    EXPECT_EQ(Text(window().Ptr_FPSCap->child(0)), "NO FPS CAP");
    window().FPSCap();
    EXPECT_EQ(platform::App::targetFrameRate(), -1);
    EXPECT_EQ(Text(window().Ptr_FPSCap->child(0)), "CAP FPS");

    // 30 and 60 set the rate but not the record.
    window().FPS30Button();
    EXPECT_EQ(platform::App::targetFrameRate(), 30);
    // Pressing one of the two rate buttons hides it and shows the other, so the visible button is
    // the rate one can switch to.
    EXPECT_FALSE(window().Ptr_FPS30Btn->activeSelf());
    EXPECT_TRUE(window().Ptr_FPS60Btn->activeSelf());
    EXPECT_TRUE(log.contains("30"));
    window().FPS60Button();
    EXPECT_EQ(platform::App::targetFrameRate(), 60);
    EXPECT_TRUE(window().Ptr_FPS30Btn->activeSelf());
    // Leaves the rate at 30 when the window closes, so the file is written while the running rate
    // and the stored FPSCap disagree.
    window().FPS30Button();
    window().Close();
    EXPECT_FALSE(ReadSettings().FPSCap);
    OpenFromMap();
    EXPECT_TRUE(window().Ptr_FPS30Btn->activeSelf()) << "every opening shows the 30 button again";
    EXPECT_FALSE(window().Ptr_FPS60Btn->activeSelf());
}

TEST_F(SettingsTest, TheFPSCounterAndItsMessageOnlyWhileTheWindowIsInFront) {
    OpenFromMap();
    auto& message = *root->Global_Message_Text->get<platform::Label>();
    window().ShowFPSBtn();
    EXPECT_TRUE(root->Ptr_FPS->activeSelf());
    EXPECT_EQ(message.text, "SHOW FPS ON!");
    EXPECT_EQ(window().Ptr_FPSBtn->get<platform::Image>()->color, platform::Color(1.0f, 1.0f, 1.0f, 1.0f));

    // Emptied so that the check after the second press can tell whether a new message was written.
    message.text = "";
    MenuClass::SetWindowEnabled(*menu().Window_Settings, true, false);  // a box in front
    // The switch itself still works behind a box: the counter goes off and the button turns from
    // white to grey. Only the message is held back.
    window().ShowFPSBtn();
    EXPECT_FALSE(root->Ptr_FPS->activeSelf());
    EXPECT_EQ(message.text, "");
    EXPECT_EQ(window().Ptr_FPSBtn->get<platform::Image>()->color, platform::Color32(150, 150, 150, 255).toColor());
}

TEST_F(SettingsTest, TheDebugSwitchLabelsItselfAndReachesTheClassSelect) {
    OpenFromMap();
    window().CharDebugBtn();
    EXPECT_TRUE(window().Settings.chardebugmode);
    EXPECT_EQ(ButtonText(window().Ptr_CharDebugMode), "CHAR DEBUG ON");
    window().Close();
    // Read back from disk, which shows that closing stores the switch and does not just keep it in
    // memory.
    EXPECT_TRUE(ReadSettings().chardebugmode);
}

TEST_F(SettingsTest, QuittingAsksAndLeavesTheFileUnwritten) {
    // Gives the file a known music volume of 0.1, so the 0.9 set below exists only in memory.
    WriteSettings(Settings{});
    OpenFromMap();
    Bar(window().Ptr_MusicSlider).setValue(0.9f);
    PressKey(SDLK_q);
    auto& box = *menu().Window_YesNo->get<YesNoWindow>();
    EXPECT_TRUE(menu().Window_YesNo->activeSelf());
    EXPECT_EQ(Text(box.Ptr_Text), "QUIT TO MAIN MENU?");
    // The exit button is disabled while the question is open, and answering No has to enable it
    // again, or the window could not be left by that button.
    EXPECT_FALSE(window().Ptr_ExitBtn->get<platform::Button>()->enabled);

    box.No();
    EXPECT_TRUE(window().Ptr_ExitBtn->get<platform::Button>()->enabled);
    EXPECT_FALSE(menu().Window_YesNo->activeSelf());

    window().QuitToMainMenu();
    box.Yes();
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_MAIN_MENU);
    EXPECT_EQ(root->Music->GetMusicPlaying(), SettingsWindow::QUIT_TRACK);
    // Quitting does not run the callback given to Load, so whoever opened the window is not told
    // of a close.
    EXPECT_EQ(closes, 0);
    EXPECT_FLOAT_EQ(window().Settings.musicvolume, 0.9f) << "kept in memory";
    EXPECT_FLOAT_EQ(ReadSettings().musicvolume, 0.1f) << "not in the file";
    // Opening again loads the file, and the unsaved 0.9 gives way to the stored 0.1.
    OpenFromMainMenu();
    EXPECT_FLOAT_EQ(window().Settings.musicvolume, 0.1f);
}

TEST_F(SettingsTest, KeysActOnlyWhereTheirButtonsAre) {
    OpenFromMainMenu();
    // Opened from the main menu, the quit, save and load buttons are hidden, and their keys must
    // do nothing either. Space still closes the window.
    for (SDL_Keycode k : {SDLK_q, SDLK_s, SDLK_l}) PressKey(k);
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_SETTINGS);
    EXPECT_FALSE(menu().Window_YesNo->activeSelf());
    PressKey(SDLK_SPACE);
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_MAIN_MENU);

    OpenFromMap();
    PressKey(SDLK_s);
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_SAVE);
    EXPECT_TRUE(menu().Window_Saves->activeSelf());
    OpenFromMap();
    PressKey(SDLK_ESCAPE);
    // The count began again at the second opening, so this one close belongs to Escape and not to
    // the earlier S.
    EXPECT_EQ(closes, 1);
}

TEST_F(SettingsTest, TheMapOpensItWithEveryButtonAndGetsTheMapBack) {
    // The map has to be the current menu before the settings open, since closing is expected to
    // lead back to it.
    menu().OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
    menu().Window_Party->get<PartyWindow>()->is_Open = true;
    GameEngine::Ptr_MapEngine->EventEngine.ClearEvents();
    GameEngine::Ptr_MapEngine->OpenSettingsWindow();
    // Stops the test if the map did not open the window, as the button checks below would
    // otherwise describe a closed one.
    ASSERT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_SETTINGS);
    for (auto* shown : {window().Ptr_SaveBtn, window().Ptr_LoadBtn, window().Ptr_QuitBtn, window().Ptr_Difficulty})
        EXPECT_TRUE(shown->activeSelf()) << shown->name();
    window().Close();
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_MAP);
}

TEST_F(SettingsTest, TheBattleOpensItWithQuitButNoSavingAndGetsItsTurnBack) {
    CombatEngine& combat = *GameEngine::Ptr_CombatEngine;
    // Entering this phase is what opens the window in battle; the test never calls Load itself.
    combat.SetPhase(CombatEngine::PHASE_SETTINGS, -1);
    ASSERT_TRUE(menu().Window_Settings->activeSelf());
    for (auto* hidden : {window().Ptr_SaveBtn, window().Ptr_LoadBtn}) EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    for (auto* shown : {window().Ptr_QuitBtn, window().Ptr_Difficulty}) EXPECT_TRUE(shown->activeSelf()) << shown->name();
    // S and L follow their hidden buttons and are ignored, though Q's button is present here.
    PressKey(SDLK_s);
    PressKey(SDLK_l);
    EXPECT_FALSE(menu().Window_Saves->activeSelf());
    PressKey(SDLK_ESCAPE);
    EXPECT_FALSE(menu().Window_Settings->activeSelf());
    // Closing hands control back to the battle by moving it to the phase before a unit's turn. It
    // also writes the file, as it does from the map.
    EXPECT_EQ(combat.Status.Phase, CombatEngine::PHASE_BEFOREUNITTURN);
    EXPECT_TRUE(platform::Files::exists("Settings.cfg"));
}

TEST_F(SettingsTest, ValuesFromTheFileAreClamped) {
    Settings s;
    s.musicvolume = 7.0f;
    s.soundvolume = -1.0f;
    // NaN compares false with every number, so plain limit checks would let it through. It has to
    // be caught separately and ends at the default 0.5, not at either end of the range.
    s.controllerpos = std::numeric_limits<float>::quiet_NaN();
    s.speed = std::numeric_limits<float>::infinity();
    WriteSettings(s);
    // Called directly because only the loaded record matters here. 7.0 comes down to 1.0, -1.0
    // goes up to 0.0, and the infinite speed ends as 0.3.
    window().LoadSettings();
    EXPECT_EQ(window().Settings.musicvolume, 1.0f);
    EXPECT_EQ(window().Settings.soundvolume, 0.0f);
    EXPECT_EQ(window().Settings.controllerpos, 0.5f);
    EXPECT_EQ(window().Settings.speed, 0.3f);
}

TEST_F(SettingsTest, AnUnreadableFileGivesDefaultsAndIsKeptBesideBeforeTheNextWrite) {
    Settings odd;
    // Differs from the default 0.1, so if a cut or lengthened copy of this record were accepted,
    // the volume would read 0.7 and give it away.
    odd.musicvolume = 0.7f;
    const auto good = platform::nrbf::write(odd);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<std::uint8_t> trailing = good;
    trailing.push_back(0);
    std::vector<std::uint8_t> foreign = {'[', 'v', 'i', 'd', 'e', 'o', ']', '\n', 'w', '=', '8', '0', '0'};
    // One byte over the limit, the smallest size that must be refused.
    std::vector<std::uint8_t> huge(SettingsWindow::MAX_FILE_BYTES + 1, 'x');
    for (const Case& c : {Case{"cut short", cut}, Case{"bytes after the record", trailing}, Case{"another program's", foreign},
                          Case{"empty", {}}, Case{"too large", huge}}) {
        // Removes the copy left by the previous case, so the one compared below was made in this
        // round.
        std::filesystem::remove("Settings.cfg.bad");
        ScratchFolder::Write("Settings.cfg", c.bytes);
        OpenFromMap();
        EXPECT_FLOAT_EQ(window().Settings.musicvolume, 0.1f) << c.what;
        EXPECT_TRUE(log.contains("LoadSettings() Error: ")) << c.what;
        // Closing first sets the unreadable bytes aside under the .bad name, unchanged, and then
        // writes a valid file with the defaults in their place.
        window().Close();
        EXPECT_EQ(ScratchFolder::Bytes("Settings.cfg.bad"), c.bytes) << c.what;
        EXPECT_TRUE(log.contains("Settings.cfg as Settings.cfg.bad")) << c.what;
        EXPECT_FLOAT_EQ(ReadSettings().musicvolume, 0.1f) << c.what;
    }
    // A readable file is written over without a copy.
    std::filesystem::remove("Settings.cfg.bad");
    // The last round of the loop left a valid Settings.cfg, so this opening reads it without error
    // and closing has nothing to set aside.
    OpenFromMap();
    window().Close();
    EXPECT_FALSE(platform::Files::exists("Settings.cfg.bad"));
}

TEST_F(SettingsTest, AFailedWriteLeavesTheOldFileAsItWas) {
    Settings s;
    s.soundvolume = 0.25f;
    WriteSettings(s);
    const auto before = ScratchFolder::Bytes("Settings.cfg");
    // Fails each stage of writing in turn. The new content goes to a temporary file that is
    // renamed at the end, so the old file must survive a failure at every stage.
    for (auto step : {platform::Files::Step::Open, platform::Files::Step::Write, platform::Files::Step::Sync,
                      platform::Files::Step::Rename}) {
        OpenFromMap();
        // Makes memory differ from the stored 0.25, so a write that got through would change the
        // bytes. The next round loads 0.25 again and repeats the change.
        Bar(window().Ptr_SoundSlider).setValue(0.75f);
        // Declared after the opening so the load runs normally. The failure lasts to the end of
        // this round and so covers the write made by Close().
        platform::Files::ScopedFailure fail(step);
        window().Close();
        EXPECT_EQ(ScratchFolder::Bytes("Settings.cfg"), before) << static_cast<int>(step);
        EXPECT_TRUE(log.contains("SaveSettings() Error: ")) << static_cast<int>(step);
        EXPECT_FALSE(platform::Files::exists("Settings.cfg.tmp"));
    }
}

TEST_F(SettingsTest, AWriteKilledBeforeItsRenameLeavesNothingBehind) {
    Settings s;
    s.soundvolume = 0.25f;
    WriteSettings(s);
    const auto whole = ScratchFolder::Bytes("Settings.cfg");
    // Imitates a write that stopped partway: the temporary file holds only the first nine bytes,
    // while the real file is still complete.
    ScratchFolder::Write("Settings.cfg.tmp", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 9));
    OpenFromMap();
    // Opening deletes the leftover and never takes values from it; they come from the complete
    // file.
    EXPECT_FALSE(platform::Files::exists("Settings.cfg.tmp"));
    EXPECT_TRUE(log.contains("LoadSettings() removed the unfinished Settings.cfg.tmp"));
    EXPECT_FLOAT_EQ(window().Settings.soundvolume, 0.25f);
    EXPECT_EQ(ScratchFolder::Bytes("Settings.cfg"), whole);
}

TEST_F(SettingsTest, OtherDevicesKeepTheFileInTheDataFolder) {
    EXPECT_EQ(SettingsWindow::GetFileName(), "Settings.cfg");
    // Away from the desktop the relative name is replaced by a path in the data folder, and
    // reading and writing must both follow it.
    platform::App::setDesktopForTests(false);
    EXPECT_EQ(SettingsWindow::GetFileName(), platform::Files::dataFolder() + "/Settings.cfg");
    platform::Files::createDirectory(platform::Files::dataFolder());
    OpenFromMap();
    window().Close();
    EXPECT_TRUE(platform::Files::exists(platform::Files::dataFolder() + "/Settings.cfg"));
    EXPECT_FALSE(platform::Files::exists("Settings.cfg"));
}

}  // namespace

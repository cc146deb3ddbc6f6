// The save slots: the header byte by byte, the slot list, saving and loading a played game
// through the window, every failure with its message and sound, and damaged or foreign files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "interop/GamePrint.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/nrbf/Nrbf.h"
#include "scene/BootedScene.h"
#include "windows/KeyboardWindow.h"
#include "windows/PlayedState.h"
#include "windows/SaveFile.h"
#include "windows/SaveWindowClass.h"
#include "windows/ScratchFolder.h"
#include "windows/SettingsWindow.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The whole state as text, so two states can be compared by content even when they are different
// objects.
std::string Printed(const SaveDataClass& s) {
    std::ostringstream o;
    gameprint::print(s, o);
    return o.str();
}

// The header is 74 bytes long: 4 for the version, 20 for the name and 50 for the time.
Bytes Header(std::int32_t version, const std::string& name, const std::string& time) {
    SaveHeader h;
    h.version = version;
    h.name = name;
    h.time = time;
    return h.Bytes();
}

// Tests reach the save window through the booted scene's menu and work with real files. Slots
// count from 0 here, while file names and proposed names count from 1.
class SaveWindowTest : public BootedScene {
protected:
    SaveWindowClass& window() { return *menu().Window_Saves->get<SaveWindowClass>(); }
    KeyboardWindow& keyboard() { return *menu().Window_Keyboard->get<KeyboardWindow>(); }
    MapEngine& map() { return *GameEngine::Ptr_MapEngine; }
    // The count starts again at each opening, so closes tells how often this opening's callback
    // ran.
    void Open(bool save) {
        closes = 0;
        window().Load(save, [this] { ++closes; });
    }
    std::string Name(int slot) { return window().Ptr_Names[static_cast<std::size_t>(slot)]->get<platform::Label>()->text; }
    std::string Time(int slot) { return window().Ptr_Times[static_cast<std::size_t>(slot)]->get<platform::Label>()->text; }
    std::string Message() { return root->Global_Message_Text->get<platform::Label>()->text; }
    int MessageSize() { return root->Global_Message_Text->get<platform::Label>()->fontSize; }
    // Counts the error sounds since the record began, so a test takes the number before an action
    // and expects it to grow by one.
    int Refusals() {
        const auto& calls = platform::Audio::shared().calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "play Sound/Error"));
    }
    // Saves the played state in slot as the player does: pick, type nothing, confirm.
    void SaveThroughWindow(int slot, const std::string& name) {
        Open(true);
        window().ClickSlot(slot);
        // ClickSlot has already given the keyboard its done and cancel functions. Loading it again
        // with the same two changes only the text, so the save still runs through the window's own
        // path.
        keyboard().Load(SaveWindowClass::NAME_LETTERS, name, keyboard().Ptr_DoneFunc, keyboard().Ptr_CancelFunc);
        // Close is the confirming way out and runs the save; Cancel would leave the slot
        // unwritten.
        keyboard().Close();
    }
    // Makes the folder itself, because a test may place files before any save has created it.
    void WriteSlot(int slot, const Bytes& bytes) {
        platform::Files::createDirectory("Saves");
        ScratchFolder::Write(SaveWindowClass::GetFileName(slot), bytes);
    }

    // A new fixture object is built for each test, so each one starts with a folder of its own and
    // no slots from another.
    ScratchFolder folder;
    int closes = 0;
};

TEST(SaveHeaderTest, TheHeaderByteByByteAndTheStreamBehindIt) {
    // The name has 21 letters, one more than its field holds. The time has 22, which leaves 28 of
    // its 50 bytes zero.
    const Bytes h = Header(100, "Dusty Gulch Wanderers", "12/31/2026 11:59:59 PM");
    ASSERT_EQ(h.size(), 74u);
    // The version is stored with its lowest byte first.
    EXPECT_EQ(Bytes(h.begin(), h.begin() + 4), (Bytes{100, 0, 0, 0}));
    EXPECT_EQ(std::string(h.begin() + 4, h.begin() + 24), "Dusty Gulch Wanderer") << "cut after 20 bytes";
    EXPECT_EQ(std::string(h.begin() + 24, h.begin() + 46), "12/31/2026 11:59:59 PM");
    EXPECT_TRUE(std::all_of(h.begin() + 46, h.end(), [](std::uint8_t b) { return b == 0; }));
    // A negative version fills the top byte too: -2 is stored as FE FF FF FF.
    EXPECT_EQ(Header(-2, "", "")[3], 0xFF);

    SaveDataClass state;
    state.PlayerParty->UniqueID = 1;
    // The header is read back from bytes first, so the letter that was cut off is gone for good
    // and the file's header equals one made from the 20-letter name.
    const Bytes file = SaveFile::Write(SaveHeader::Read(h), state);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 74), Header(100, "Dusty Gulch Wanderer", "12/31/2026 11:59:59 PM"));
    // The state's stream starts right behind the header, at byte 74.
    auto r = platform::nrbf::read<SaveDataClass>(file, 74);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.end, file.size()) << "the state ends the file";
}

TEST(SaveHeaderTest, TheSaveTimeComesFromOneMoment) {
    const char* tz = std::getenv("TZ");
    // Copied before setenv, which may make the text behind the getenv pointer invalid. Afterwards
    // tz serves only to tell whether the variable was set.
    const std::string old = tz ? tz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The two moments are one second apart and cross midnight, so date, hour and AM/PM must all
    // change together. Midnight reads 12 and not 00.
    EXPECT_EQ(SaveHeader::TimeText(1798761599), "12/31/2026 11:59:59 PM");
    EXPECT_EQ(SaveHeader::TimeText(1798761600), "01/01/2027 12:00:00 AM");
    // Puts back the old value, or removes the variable if there was none, so later tests see the
    // zone they started with.
    if (tz) ::setenv("TZ", old.c_str(), 1); else ::unsetenv("TZ");
    ::tzset();
}

TEST(SaveHeaderTest, ListingDropsZeroBytesAndReadsWhatIsThere) {
    struct Row {
        const char* what;
        Bytes bytes;
        std::int32_t version;
        std::string name;
        std::string time;
    };
    Bytes gaps = Header(100, "", "");
    // Offsets 4, 9 and 23 lie in the name and 30 and 73 in the time. They include the first and
    // last byte of the name and the last of the time, so a field read one byte short loses a
    // letter.
    for (auto [at, c] : {std::pair{4, 'J'}, {9, 'o'}, {23, 'e'}, {30, '1'}, {73, '2'}}) gaps[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(c);
    Bytes split = Header(100, "", "");
    const std::string cut = "Pe\xC3\xB1" "a";  // a letter of two bytes, then its first byte alone
    // The five bytes of the cut name fill offsets 4 to 8, and the lone lead byte follows at 9. The
    // whole two-byte letter must survive, and only the lone byte becomes U+FFFD.
    std::copy(cut.begin(), cut.end(), split.begin() + 4);
    split[9] = 0xC3;
    const Bytes shortFile = {100, 0, 0, 0, 'A', 'b'};
    // Missing bytes count as zero: the two-byte file {7, 1} gives version 7 + 1 * 256 = 263, with
    // empty name and time.
    for (const Row& row : {
             Row{"zero bytes inside the fields", gaps, 100, "Joe", "12"},
             Row{"bytes that are not UTF-8", split, 100, "Pe\xC3\xB1" "a\xEF\xBF\xBD", ""},
             Row{"a file of six bytes", shortFile, 100, "Ab", ""},
             Row{"a file of two bytes", {7, 1}, 263, "", ""},
             Row{"an empty file", {}, 0, "", ""},
         }) {
        const SaveHeader h = SaveHeader::Read(row.bytes);
        EXPECT_EQ(h.version, row.version) << row.what;
        EXPECT_EQ(h.name, row.name) << row.what;
        EXPECT_EQ(h.time, row.time) << row.what;
    }
}

TEST_F(SaveWindowTest, TheSlotListShowsEveryKindOfSlot) {
    WriteSlot(0, SaveFile::Write(SaveHeader::Read(Header(100, "Tavern Run", "01/02/2026 03:04:05 PM")), *played::Make()));
    // Seven bytes are enough to list a slot: the version 99 and the three letters of the name.
    WriteSlot(2, {99, 0, 0, 0, 'O', 'l', 'd'});
    std::filesystem::create_directories(SaveWindowClass::GetFileName(3));  // there, but no file to read
    Open(false);
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_SAVE);
    EXPECT_EQ(Name(0), "Tavern Run");
    EXPECT_EQ(Time(0), "01/02/2026 03:04:05 PM");
    EXPECT_EQ(Name(1), "-EMPTY-");
    EXPECT_EQ(Name(2), "Old");
    EXPECT_EQ(Name(3), "-UNREADABLE-");
    // A missing slot and an unreadable one both give version 0. Version 99 still counts as a save
    // here, since the version is judged only when the slot is picked.
    EXPECT_EQ(window().Versions, (std::vector<int>{100, 0, 99, 0, 0}));
    EXPECT_EQ(window().hassave, (std::vector<char>{1, 0, 1, 0, 0}));
    EXPECT_TRUE(log.contains("filename Saves/ZKSave2.sav doesn't exist"));
    EXPECT_TRUE(log.contains("Versions[2] = 99"));
    EXPECT_TRUE(log.contains("ZKSave4.sav"));
    EXPECT_TRUE(std::filesystem::is_directory(SaveWindowClass::GetFileName(3))) << "left alone";
}

TEST_F(SaveWindowTest, SlotPathsOnTheDesktopAndElsewhere) {
    EXPECT_EQ(SaveWindowClass::GetFileName(0), "Saves/ZKSave1.sav");
    EXPECT_EQ(SaveWindowClass::GetFileName(4), "Saves/ZKSave5.sav");
    // Asking for a path creates nothing; the folder is made by the first save.
    EXPECT_FALSE(platform::Files::exists("Saves"));
    Open(true);
    ASSERT_TRUE(window().SaveGame(1)) << window().ErrorMessage;
    EXPECT_TRUE(platform::Files::isDirectory("Saves"));
    EXPECT_TRUE(platform::Files::exists("Saves/ZKSave2.sav"));
    EXPECT_TRUE(log.contains("SaveGame Saves/ZKSave2.sav"));

    platform::App::setDesktopForTests(false);
    // Off the desktop the files lie directly in the data folder, without the Saves folder between.
    EXPECT_EQ(SaveWindowClass::GetFileName(2), platform::Files::dataFolder() + "/ZKSave3.sav");
}

TEST_F(SaveWindowTest, APlayedGameComesBackWholeWithItsSharingKept) {
    map().SaveData = played::Make();
    // The party bar refreshes the members' stats when the map opens after the load.
    for (auto& m : map().SaveData->PlayerParty->members) m->RefreshStats();
    // Taken after the refresh above; taken before it, the text could differ from the loaded game
    // though nothing was lost.
    const std::string before = Printed(*map().SaveData);
    SaveThroughWindow(1, "Lake Camp");
    EXPECT_EQ(Message(), "SAVE SUCCESSFUL.");
    EXPECT_EQ(Name(1), "Lake Camp");
    EXPECT_FALSE(Time(1).empty());
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_SAVE);
    EXPECT_TRUE(window().Exit_Btn->get<platform::Button>()->enabled) << "the slot window is in front again";

    map().SaveData = std::make_shared<SaveDataClass>();  // play on: another state
    Open(false);
    window().ClickSlot(1);
    ASSERT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_MAP) << Message();
    const SaveDataClass& loaded = *map().SaveData;
    // The running state was replaced by an empty one before the load, so this text can only match
    // if it came from the file.
    EXPECT_EQ(Printed(loaded), before);
    const MapClass& lake = loaded.Maps[4];
    ASSERT_EQ(lake.GetUnitGroups().size(), 3u);
    // Compares the pointers and not the contents: a load that made two equal copies of the party
    // would fail here.
    EXPECT_EQ(lake.GetUnitGroups()[0], loaded.PlayerParty) << "the party on the map is the player's party";
    EXPECT_EQ(closes, 0) << "a load does not close the window through its callback";
    EXPECT_TRUE(log.contains("LoadGame Saves/ZKSave2.sav"));
    ASSERT_FALSE(map().EventEngine.Events.empty());
    // A load queues the opening of the black box as the first map event, with a time of 0.5.
    EXPECT_EQ(map().EventEngine.Events.front().type, MapEventEngineClass::TYPE_BLACKBOXOPEN);
    EXPECT_FLOAT_EQ(map().EventEngine.Events.front().time, 0.5f);
}

TEST_F(SaveWindowTest, ThePartyStandsWhereItWasSavedOnAMapOfAnyHeight) {
    // The position 4.5, 2.5 lies inside even the lowest of these maps.
    for (int height : {6, 12, 31}) {
        map().SaveData = played::Make(height);
        map().SaveData->PlayerParty->mappos = DVec2(4.5, 2.5);
        SaveThroughWindow(0, "Here");
        // Another height is running when the load starts, for example 9 against the saved 6. A
        // position worked out from the running map instead of the loaded one would come out wrong.
        map().SaveData = played::Make(height + 3);
        Open(false);
        window().ClickSlot(0);
        ASSERT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_MAP) << Message();
        EXPECT_EQ(map().SaveData->currentmap, 4);
        EXPECT_DOUBLE_EQ(map().SaveData->PlayerParty->mappos.x, 4.5) << height;
        EXPECT_DOUBLE_EQ(map().SaveData->PlayerParty->mappos.y, 2.5) << height;
    }
}

TEST_F(SaveWindowTest, SaveModeNamesTheSlotOnTheKeyboard) {
    Open(true);
    window().ClickSlot(2);
    EXPECT_EQ(Name(2), "Save 3");
    EXPECT_TRUE(menu().Window_Keyboard->activeSelf());
    // 19 letters of one byte each stay under the header's 20-byte name field, so such a name is
    // saved uncut.
    EXPECT_EQ(keyboard().maxletters, 19);
    EXPECT_EQ(keyboard().Text(), "Save 3");
    EXPECT_FALSE(window().Exit_Btn->get<platform::Button>()->enabled);
    // Cancelling gives the front back to the slot window and writes no file.
    keyboard().Cancel();
    EXPECT_TRUE(window().Exit_Btn->get<platform::Button>()->enabled);
    EXPECT_EQ(Name(2), "Save 3") << "the proposed name stays until the list is read again";
    EXPECT_FALSE(platform::Files::exists("Saves/ZKSave3.sav"));

    SaveThroughWindow(2, "First");
    Open(true);
    window().ClickSlot(2);
    EXPECT_EQ(keyboard().Text(), "First") << "a saved slot proposes its name";
    // Takes off the last letter, so "First" is saved as "Firs" and the list shows it when next
    // opened.
    keyboard().Delete();
    keyboard().Close();
    Open(false);
    EXPECT_EQ(Name(2), "Firs");
}

TEST_F(SaveWindowTest, EveryFailureShowsItsMessageAndLeavesTheGameAsItWas) {
    map().SaveData = played::Make();
    // Holds the very object that is running, so the rows below can check that a refused load did
    // not swap it, and the text afterwards that it was not changed.
    const auto running = map().SaveData;
    const std::string before = Printed(*running);
    // The state behind this header is sound, so the version is the only reason to refuse the slot.
    WriteSlot(1, SaveFile::Write(SaveHeader::Read(Header(99, "Old", "")), *running));
    WriteSlot(2, SaveFile::Write(SaveHeader::Read(Header(100, "Gone", "")), *running));
    Open(false);
    // The list still marks the slot as saved, so the click gets past the check for an empty slot
    // and fails at reading the file.
    std::filesystem::remove(SaveWindowClass::GetFileName(2));  // removed behind the window's back
    struct Row {
        int slot;
        std::string message;
        int size;
        const char* log;
    };
    // The bare message shows at size 15, and one with a reason behind it at 20. The null log entry
    // means that no log line is checked for the empty slot.
    for (const Row& row : {
             Row{0, "LOAD FAILED!", 15, nullptr},
             Row{1, "LOAD FAILED! Incompatable Save File Versions: v99 VS v100", 20,
                 "LoadGame() Error: Incompatable Save File Versions: v99 VS v100"},
             Row{2, "LOAD FAILED! cannot read Saves/ZKSave3.sav", 20, "LoadGame() Error: cannot read Saves/ZKSave3.sav"},
         }) {
        const int refusals = Refusals();
        window().ClickSlot(row.slot);
        EXPECT_EQ(Message(), row.message);
        EXPECT_EQ(MessageSize(), row.size) << row.slot;
        EXPECT_EQ(Refusals(), refusals + 1) << row.slot;
        if (row.log) {
            EXPECT_TRUE(log.contains(row.log)) << row.log;
        }
        EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_SAVE);
        EXPECT_TRUE(window().Exit_Btn->get<platform::Button>()->enabled) << "the slot window is in front";
        EXPECT_EQ(map().SaveData, running);
    }
    EXPECT_EQ(Printed(*running), before);

    // Saving fails at each step of the replace: the slot's old file stays byte for byte.
    const Bytes old = ScratchFolder::Bytes(SaveWindowClass::GetFileName(1));
    // A save opens a temporary file, writes it, syncs it and renames it over the slot. A failure
    // at any of these steps must leave the old file in place.
    for (auto step : {platform::Files::Step::Open, platform::Files::Step::Write, platform::Files::Step::Sync,
                      platform::Files::Step::Rename}) {
        Open(true);
        const int refusals = Refusals();
        {
            // Lives only for this block, so the checks below read files normally and the next
            // round starts without a failure set.
            platform::Files::ScopedFailure fail(step);
            window().ClickSlot(1);
            // The same steps as SaveThroughWindow, written out because the window must be opened
            // before the failure is set.
            keyboard().Load(SaveWindowClass::NAME_LETTERS, "New Name", keyboard().Ptr_DoneFunc, keyboard().Ptr_CancelFunc);
            keyboard().Close();
        }
        // A search that may match only at position 0 tests how the text begins.
        EXPECT_EQ(Message().rfind("SAVE FAILED!", 0), 0u) << Message();
        EXPECT_EQ(Message(), "SAVE FAILED!" + window().ErrorMessage);
        EXPECT_FALSE(window().ErrorMessage.empty());
        EXPECT_EQ(MessageSize(), 20);
        EXPECT_EQ(Refusals(), refusals + 1);
        EXPECT_TRUE(log.contains("SaveGame() Error: " + window().ErrorMessage));
        EXPECT_EQ(ScratchFolder::Bytes(SaveWindowClass::GetFileName(1)), old) << static_cast<int>(step);
        EXPECT_EQ(Name(1), "New Name") << "the list is not read again";
        EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_SAVE);
    }
}

TEST_F(SaveWindowTest, ASaveKilledBeforeItsRenameLeavesNothingBehind) {
    map().SaveData = played::Make();
    const Bytes kept = SaveFile::Write(SaveHeader::Read(Header(100, "Kept", "")), *map().SaveData);
    const Bytes cut(kept.begin(), kept.begin() + static_cast<long>(kept.size() / 2));
    // The temporary name belongs to the slot's own path, for example Saves/ZKSave2.sav.tmp for
    // index 1.
    auto leftover = [](int slot) { return platform::Files::temporaryPath(SaveWindowClass::GetFileName(slot)); };
    WriteSlot(1, kept);
    ScratchFolder::Write(leftover(1), cut);  // killed while saving over slot 2
    ScratchFolder::Write(leftover(2), cut);  // killed while saving to the empty slot 3
    std::filesystem::create_directories(leftover(4));  // no save made this: left alone

    // Opening the list clears the leftovers away, whether or not the slot itself holds a save.
    Open(false);
    EXPECT_FALSE(platform::Files::exists(leftover(1)));
    EXPECT_FALSE(platform::Files::exists(leftover(2)));
    EXPECT_TRUE(log.contains("LoadSaveNames() removed the unfinished Saves/ZKSave2.sav.tmp"));
    EXPECT_TRUE(platform::Files::isDirectory(leftover(4)));
    EXPECT_EQ(Name(1), "Kept");
    EXPECT_EQ(Name(2), "-EMPTY-");
    EXPECT_EQ(window().hassave, (std::vector<char>{0, 1, 0, 0, 0}));
    EXPECT_EQ(ScratchFolder::Bytes(SaveWindowClass::GetFileName(1)), kept);
    // The save under the removed leftover must still load, not just be listed.
    window().ClickSlot(1);
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_MAP) << Message();

    // Written next: the new save takes the leftover's place, also when it fails.
    Open(true);
    // Put there after the list was read, so it is SaveGame and not the listing that has to deal
    // with it.
    ScratchFolder::Write(leftover(0), cut);
    ASSERT_TRUE(window().SaveGame(0)) << window().ErrorMessage;
    EXPECT_FALSE(platform::Files::exists(leftover(0)));
    std::string error;
    EXPECT_TRUE(SaveFile::Read(ScratchFolder::Bytes(SaveWindowClass::GetFileName(0)), error)) << error;
    ScratchFolder::Write(leftover(1), cut);
    {
        // With the write failing, the save must still remove its temporary file and keep the
        // slot's earlier bytes.
        platform::Files::ScopedFailure fail(platform::Files::Step::Write);
        EXPECT_FALSE(window().SaveGame(1));
    }
    EXPECT_FALSE(platform::Files::exists(leftover(1)));
    EXPECT_EQ(ScratchFolder::Bytes(SaveWindowClass::GetFileName(1)), kept);
}

TEST_F(SaveWindowTest, NoRoomForTheSaveFolderSaysWhy) {
    map().SaveData = played::Make();
    // A plain file of that name makes creating the folder fail on any system.
    ScratchFolder::Write("Saves", {1});  // a file where the folder goes
    const std::string start = "cannot make the folder Saves: ";
    Open(true);
    EXPECT_FALSE(window().SaveGame(0));
    EXPECT_EQ(window().ErrorMessage.rfind(start, 0), 0u) << window().ErrorMessage;
    EXPECT_GT(window().ErrorMessage.size(), start.size()) << "the system's reason follows";
    EXPECT_TRUE(log.contains("SaveGame() Error: " + window().ErrorMessage));
}

TEST_F(SaveWindowTest, DamagedAndForeignFilesAreRefused) {
    auto good = played::Make();
    const Bytes whole = SaveFile::Write(SaveHeader::Read(Header(100, "Slot", "")), *good);
    const Bytes head = Header(100, "Slot", "");
    // Puts a valid header of version 100 in front of the stream, so the refusal must come from
    // what follows the header.
    auto withHeader = [&](Bytes stream) {
        Bytes b = head;
        b.insert(b.end(), stream.begin(), stream.end());
        return b;
    };
    // Changes a fresh state and writes it in full. The file parses without error, so only the
    // checks on the loaded state can refuse it.
    auto state = [&](auto change) {
        auto s = played::Make();
        change(*s);
        return SaveFile::Write(SaveHeader::Read(head), *s);
    };
    Bytes trailing = whole;
    trailing.push_back(11);
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"cut short", Bytes(whole.begin(), whole.begin() + static_cast<long>(whole.size() * 2 / 3))},
        {"cut inside the header", Bytes(head.begin(), head.begin() + 40)},
        {"bytes after the state", trailing},
        {"a settings stream in a slot", withHeader(platform::nrbf::write(SettingsWindow::GameSettingsClass{}))},
        {"another root class", withHeader(platform::nrbf::write(*good->PlayerParty))},
        {"another program's file", withHeader(Bytes{'P', 'K', 3, 4, 20, 0, 0, 0, 8, 0})},
        {"no map open", state([](SaveDataClass& s) { s.currentmap = 0; })},
        {"a current map past the maps", state([](SaveDataClass& s) { s.currentmap = 200; })},
        {"a current map never loaded", state([](SaveDataClass& s) { s.currentmap = 3; })},
        {"no player party", state([](SaveDataClass& s) { s.PlayerParty.reset(); })},
    };
    map().SaveData = played::Make();
    const auto running = map().SaveData;
    for (const Case& c : cases) {
        // Each case is written before the list is read, so the slot is listed from the bytes under
        // test.
        WriteSlot(0, c.bytes);
        Open(false);
        window().ClickSlot(0);
        EXPECT_EQ(Message().rfind("LOAD FAILED! ", 0), 0u) << c.what << ": " << Message();
        // The message must say more than its fixed start: every refusal here carries a reason.
        EXPECT_GT(Message().size(), std::string("LOAD FAILED! ").size()) << c.what;
        EXPECT_EQ(map().SaveData, running) << c.what;
        EXPECT_EQ(ScratchFolder::Bytes(SaveWindowClass::GetFileName(0)), c.bytes) << c.what << ": the file is kept";
    }
    // A file far larger than any saved game is listed from its header and not read whole.
    WriteSlot(0, head);
    // One byte over the limit is the smallest size refused. The header at the front stays as it
    // was, so the slot still lists its name.
    std::filesystem::resize_file(SaveWindowClass::GetFileName(0), SaveFile::MAX_BYTES + 1);
    Open(false);
    EXPECT_EQ(Name(0), "Slot");
    window().ClickSlot(0);
    EXPECT_EQ(Message(), "LOAD FAILED! Saves/ZKSave1.sav is too large to be a saved game");
    EXPECT_EQ(map().SaveData, running);

    // A map with damaged data loads made harmless.
    WriteSlot(0, state([](SaveDataClass& s) { s.Maps[4].infolayer.push_back(nullptr); }));
    Open(false);
    window().ClickSlot(0);
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_MAP) << Message();
}

TEST_F(SaveWindowTest, TheVersionIsJudgedAsItWasListed) {
    map().SaveData = played::Make();
    WriteSlot(0, SaveFile::Write(SaveHeader::Read(Header(100, "A", "")), *map().SaveData));
    Open(false);
    // The file changes after the list was read. The click judges the version kept in the list,
    // 100, and the state behind the new header loads.
    WriteSlot(0, SaveFile::Write(SaveHeader::Read(Header(99, "A", "")), *map().SaveData));
    window().ClickSlot(0);
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_MAP) << "listed as version 100";

    WriteSlot(1, SaveFile::Write(SaveHeader::Read(Header(7, "B", "")), *map().SaveData));
    Open(false);
    // The other way round: the file now holds version 100, but the listed 7 still decides and the
    // load is refused.
    WriteSlot(1, SaveFile::Write(SaveHeader::Read(Header(100, "B", "")), *map().SaveData));
    window().ClickSlot(1);
    EXPECT_EQ(Message(), "LOAD FAILED! Incompatable Save File Versions: v7 VS v100");
}

TEST_F(SaveWindowTest, KeysPickSlotsAndCloseWhileTheWindowIsInFront) {
    map().SaveData = played::Make();
    SaveThroughWindow(3, "Four");
    Open(false);
    // Both the keypad and the digit row pick slots, and key 1 stands for index 0.
    PressKey(SDLK_KP_1);  // an empty slot: refused
    EXPECT_EQ(Message(), "LOAD FAILED!");
    PressKey(SDLK_4);
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_MAP);

    Open(false);
    // button holds the last slot picked, so an index outside the five slots must leave it alone
    // and make no error sound.
    const int picked = window().button;
    const int refusals = Refusals();
    window().ClickSlot(5);  // past the slots: nothing
    window().ClickSlot(-1);
    EXPECT_EQ(window().button, picked);
    EXPECT_EQ(Refusals(), refusals);
    // The window stays up but no longer takes input, as when another window lies over it, so
    // Escape must not reach it.
    MenuClass::SetWindowEnabled(*menu().Window_Saves, true, false);
    PressKey(SDLK_ESCAPE);
    EXPECT_EQ(closes, 0) << "not in front";
    MenuClass::SetWindowEnabled(*menu().Window_Saves, true, true);
    // Space closes the window as well, and the callback runs once.
    PressKey(SDLK_SPACE);
    EXPECT_EQ(closes, 1);
}

TEST_F(SaveWindowTest, TheSettingsOpenTheSlotsAndGetThemBack) {
    auto& settings = *menu().Window_Settings->get<SettingsWindow>();
    menu().OpenWindow(MenuClass::MenuType::WINDOW_SETTINGS, true);
    settings.Load([] {}, true, true, true, true);
    // The settings open the slots in save mode with a callback of their own. Closing runs it and
    // brings the settings back, so the fixture's closes counter plays no part here.
    settings.SaveGame();
    EXPECT_TRUE(window().save);
    window().Close();
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_SETTINGS) << "closing goes back to the settings";
}

}  // namespace

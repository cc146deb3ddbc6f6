/*
 * Holds the player's settings in one record, keeps that record in a file and puts its values into
 * effect. Opening the window reads the file and sets the controls from it; from then on a control
 * changes the record in memory and applies it at once, and closing the window writes the record
 * back. The sliders work through their scrollbars: buttons and resets move the bar, and its change
 * handler updates record, label and effect. A flag remembers a file that could not be read, so
 * that the next write first puts a copy of it aside. Saving, loading and quitting hand over to
 * other windows, with callbacks that lead back here.
 */
#include "windows/SettingsWindow.h"

#include <cmath>

#include "model/UsefulFunctions.h"
#include "overworld/MapEngine.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ValueBar.h"
#include "platform/nrbf/Nrbf.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "shell/MusicClass.h"
#include "shell/SoundClass.h"
#include "windows/SaveWindowClass.h"
#include "windows/WindowHelpers.h"
#include "windows/YesNoWindow.h"

namespace {

using windows::ButtonReady;
using windows::SetLabel;

void Click() { windows::PlaySound(windows::SOUND_CLICK); }

platform::Scrollbar* Bar(platform::Object* o) { return o ? o->get<platform::Scrollbar>() : nullptr; }

void Show(platform::Object* o, bool on) {
    if (o) o->setActive(on);
}

// Value x 100, cut toward zero; the small lift keeps 0.11 from showing as 10.
std::string Percent(float v) { return std::to_string(static_cast<int>(std::trunc(v * 100.0f + 1e-3f))); }

// NaN has to be caught first: fmax returns its other operand for NaN, so the value would come out
// as lo instead of the fallback. Infinities need no case of their own, as they end at lo or hi.
float Within(float v, float lo, float hi, float fallback) {
    if (std::isnan(v)) return fallback;
    return std::fmin(std::fmax(v, lo), hi);
}

// Sets a scrollbar's value; the scrollbar runs its change handler when the value changes.
void SetBar(platform::Object* o, float v) {
    if (auto* bar = Bar(o)) bar->setValue(v);
}

GameEngine& Root() { return *GameEngine::Ptr_GameEngine; }

}  // namespace

void SettingsWindow::GameSettingsClass::Clamp() {
    musicvolume = Within(musicvolume, 0.0f, 1.0f, default_musicvolume);
    soundvolume = Within(soundvolume, 0.0f, 1.0f, default_soundvolume);
    controllerpos = Within(controllerpos, 0.0f, 1.0f, default_controllerpos);
    // No range is kept for speed: a finite value stays as it is, and an infinity or NaN becomes
    // the default.
    if (!std::isfinite(speed)) speed = default_speed;
}

std::string SettingsWindow::GetFileName() {
    if (platform::App::isDesktop()) return FILE_NAME;
    return UsefulFunctions::GetWriteDirectory() + "/" + FILE_NAME;
}

std::optional<SettingsWindow::GameSettingsClass> SettingsWindow::ReadSettings(std::span<const std::uint8_t> bytes,
                                                                             std::string& error) {
    auto r = platform::nrbf::read<GameSettingsClass>(bytes);
    if (!r.ok()) {
        error = r.error;
        return std::nullopt;
    }
    // The record may decode well and still be followed by other data; such a file is refused as a
    // whole, and LoadSettings then marks it unreadable.
    if (r.end != bytes.size()) {
        error = "bytes after the settings record";
        return std::nullopt;
    }
    // Clamped before the copy is handed out, so a caller never sees the raw values of the file.
    r.value->Clamp();
    error.clear();
    return *r.value;
}

// Ends with either the file's record or plain defaults in Settings, never a mix. A missing file
// and an unreadable one both give defaults, but only the second sets unreadableFile_, which
// SaveSettings looks at.
void SettingsWindow::LoadSettings() {
    const std::string path = GetFileName();
    std::string error;
    // A write killed before its rename left this; the settings file itself is whole either way.
    if (platform::Files::removeLeftoverTemporary(path))
        platform::Log::line("LoadSettings() removed the unfinished " + platform::Files::temporaryPath(path));
    if (!platform::Files::exists(path)) {
        error = "file not found: " + path;
        // With no file there is nothing to keep aside before the next write.
        unreadableFile_ = false;
    } else if (auto bytes = platform::Files::readFile(path, MAX_FILE_BYTES + 1); !bytes || bytes->size() > MAX_FILE_BYTES) {
        // The read asks for one byte more than allowed, so an oversized file is told apart here
        // from one that cannot be read at all.
        error = bytes ? path + " is too large to be a settings file" : "cannot read " + path;
        unreadableFile_ = true;
    } else if (auto read = ReadSettings(*bytes, error)) {
        Settings = *read;
        unreadableFile_ = false;
    } else {
        unreadableFile_ = true;
    }
    if (!error.empty()) {
        // A first start has no file yet: that is no fault to show on the terminal.
        const std::string text = "LoadSettings() Error: " + error;
        if (unreadableFile_) platform::Log::warning(text);
        else platform::Log::line(text);
        // Also drops values held from an earlier load, so a failed read does not leave old
        // settings in force.
        Settings = GameSettingsClass{};
    }
    platform::Log::line("LoadSettings()" + path);
}

void SettingsWindow::SaveSettings() {
    const std::string path = GetFileName();
    bool write = true;
    // A file we could not read may be another program's: keep it before writing over it.
    if (unreadableFile_ && platform::Files::exists(path)) {
        const std::string bad = path + ".bad";
        const platform::FileResult kept = platform::Files::copyFile(path, bad);
        if (kept) {
            platform::Log::warning("SaveSettings() kept the unreadable " + path + " as " + bad);
        } else {
            platform::Log::error("SaveSettings() Error: cannot keep " + path + " as " + bad + ": " + kept.error);
            // Without the copy the file is left untouched. The flag stays set, so the next save
            // tries to keep it again.
            write = false;
        }
    }
    if (write) {
        const platform::FileResult r = platform::Files::atomicReplace(path, platform::nrbf::write(Settings));
        // Cleared only after the new file is in place: from then on the path holds our own record.
        // After a failed write the old file is still there and still needs keeping.
        if (r) unreadableFile_ = false;
        else platform::Log::error("SaveSettings() Error: " + r.error);
    }
    platform::Log::line("SaveSettings() " + path);
}

void SettingsWindow::Load(Ptr_CloseFunc Ptr_C, bool saveenabled, bool loadenabled, bool canquittomainmenu,
                          bool showdifficulty) {
    // Comes before the controls are set, since they take their values from Settings. Changes in
    // memory that were not saved are replaced by what the file holds.
    LoadSettings();
    Show(Ptr_SaveBtn, saveenabled);
    Show(Ptr_LoadBtn, loadenabled);
    Show(Ptr_QuitBtn, canquittomainmenu);
    // A scrollbar already at the stored value fires nothing, so the labels are written here.
    SetBar(Ptr_MusicSlider, Settings.musicvolume);
    // A bar that changes runs its handler, which stores the bar's value in Settings and applies
    // it, so opening the window can also set the volumes and move the pad.
    SetBar(Ptr_SoundSlider, Settings.soundvolume);
    SetBar(Ptr_ControllerSlider, Settings.controllerpos);
    SetLabel(Ptr_MusicText, Percent(Settings.musicvolume));
    SetLabel(Ptr_SoundText, Percent(Settings.soundvolume));
    SetLabel(Ptr_ControllerText, Percent(Settings.controllerpos));
    Ptr_Close = std::move(Ptr_C);
    // The 30 and 60 choice is not in the record, so the pair goes back to its starting look, with
    // the 30 button showing.
    Show(Ptr_FPS30Btn, true);
    Show(Ptr_FPS60Btn, false);
    Show(Ptr_CharDebugMode, true);
    UpdateCharDebugBtn();
    SetLabel(Ptr_Difficulty, "DIFFICULTY: NORMAL");
    Show(Ptr_Difficulty, showdifficulty);
}

// Applies the record without going through the sliders, so it does not depend on the window's
// content having been set up by Load.
void SettingsWindow::LoadAndRefreshSettings() {
    LoadSettings();
    Show(Ptr_FPS60Btn, false);
    Show(Ptr_FPS30Btn, true);
    UpdateFPSCap();
    UpdateShowFPS();
    Root().Sound->SetVolume(Settings.soundvolume);
    Root().Music->SetVolume(Settings.musicvolume);
    UpdateControllerPos();
}

void SettingsWindow::Close() {
    if (!ButtonReady(Ptr_ExitBtn)) return;
    // The controls change only memory; this is where their changes reach the file. It stands
    // before the callback, which may lead to code that reads the file again.
    SaveSettings();
    Click();
    // A copy, because the callback may lead to a new Load that assigns Ptr_Close while the
    // function is still running.
    Ptr_CloseFunc close = Ptr_Close;
    if (close) close();
}

void SettingsWindow::QuitToMainMenu() {
    if (!ButtonReady(Ptr_QuitBtn)) return;
    Click();
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    // The window is disabled behind the question, so its keys do not act while the answer is
    // awaited. QuitNo enables it again.
    MenuClass::SetWindowEnabled(object(), true, false);
    menu.Window_YesNo->get<YesNoWindow>()->Load("QUIT TO MAIN MENU?", [this] { QuitYes(); }, [this] { QuitNo(); });
}

void SettingsWindow::QuitYes() {
    Root().Music->Play(QUIT_TRACK, false);
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAIN_MENU, true);
}

// Enables this window and closes the question, leaving the settings as they were when it was
// asked.
void SettingsWindow::QuitNo() {
    MenuClass::SetWindowEnabled(object(), true, true);
    MenuClass::SetWindowEnabled(*GameEngine::Ptr_MenuControl->Window_YesNo, false, false);
}

void SettingsWindow::SaveGame() {
    if (!ButtonReady(Ptr_SaveBtn)) return;
    Click();
    // The slot window takes over, and its close callback leads back through CloseSaveWindow.
    GameEngine::Ptr_MenuControl->Window_Saves->get<SaveWindowClass>()->Load(true, [this] { CloseSaveWindow(); });
}

void SettingsWindow::LoadGame() {
    if (!ButtonReady(Ptr_LoadBtn)) return;
    Click();
    GameEngine::Ptr_MenuControl->Window_Saves->get<SaveWindowClass>()->Load(false, [this] { CloseSaveWindow(); });
}

void SettingsWindow::CloseSaveWindow() {
    // Only shows the window again. Load is not repeated, so Ptr_Close and the settings changed in
    // memory survive the visit to the slots.
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_SETTINGS, true);
}

void SettingsWindow::MusicSlider() {
    // The bar is the source here and Settings follows it. Without a bar the stored value stays,
    // and the label and volume are still brought in line with it.
    if (auto* bar = Bar(Ptr_MusicSlider)) Settings.musicvolume = bar->value();
    SetLabel(Ptr_MusicText, Percent(Settings.musicvolume));
    Root().Music->SetVolume(Settings.musicvolume);
}

void SettingsWindow::SoundSlider() {
    if (auto* bar = Bar(Ptr_SoundSlider)) Settings.soundvolume = bar->value();
    SetLabel(Ptr_SoundText, Percent(Settings.soundvolume));
    Root().Sound->SetVolume(Settings.soundvolume);
}

void SettingsWindow::ControllerSlider() {
    if (auto* bar = Bar(Ptr_ControllerSlider)) Settings.controllerpos = bar->value();
    SetLabel(Ptr_ControllerText, Percent(Settings.controllerpos));
    // The pad moves along while the bar is dragged, so the player sees the new place at once.
    UpdateControllerPos();
}

void SettingsWindow::MusicSliderButton(bool up) {
    Click();
    // Moves only the bar, by one percent point; the change handler takes care of Settings, label
    // and volume. Writing Settings here too would give the value two sources.
    if (auto* bar = Bar(Ptr_MusicSlider)) bar->setValue(bar->value() + (up ? 0.01f : -0.01f));
}

void SettingsWindow::SoundSliderButton(bool up) {
    Click();
    if (auto* bar = Bar(Ptr_SoundSlider)) bar->setValue(bar->value() + (up ? 0.01f : -0.01f));
}

void SettingsWindow::MusicResetVolume() {
    Click();
    // Goes through the bar like the step buttons, so 0.1 ends up in Settings and the label reads
    // 10. A bar already there fires nothing, and nothing needs to change.
    SetBar(Ptr_MusicSlider, default_musicvolume);
}

void SettingsWindow::SoundResetVolume() {
    Click();
    SetBar(Ptr_SoundSlider, default_soundvolume);
}

void SettingsWindow::ControllerResetPos() {
    Click();
    SetBar(Ptr_ControllerSlider, default_controllerpos);
}

// Pressing 30 hides its button and shows the 60 one, so the visible button offers the rate that
// was not chosen last.
void SettingsWindow::FPS30Button() { FrameRateButton(30, Ptr_FPS30Btn, Ptr_FPS60Btn); }

void SettingsWindow::FPS60Button() { FrameRateButton(60, Ptr_FPS60Btn, Ptr_FPS30Btn); }

// The pressed button gives way to the other; the record keeps no trace of the rate.
void SettingsWindow::FrameRateButton(int fps, platform::Object* pressed, platform::Object* other) {
    Click();
    Show(pressed, false);
    Show(other, true);
    platform::App::setTargetFrameRate(fps);
    platform::Log::line("FPS" + std::to_string(fps) + "Button() target frame rate " +
                        std::to_string(platform::App::targetFrameRate()));
}

void SettingsWindow::FPSCap() {
    Settings.FPSCap = !Settings.FPSCap;
    UpdateFPSCap();
}

// The label names what the next press does.
void SettingsWindow::UpdateFPSCap() {
    // Sets the same target as the 30 and 60 buttons, so whichever ran last decides the rate. With
    // the cap on the target is 60 and the label offers to remove it.
    platform::App::setTargetFrameRate(Settings.FPSCap ? 60 : -1);
    if (Ptr_FPSCap) SetLabel(Ptr_FPSCap->child(0), Settings.FPSCap ? "NO FPS CAP" : "CAP FPS");
}

void SettingsWindow::ShowFPSBtn() {
    Settings.showFPS = !Settings.showFPS;
    Click();
    UpdateShowFPS();
}

void SettingsWindow::UpdateShowFPS() {
    const bool on = Settings.showFPS;
    // The message appears only while the window is in front, so applying the settings with the
    // window closed stays silent.
    if (ButtonReady(Ptr_ExitBtn)) Root().FlashText(on ? "SHOW FPS ON!" : "SHOW FPS OFF!", platform::Vector2(0.0f, 300.0f), 15);
    if (auto* image = Ptr_FPSBtn ? Ptr_FPSBtn->get<platform::Image>() : nullptr) {
        // White leaves the button's picture as drawn; 150 of 255 dims it to about 59 percent while
        // the counter is off.
        image->color = on ? platform::Color(1.0f, 1.0f, 1.0f, 1.0f) : platform::Color32(150, 150, 150, 255).toColor();
    }
    Show(Root().Ptr_FPS, on);
}

void SettingsWindow::CharDebugBtn() {
    Settings.chardebugmode = !Settings.chardebugmode;
    Click();
    // Changes the record and the label only; the switch has no other effect in this class.
    UpdateCharDebugBtn();
}

void SettingsWindow::UpdateCharDebugBtn() {
    if (Ptr_CharDebugMode) SetLabel(Ptr_CharDebugMode->findChild("Text"), Settings.chardebugmode ? "CHAR DEBUG ON" : "CHAR DEBUG OFF");
}

void SettingsWindow::UpdateControllerPos() {
    if (auto* pad = GameEngine::Ptr_MapEngine->Obj_Controller) {
        // Maps 0..1 to x from -4 to 4 around the middle: 0.5 gives 0 and 0.75 gives 2. Clamp keeps
        // a value from the file inside that range; the height is fixed.
        pad->setWorldPosition(platform::Vector3((Settings.controllerpos - 0.5f) * 8.0f, -8.0f, 0.0f));
    }
}

// Keys act only while this window is in front; a key whose button is hidden does nothing.
void SettingsWindow::Update(float /*dt*/) {
    if (!ButtonReady(Ptr_ExitBtn)) return;
    const auto& in = platform::Input::shared();
    // Each branch returns, so one frame starts at most one action, and closing wins when several
    // keys are pressed together.
    if (in.keyPressed(SDLK_ESCAPE) || in.keyPressed(SDLK_SPACE)) return Close();
    if (in.keyPressed(SDLK_q)) return QuitToMainMenu();
    if (in.keyPressed(SDLK_s)) return SaveGame();
    if (in.keyPressed(SDLK_l)) return LoadGame();
}

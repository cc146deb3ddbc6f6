#pragma once
// The player's settings for the whole run, their file, and the settings window: volumes, the
// map pad's position, the frame-rate buttons, the FPS counter, a debug switch and, where the
// window was opened from the map, saving, loading and quitting.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/Object.h"

class SettingsWindow : public platform::Behaviour {
public:
    static inline float default_musicvolume = 0.1f;
    static inline float default_soundvolume = 0.5f;
    static inline float default_controllerpos = 0.5f;
    static inline float default_speed = 0.3f;

    class GameSettingsClass {
    public:
        float musicvolume = default_musicvolume;
        float soundvolume = default_soundvolume;
        float controllerpos = default_controllerpos;
        float speed = default_speed;
        bool Vsync = false;
        bool showFPS = false;
        bool FPSCap = false;
        bool unitflipANIM = true;
        bool chardebugmode = false;

        // A file is outside input: volumes and the pad's place back into 0..1, a value that is
        // not a number to its default.
        void Clamp();

        static constexpr const char* nrbfName = "SettingsWindow+GameSettingsClass";
        template <class V>
        void nrbfMembers(V& v) {
            v("musicvolume", musicvolume);
            v("soundvolume", soundvolume);
            v("controllerpos", controllerpos);
            v("speed", speed);
            v("Vsync", Vsync);
            v("showFPS", showFPS);
            v("FPSCap", FPSCap);
            v("unitflipANIM", unitflipANIM);
            v("chardebugmode", chardebugmode);
        }
    };

    using Ptr_CloseFunc = std::function<void()>;

    static constexpr int QUIT_TRACK = 9;
    static inline const char* const FILE_NAME = "Settings.cfg";
    static constexpr std::size_t MAX_FILE_BYTES = 1u << 20;  // far above the record's few hundred bytes

    GameSettingsClass Settings;
    Ptr_CloseFunc Ptr_Close;
    // Set in the scene.
    platform::Object* Ptr_MusicSlider = nullptr;
    platform::Object* Ptr_SoundSlider = nullptr;
    platform::Object* Ptr_ControllerSlider = nullptr;
    platform::Object* Ptr_MusicText = nullptr;
    platform::Object* Ptr_SoundText = nullptr;
    platform::Object* Ptr_ControllerText = nullptr;
    platform::Object* Ptr_SaveBtn = nullptr;
    platform::Object* Ptr_LoadBtn = nullptr;
    platform::Object* Ptr_QuitBtn = nullptr;
    platform::Object* Ptr_ExitBtn = nullptr;
    platform::Object* Ptr_FPSBtn = nullptr;
    platform::Object* Ptr_FPS30Btn = nullptr;
    platform::Object* Ptr_FPS60Btn = nullptr;
    platform::Object* Ptr_FPSCap = nullptr;
    platform::Object* Ptr_Difficulty = nullptr;
    platform::Object* Ptr_CharDebugMode = nullptr;

    // Opens the window's content (the opener shows the window); close runs when it shuts.
    void Load(Ptr_CloseFunc Ptr_C, bool saveenabled, bool loadenabled, bool canquittomainmenu, bool showdifficulty);
    // Reads the file and applies every setting; the main menu's start.
    void LoadAndRefreshSettings();
    void LoadSettings();
    void SaveSettings();
    // The record of a whole settings file, clamped; nothing, with the error text, when the bytes
    // are not one record and nothing else.
    static std::optional<GameSettingsClass> ReadSettings(std::span<const std::uint8_t> bytes, std::string& error);
    static std::string GetFileName();
    void Close();

    void QuitToMainMenu();
    void QuitYes();
    void QuitNo();
    void SaveGame();
    void LoadGame();
    void CloseSaveWindow();

    void MusicSlider();
    void SoundSlider();
    void ControllerSlider();
    void MusicSliderButton(bool up);
    void SoundSliderButton(bool up);
    void MusicResetVolume();
    void SoundResetVolume();
    void ControllerResetPos();

    void FPS30Button();
    void FPS60Button();
    void FPSCap();
    void ShowFPSBtn();
    void CharDebugBtn();
    void UpdateFPSCap();
    void UpdateShowFPS();
    void UpdateControllerPos();
    void UpdateCharDebugBtn();

    void Update(float dt) override;

private:
    void FrameRateButton(int fps, platform::Object* pressed, platform::Object* other);
    // The file at the path could not be read: keep it aside before the next write.
    bool unreadableFile_ = false;
};

#pragma once
// The player's settings for the whole run and the settings window. The settings file and the
// window's controls come with the settings work; applying the record is what start-up needs.
#include <functional>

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
    };

    using Ptr_CloseFunc = std::function<void()>;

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

    // Applies the record: frame-rate cap, frame-time label, volumes, control-pad position.
    void LoadAndRefreshSettings();
    // Shows the settings with the save, load and quit buttons and the difficulty line as allowed;
    // close runs when the window shuts.
    void Load(Ptr_CloseFunc close, bool saveenabled, bool loadenabled, bool canquittomainmenu, bool showdifficulty);
    void UpdateFPSCap();
    void UpdateShowFPS();
    void UpdateControllerPos();
};

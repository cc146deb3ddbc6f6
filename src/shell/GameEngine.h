#pragma once
// The game's root component and its global registry: the static references through which every
// manager reaches every other. The registry is header-only so that the model and table libraries
// can read it without linking the shell; the root's own operations live in GameEngine.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/ByteColor.h"
#include "platform/Object.h"
#include "platform/Vec.h"

namespace platform {
class Material;
class SpriteRenderer;
}  // namespace platform

class CameraFunc;
class MapEngine;
class CombatEngine;
class MenuClass;
class Dialog_Window;
class ConsoleClass;
class SkillLUTClass;
class UnitClassLUTClass;
class PartyLUTClass;
class ItemLUTClass;
class MapSpawnTable;
class SoundClass;
class MusicClass;

class GameEngine : public platform::Behaviour {
public:
    // The registry: set once during start-up; tests clear it with ClearRegistry().
    static inline GameEngine* Ptr_GameEngine = nullptr;
    static inline CameraFunc* Ptr_Camera = nullptr;
    static inline MapEngine* Ptr_MapEngine = nullptr;
    static inline CombatEngine* Ptr_CombatEngine = nullptr;
    static inline MenuClass* Ptr_MenuControl = nullptr;
    static inline Dialog_Window* Ptr_DialogWindow = nullptr;
    static inline ConsoleClass* Ptr_Console = nullptr;
    static inline SkillLUTClass* Ptr_SkillLUT = nullptr;
    static inline UnitClassLUTClass* Ptr_UnitTemplates = nullptr;
    static inline PartyLUTClass* Ptr_PartyTemplates = nullptr;
    static inline ItemLUTClass* Ptr_ItemLUT = nullptr;
    static inline MapSpawnTable* Ptr_MapSpawnTable = nullptr;

    static void ClearRegistry() {
        Ptr_GameEngine = nullptr;
        Ptr_Camera = nullptr;
        Ptr_MapEngine = nullptr;
        Ptr_CombatEngine = nullptr;
        Ptr_MenuControl = nullptr;
        Ptr_DialogWindow = nullptr;
        Ptr_Console = nullptr;
        Ptr_SkillLUT = nullptr;
        Ptr_UnitTemplates = nullptr;
        Ptr_PartyTemplates = nullptr;
        Ptr_ItemLUT = nullptr;
        Ptr_MapSpawnTable = nullptr;
    }

    // Lists handed to the colour cycle and the flash are shared with the caller, not copied.
    // Sprites are held by handle: a unit's graphic may be destroyed while a cycle runs.
    using SpriteList = std::vector<platform::Handle<platform::SpriteRenderer>>;
    using ColorList = std::vector<ByteColor>;

    class MaterialColorCycleClass {
    public:
        std::shared_ptr<ColorList> colors = std::make_shared<ColorList>();
        float colorchangetimer = 0.0f;
        int index = 0;
        float timer = 0.0f;
        float duration = 0.0f;
        bool active = false;
        std::shared_ptr<SpriteList> SpriteRList;
    };

    class MaterialFlashClass {
    public:
        std::shared_ptr<ColorList> colors = std::make_shared<ColorList>();
        float colorchangetimer = 0.0f;
        int index = 0;
        float timer = 0.0f;
        float duration = 0.0f;
        bool darkencolor = false;
        bool active = false;
        std::shared_ptr<SpriteList> SpriteRList;
    };

    // What the frame step drives in each mode.
    enum class ModeWork { None, MapFrame, MapEventsOnly, DialogBox, BattleFrame };

    GameEngine();
    ~GameEngine() override;

    // Set in the scene.
    platform::Object* Obj_Console = nullptr;
    platform::Object* Obj_MapEngine = nullptr;
    platform::Object* Obj_CombatEngine = nullptr;
    platform::Object* Obj_MenuControl = nullptr;
    platform::Object* Obj_GUI = nullptr;
    platform::Object* Obj_Camera = nullptr;
    platform::Object* Obj_FPS = nullptr;
    platform::Object* Obj_UnitGFX = nullptr;
    platform::Object* Overlay = nullptr;
    platform::Object* GuiFadeInFadeOut = nullptr;
    platform::Object* WindowCover_Top = nullptr;
    platform::Object* WindowCover_Bottom = nullptr;
    platform::Object* WindowCover_Right = nullptr;
    platform::Object* WindowCover_Left = nullptr;
    platform::Object* Global_Message_Text = nullptr;
    std::shared_ptr<platform::Material> Ptr_UnitMaterial;
    std::shared_ptr<platform::Material> Ptr_FlashMaterial;

    // Found at start-up.
    SoundClass* Sound = nullptr;
    MusicClass* Music = nullptr;

    float fps_Timer = 0.0f;
    platform::Object* Ptr_FPS = nullptr;
    float partyanimation_Timer = 0.0f;
    float Blink_Timer = 0.0f;
    std::uint8_t Blink = 0;
    MaterialColorCycleClass MaterialColorCycle;
    MaterialFlashClass MaterialFlash;

    // The start-up step (once, before the first frame) and the frame step.
    void Start() override;
    void Update(float dt) override;
    // False when start-up stopped at a missing scene object; the frame step then does nothing.
    bool StartupSucceeded() const { return startedOk_; }

    static ModeWork ModeWorkFor(int mode);

    void ColorCycleMaterial(std::shared_ptr<SpriteList> SpriteRList, std::shared_ptr<ColorList> colors,
                            float duration);
    void FlashSpriteMaterial(std::shared_ptr<SpriteList> SpriteRList, std::shared_ptr<ColorList> colors,
                             float duration, bool deathanim);
    void FlashText(const std::string& text, platform::Vector2 pos, int size);

    static platform::Object& MakeCopyOfObj(const platform::Object& origobj);
    static platform::Object& SpawnObjCopy(const platform::Object& origobj, const std::string& sortinglayer,
                                          int order, platform::Object* parent, const std::string& name);
    static void DeleteObj(platform::Object& obj);

    // The frame-time label's text for a smoothed frame time and a map camera point.
    static std::string FormatFPS(float fpsTimer, double camx, double camy);

private:
    void UpdateFPS(float time);
    void UpdateUnitColorCycleMaterial(float time);
    bool CheckScene();

    // The data tables the root creates and owns.
    std::shared_ptr<SkillLUTClass> skillTable_;
    std::shared_ptr<UnitClassLUTClass> unitTable_;
    std::shared_ptr<ItemLUTClass> itemTable_;
    std::shared_ptr<PartyLUTClass> partyTable_;
    std::shared_ptr<MapSpawnTable> spawnTable_;
    bool startedOk_ = false;
};

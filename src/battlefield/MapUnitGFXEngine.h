#pragma once
// The registry of unit sprite sheets: 24 numbered slots loaded once at start-up (the slot is a
// unit's graphic number), and the parent of every overworld unit graphic.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Sprite.h"

class UnitGFXClass;

class MapUnitGFXEngine : public platform::Behaviour {
public:
    using FrameList = std::vector<std::shared_ptr<platform::Sprite>>;

    class SpriteSheetClass {
    public:
        // Shared with every graphic of the slot, never copied.
        std::shared_ptr<const FrameList> Frames;
    };

    static constexpr std::array<const char*, 24> SHEETS = {
        "Humans/533124", "Humans/033024", "Humans/047104", "Humans/047004", "Humans/511004",
        "Humans/222214", "Humans/511004", "Humans/174204", "Humans/052011", "Humans/163102",
        "Humans/211211", "Humans/533024", "Humans/063102", "Humans/111124", "Humans/033004",
        "Humans/263102", "Humans/363102", "Humans/511024", "Humans/111011", "Humans/022001",
        "Animals/GrizzlyBear", "Animals/WildTurkey", "Humans/211021", "Humans/063322",
    };

    // Set in the scene.
    platform::Object* MapUnits = nullptr;
    platform::Object* UMapGFXObj = nullptr;

    std::vector<SpriteSheetClass> Sprite_Sheet;

    ~MapUnitGFXEngine() override;

    void Init();
    void LoadSpriteSheet(const std::string& n);
    static FrameList LoadSpriteFrames(const std::string& n);

    int SlotCount() const { return static_cast<int>(Sprite_Sheet.size()); }
    // The frames of a slot. A number outside the loaded slots (a damaged save) reads slot 0, with
    // a log line; with nothing loaded at all the list is empty.
    std::shared_ptr<const FrameList> GetUnitFrames(int which) const;
    // Frame 0 of a slot, the portrait every window shows; nothing for a missing sheet or frame.
    std::shared_ptr<platform::Sprite> GetPortrait(int which) const;

    UnitGFXClass& AddUnitGFXToEngine(int which);
    void DeleteUnitGFX(UnitGFXClass* g);
    void ClearAllUnitGFX();
};

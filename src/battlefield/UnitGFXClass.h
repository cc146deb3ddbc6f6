#pragma once
// The picture of one unit (an overworld party, a combat unit, the dialog portrait): chooses the
// frame of its sheet from action and facing, steps the walk cycle, holds poses, fades, and
// switches its bars, side triangles, markers and water overlays.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Coords.h"
#include "model/DVec2.h"
#include "model/UnitGFXDirection.h"
#include "platform/Color.h"
#include "platform/Object.h"
#include "platform/Rect.h"
#include "platform/Sprite.h"
#include "platform/Vec.h"
#include "platform/WorldText.h"

namespace platform {
class SpriteRenderer;
}
class UnitClass;

class UnitGFXClass : public platform::Behaviour {
public:
    using Direction = UnitGFXDirection;
    enum class Action : std::int32_t {
        idle = 0,
        walking = 1,
        defending = 2,
        attack_punch = 3,
        attack_bow = 4,
        attack_pistol = 5,
        attack_rifle = 6,
        attack_casting = 7,
        draw_pistol = 8,
        draw_rifle = 9,
        death = 10,
    };
    // The water under an overworld party.
    enum class WaterType : std::uint8_t { none = 0, shallow = 1, deep = 2 };

    // Where the overworld's tile view stands: its position, the cell at its bottom-left corner,
    // that corner's local offset and the number of rows it shows.
    struct MapViewPlacement {
        platform::Vector2 windowPos{};
        Coords bottomLeftTile{0, 0, 0};
        DVec2 bottomLeftPos{0.0, 0.0};
        int windowheight = 0;
    };

    static constexpr float ANIM_STEP = 0.3f;
    static constexpr float BAR_DROP = 2.8f;

    // Set in the scene, pointing into the template's own children.
    platform::Object* SpriteObj = nullptr;
    platform::Object* DWaterObj = nullptr;
    platform::Object* SWatereObj = nullptr;
    platform::Object* HealthBarObj = nullptr;
    platform::Object* EnergyBarObj = nullptr;
    platform::Object* Ptr_HealthBar = nullptr;
    platform::Object* Ptr_EnergyBar = nullptr;
    platform::Object* Ptr_HealthMask = nullptr;
    platform::Object* Ptr_EnergyMask = nullptr;
    platform::SpriteRenderer* Ptr_QuestRend = nullptr;
    platform::SpriteRenderer* Ptr_SwordsRend = nullptr;
    platform::WorldText* Ptr_ChanceText = nullptr;
    platform::SpriteRenderer* Ptr_ChancePlate = nullptr;  // a dark plate under the text, sized to it
    platform::Object* Ptr_TriangleLeft = nullptr;
    platform::Object* Ptr_TriangleRight = nullptr;

    // Set-up and frames.
    void Init(int which);
    void LoadSpriteFrames(int which);
    void DeactivateAll();
    void SetSpriteFrame(int f);
    void SetIdleFrame(Direction d);
    void SetWalkFrame(int f, Direction d);
    void SetAttackFrame(Action a, Direction d);
    void SetDeathFrame(Direction d);
    void SetAnimation(Action a, float time, Direction d);
    void CallSetFrame();
    void SetDirection(Direction d) { facing = d; }
    Direction GetDirection() const { return facing; }
    Action GetAction() const { return doing; }
    int FrameCount() const { return UnitFrames ? static_cast<int>(UnitFrames->size()) : 0; }

    // Per-frame updates. On the overworld the sprite stands on the map window's view and shows
    // the water of the current map's cell under it.
    void UpdateMap(float time, DVec2 mappos);
    void UpdateCombat(float time);
    void UpdateFade(float time);
    void UpdateAnimation(float time);
    void AlignGFXToMapPos(DVec2 pos, const MapViewPlacement& view);
    void WaterEffect(WaterType w);

    // Markers, fades and visibility.
    void SetQuestBlink(bool v);
    void SetSwordsBlink(bool v);
    void FadeOut(float speed);
    void FadeIn(float speed);
    void ZeroAlpha() { SetAlpha(0.0f); }
    void SetAlpha(float a);
    void SetCombatVisibility(bool v);
    void SetCombatDetailsVisibility(bool v);
    void SetForCombat(UnitClass& u, platform::Color tricolor);
    void UpdateBars(UnitClass& Ptr_Unit);
    void UpdateBarsFake(int healthpercent);
    // The hit chance a target shows while the player picks whom to strike, on a plate of its own;
    // the battle moves it off the bars of the units around (see ChanceLabels).
    void ShowChanceToHit(const std::string& text);
    void ShowChanceToHit() {}
    void HideChanceToHit();
    bool ChanceToHitShown() const;
    // World rectangle of the label's plate, and the world point its middle stands on.
    platform::Rect ChanceToHitBounds() const;
    void SetChanceToHitCentre(platform::Vector2 world);
    // World rectangles of the health and energy bars while they are shown.
    std::vector<platform::Rect> BarBounds() const;

    // Placement and drawing order.
    void SetParent(platform::Object* p);
    platform::Object& GetObj() const { return object(); }
    void SetPos(platform::Vector2 pos);
    platform::Vector2 GetPos() const;
    void SetSpritePos(platform::Vector2 p);
    platform::Vector2 GetSpritePos() const;
    void SetScale(platform::Vector2 s);
    void SetLayer(const std::string& layer);
    void SetSortOrder(int o);
    int GetSortOrder() const;
    platform::SpriteRenderer* GetSpriteRend() const { return Ptr_SpriteRend; }

private:
    void ChooseFrame(Direction d, int down, int downright, int right, int upright, int up);
    void SetBarY(platform::Object* bar, float percent);

    platform::SpriteRenderer* Ptr_SpriteRend = nullptr;
    std::shared_ptr<const std::vector<std::shared_ptr<platform::Sprite>>> UnitFrames;
    Direction facing = Direction::up;
    Action doing = Action::idle;
    bool fadeout = false;
    bool fadein = false;
    float Time_fade = 0.0f;
    float fade_speed = 0.0f;
    bool canfade = true;
    bool initialized = false;
    float Anim_Timer = 0.0f;
    int frame = 0;
    bool Quest_Blink_On = false;
    bool Swords_Blink_On = false;
    WaterType WaterStatus = WaterType::none;
    float hold_anim_timer = 0.0f;
};

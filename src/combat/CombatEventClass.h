#pragma once
// One step of a battle presentation script: its kind, timing and arguments. Units and the spell
// are the live objects, read when the step plays.
#include <memory>
#include <string>
#include <vector>

#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEventDefs.h"
#include "model/ByteColor.h"
#include "model/Coords.h"
#include "platform/Object.h"
#include "platform/Vec.h"

class CombatUnitClass;
class SpellInfoClass;

// A hex argument: either a fixed hex, or the hex a unit stands on when the step plays (a walk
// queued earlier in the same script may still move that unit).
class EventHex {
public:
    EventHex() = default;
    EventHex(Coords h) : fixed(h) {}
    EventHex(std::shared_ptr<CombatUnitClass> u) : standing(std::move(u)) {}
    Coords Get() const;
    const std::shared_ptr<CombatUnitClass>& Unit() const { return standing; }

private:
    Coords fixed{-1, -1, 0};
    std::shared_ptr<CombatUnitClass> standing;
};

class CombatEventClass {
public:
    using UnitList = std::vector<std::shared_ptr<CombatUnitClass>>;

    bool trajectory = false;
    bool fired = false;
    bool timed = false;
    // Finished: the player removes it at the end of the frame.
    bool delete_ = false;
    std::shared_ptr<SpellInfoClass> spellinfo;
    bool truefalse = false;
    float time = 0.0f;
    bool setangle = false;
    float angle = 0.0f;
    UnitGFXClass::Direction direction = UnitGFXClass::Direction::up;
    UnitGFXClass::Action action = UnitGFXClass::Action::idle;
    int type = 0;
    std::vector<int> intvars;
    std::vector<float> floatvars;
    std::vector<EventHex> hexes;
    UnitList units;
    std::vector<platform::Vector2> positions;
    std::vector<ByteColor> colors;
    std::vector<std::string> strings;
    std::vector<platform::Handle<platform::Object>> objects;

    // Builders: each fills a fresh event; the caller queues it.
    void MoveUnitForward(const std::shared_ptr<CombatUnitClass>& Ptr_U, float a, float d, float t);
    void MoveUnitBack(const std::shared_ptr<CombatUnitClass>& Ptr_U, float t);
    void SetSpriteAnimation(const std::shared_ptr<CombatUnitClass>& Ptr_U, UnitGFXClass::Action a,
                            UnitGFXClass::Direction d);
    void Wait(float t);
    void MoveHexLense(platform::Vector2 lensepos, platform::Vector2 screenpos, int draworder, float speed);
    void WarpHexLense(platform::Vector2 newpos, int order);
    void FlashOneHex(int x, int y, int flash);
    void ChangeHexesColor(const std::vector<Coords>& hxs, ByteColor newcolor, float t);
    void MoveUnitByPixel(platform::Vector2 pos, float t);
    void FloatHexTextMultiple(std::vector<EventHex> hxs, std::vector<std::string> strs, float s, ByteColor c);
    void FloatHexTextSingle(float delay, EventHex hx, const std::string& str, float s, ByteColor c);
    void FlashScreen(float wait, float duration, float t, ByteColor c);

    // The rise handed to every floating text of a script.
    static constexpr platform::Vector2 TEXT_RISE{0.012f, 0.02f};
};

/*
 * Turns one blank event into a playable step by stamping its kind and appending arguments to the
 * generic lists. The play code reads those lists back by index, so the order of the pushes here is
 * a contract with it. Nothing is cleared first, so a builder belongs on a fresh event: a second
 * call would leave the earlier arguments in front.
 */
#include "combat/CombatEventClass.h"

#include "combat/CombatUnitClass.h"
#include "model/UsefulFunctions.h"

Coords EventHex::Get() const { return standing ? standing->hex : fixed; }

void CombatEventClass::MoveUnitForward(const std::shared_ptr<CombatUnitClass>& Ptr_U, float a, float d, float t) {
    type = CombatEventDefs::TYPE_MOVEUNITPIXEL;
    units.push_back(Ptr_U);
    // The goal is worked out now, from where the sprite is when the step is queued, not when it
    // plays.
    positions.push_back(UsefulFunctions::PlotPointFromAngle(Ptr_U->GetSpritePos(), a, d));
    // For this kind time is a speed, multiplied by the frame time: 5 at a 0.1 second frame moves
    // the sprite at most 0.5.
    time = t;
}

void CombatEventClass::MoveUnitBack(const std::shared_ptr<CombatUnitClass>& Ptr_U, float t) {
    type = CombatEventDefs::TYPE_MOVEUNITPIXEL;
    units.push_back(Ptr_U);
    // The goal is sprite position zero rather than a remembered start, so this needs no matching
    // MoveUnitForward.
    positions.push_back({0.0f, 0.0f});
    time = t;
}

void CombatEventClass::SetSpriteAnimation(const std::shared_ptr<CombatUnitClass>& Ptr_U, UnitGFXClass::Action a,
                                          UnitGFXClass::Direction d) {
    type = CombatEventDefs::TYPE_SETUNITANIMATION;
    units.push_back(Ptr_U);
    action = a;
    direction = d;
}

void CombatEventClass::Wait(float t) {
    time = t;
    // The type stays 0, which has no action; this flag alone makes Update count the time down and
    // drop the event.
    timed = true;
}

void CombatEventClass::MoveHexLense(platform::Vector2 lensepos, platform::Vector2 screenpos, int draworder,
                                    float speed) {
    type = CombatEventDefs::TYPE_MOVEHEXLENSE;
    positions.push_back(lensepos);
    positions.push_back(screenpos);
    intvars.push_back(draworder);
    floatvars.push_back(speed);
}

void CombatEventClass::WarpHexLense(platform::Vector2 newpos, int order) {
    type = CombatEventDefs::TYPE_WARPHEXLENSE;
    intvars.push_back(order);
    positions.push_back(newpos);
}

void CombatEventClass::FlashOneHex(int x, int y, int flash) {
    type = CombatEventDefs::TYPE_FLASHHEXES;
    hexes.emplace_back(Coords(x, y));
    intvars.push_back(flash);
}

void CombatEventClass::ChangeHexesColor(const std::vector<Coords>& hxs, ByteColor newcolor, float t) {
    type = CombatEventDefs::TYPE_CHANGEHEXESCOLOR;
    for (const Coords& h : hxs) hexes.emplace_back(Coords(h.x, h.y));
    colors.push_back(newcolor);
    floatvars.push_back(t);
}

// Adds no unit: the caller must push one into units, or the step finds nothing to move and ends at
// once.
void CombatEventClass::MoveUnitByPixel(platform::Vector2 pos, float t) {
    type = CombatEventDefs::TYPE_MOVEUNITPIXEL;
    positions.push_back(pos);
    time = t;
}

void CombatEventClass::FloatHexTextMultiple(std::vector<EventHex> hxs, std::vector<std::string> strs, float s,
                                            ByteColor c) {
    type = CombatEventDefs::TYPE_FLOATHEXTEXT;
    hexes = std::move(hxs);
    strings = std::move(strs);
    colors.push_back(c);
    floatvars.push_back(s);
    positions.push_back(TEXT_RISE);
}

void CombatEventClass::FloatHexTextSingle(float delay, EventHex hx, const std::string& str, float s, ByteColor c) {
    type = CombatEventDefs::TYPE_FLOATHEXTEXT;
    hexes.push_back(std::move(hx));
    colors.push_back(c);
    strings.push_back(str);
    floatvars.push_back(s);
    // The delay must come second, after the size; FloatHexTextMultiple leaves it out and so gets a
    // delay of zero.
    floatvars.push_back(delay);
    positions.push_back(TEXT_RISE);
}

void CombatEventClass::FlashScreen(float wait, float duration, float t, ByteColor c) {
    type = CombatEventDefs::TYPE_FLASHSCREEN;
    colors.push_back(c);
    floatvars.push_back(wait);
    floatvars.push_back(duration);
    floatvars.push_back(t);
}

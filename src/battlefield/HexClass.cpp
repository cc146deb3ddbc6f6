/*
 * Builds and drives the scene objects of one grid cell. Create has to run first, because the other
 * methods use the objects and renderers it stores. The overlay and the obstacle are children of
 * the hex object, so moving the hex carries both along. Obstacle state lives in hexobject and in
 * the obstacle's visibility, which are changed together. A colour fade is started once and then
 * advanced by regular calls to UpdateColorChange.
 */
#include "battlefield/HexClass.h"

#include <algorithm>
#include <string>

#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"

using platform::Color32;
using platform::Object;
using platform::Vector2;
using platform::Vector3;

void HexClass::Create(int number, int order, int x, int y, const Object& Ptr_Hex, Object& Ptr_GridObj) {
    draworder = order;
    posx = x;
    posy = y;
    platform::Scene& scene = Ptr_GridObj.scene();

    Hex = &scene.instantiate(Ptr_Hex, &Ptr_GridObj);
    Hex->setName("Hex #" + std::to_string(number) + " " + std::to_string(x) + " " + std::to_string(y));
    Hex->setLocalPosition(Vector3());
    Hex->setActive(true);

    FlashHex = &scene.instantiate(Ptr_Hex, Hex);
    FlashHex->setName("FlashHex");
    FlashHex->setLocalPosition(Vector3());
    FlashHex->setActive(true);

    HexRend = Hex->get<platform::SpriteRenderer>();
    FlashRend = FlashHex->get<platform::SpriteRenderer>();
    // A template without a renderer still yields a usable hex, since the missing one is added
    // here.
    if (HexRend == nullptr) HexRend = &Hex->add<platform::SpriteRenderer>();
    if (FlashRend == nullptr) FlashRend = &FlashHex->add<platform::SpriteRenderer>();
    HexRend->sortingOrder = draworder;
    // One above the hex, so that the overlay is drawn over its own cell.
    FlashRend->sortingOrder = draworder + 1;
    ResetHexColor();

    Obj = &scene.create("HObj", Hex);
    Obj->add<platform::SpriteRenderer>().setSorting("Sprites", draworder + 40);
    Obj->setActive(false);
}

Vector2 HexClass::GetPos() const {
    Vector3 p = Hex->localPosition();
    return {p.x, p.y};
}

void HexClass::SetPos(Vector2 pos) { Hex->setLocalPosition(Vector3(pos.x, pos.y, 0.0f)); }

void HexClass::SetHexColor(Color32 color) { HexRend->setColor(color); }

void HexClass::SetFlashColor(Color32 color) { FlashRend->setColor(color); }

Color32 HexClass::GetFlashColor() const { return FlashRend->color.toColor32(); }

platform::SpriteRenderer* HexClass::ObjectRenderer() const { return Obj->get<platform::SpriteRenderer>(); }

void HexClass::ChangeTerrain(int htile, std::shared_ptr<platform::Sprite> graphic) {
    hextile = htile;
    if (graphic) HexRend->sprite = std::move(graphic);  // a missing sheet keeps the plain hex
}

void HexClass::PutObject(int o, Vector2 offset, std::shared_ptr<platform::Sprite> graphic) {
    hexobject = o;
    ObjectRenderer()->sprite = std::move(graphic);
    Obj->setLocalPosition(Vector3(offset.x, offset.y, 0.0f));
    Obj->setActive(true);
}

// The old sprite stays on the hidden renderer; -1 is what marks the hex as free. Calling this on a
// free hex changes nothing.
void HexClass::RemoveObject() {
    hexobject = -1;
    Obj->setActive(false);
}

// No start colour is stored: the fade sets out from whatever the overlay shows, and a call during
// a fade restarts the clock towards the new colour.
void HexClass::ChangeColorTo(Color32 col, float timeframe) {
    colorchangeon = true;
    colorchange = col;
    colorchangetime = timeframe;
    Timer_colorchange = 0.0f;
}

// Each step starts from the colour the last one left, so the fade is quick at first and lands
// on the target exactly when the time is up.
void HexClass::UpdateColorChange(float time) {
    if (!colorchangeon) return;
    Timer_colorchange += time;
    // A time of zero ends the fade here, before the division below could be reached.
    if (Timer_colorchange >= colorchangetime) {
        SetFlashColor(colorchange);
        colorchangeon = false;
        return;
    }
    // Fading from 0 to 100 in one second with updates of 0.25 gives about 25, 62, 90 and then 100,
    // where an even fade would give 25, 50, 75 and 100.
    float t = std::clamp(Timer_colorchange / colorchangetime, 0.0f, 1.0f);
    Color32 c = GetFlashColor();
    auto step = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
    };
    SetFlashColor({step(c.r, colorchange.r), step(c.g, colorchange.g), step(c.b, colorchange.b), step(c.a, colorchange.a)});
}

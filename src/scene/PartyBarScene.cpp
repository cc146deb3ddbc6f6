// The party bar's contents: the gold text, the member boxes (background, portrait, name, the
// health and energy bars behind their masks, the click area) and the area that takes swipes.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/HitArea.h"
#include "platform/PointerEvents.h"
#include "platform/SpriteMask.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture.h"
#include "platform/WorldText.h"
#include "scene/GameScene.h"
#include "windows/PartyWindow.h"
#include "windows/UnitBoxClass.h"

namespace {

using platform::Color;
using platform::Object;
using platform::Vector2;
using platform::Vector3;

constexpr int BOXES = 4;
constexpr float BOX_W = 3.4f;
constexpr float BOX_H = 2.2f;
constexpr float BOX_STEP = 3.6f;
constexpr float BOX_Y = 0.85f;
constexpr float BAR_W = 0.3f;
constexpr float BAR_H = 1.6f;
constexpr float BAR_Y = 0.2f;
constexpr float PIXELS_PER_UNIT = 10.0f;
const Color HEALTH_COLOR(0.85f, 0.2f, 0.2f, 1.0f);
const Color ENERGY_COLOR(0.25f, 0.45f, 0.95f, 1.0f);
const Color BAR_BACK(0.12f, 0.1f, 0.14f, 1.0f);
constexpr float GRIP_H = 0.8f;

// A plain white rectangle of the given size in world units; the renderer's colour tints it.
std::shared_ptr<platform::Sprite> Rect(Vector2 size) {
    const int w = std::max(1, static_cast<int>(size.x * PIXELS_PER_UNIT));
    const int h = std::max(1, static_cast<int>(size.y * PIXELS_PER_UNIT));
    std::vector<platform::Color32> px(static_cast<std::size_t>(w * h), platform::Color32(255, 255, 255, 255));
    return platform::Sprite::whole(platform::Texture::fromPixels(w, h, std::move(px), "Rect"), PIXELS_PER_UNIT);
}

platform::SpriteRenderer& Sprite(Object& o, std::shared_ptr<platform::Sprite> sprite, Color c, int order) {
    auto& r = o.add<platform::SpriteRenderer>();
    r.sprite = std::move(sprite);
    r.color = c;
    r.setSorting("GUI", order);
    return r;
}

platform::WorldText& Text(Object& o, int fontSize, Color c, int order) {
    auto& t = o.add<platform::WorldText>();
    t.fontSize = fontSize;
    t.characterSize = 0.3f;
    t.color = c;
    t.setSorting("GUI", order);
    return t;
}

// One bar: a dark back, and the bar itself moved down behind its mask as the skill empties.
Object& Bar(platform::Scene& s, const char* name, Object& box, float x, Color c) {
    Object& holder = s.create(std::string(name) + "Mask", &box);
    holder.setLocalPosition(Vector3(x, BAR_Y, 0.0f));
    auto& mask = holder.add<platform::SpriteMask>();
    mask.size = Vector2(BAR_W, BAR_H);
    mask.backSortingOrder = 2;
    mask.frontSortingOrder = 3;
    Sprite(holder, Rect(Vector2(BAR_W, BAR_H)), BAR_BACK, 2);
    Object& bar = s.create(name, &holder);
    Sprite(bar, Rect(Vector2(BAR_W, BAR_H)), c, 3).mask = holder.handle<platform::SpriteMask>();
    return bar;
}

// Every pointer handler of the bar, on an area that takes swipes.
void TakeSwipes(PartyWindow& party, Object& o) {
    auto& swipes = o.add<platform::PointerHandlers>();
    swipes.onPointerDown = [&party](platform::PointerEventData& d) { party.OnPointerDown(d); };
    swipes.onPointerUp = [&party](platform::PointerEventData& d) { party.OnPointerUp(d); };
    swipes.onBeginDrag = [&party](platform::PointerEventData& d) { party.OnBeginDrag(d); };
    swipes.onDrag = [&party](platform::PointerEventData& d) { party.OnDrag(d); };
    swipes.onEndDrag = [&party](platform::PointerEventData& d) { party.OnEndDrag(d); };
}

// The closed bar slides wholly off the screen, so a grip stays on the lower edge for the swipe
// that brings it back; the open strip covers it.
void BuildGrip(platform::Scene& s, PartyWindow& party, float width, Color c) {
    Object& grip = s.create("Grip", &party.object());
    grip.setLocalPosition(Vector3(0.0f, -CAMERA_ORTHOGRAPHIC_SIZE + GRIP_H / 2.0f, 0.0f));
    Sprite(grip, Rect(Vector2(width, GRIP_H)), c, -2);
    auto& area = grip.add<platform::RectHitArea>();
    area.size = Vector2(width, GRIP_H);
    area.sortingLayerName = "GUI";
    area.sortingOrder = -2;
    TakeSwipes(party, grip);
    Object& handle = s.create("Handle", &grip);
    Sprite(handle, Rect(Vector2(1.6f, 0.2f)), Color(0.6f, 0.55f, 0.68f, 1.0f), -1);
}

}  // namespace

void BuildPartyBoxes(platform::Scene& s, PartyWindow& party, Object& bar) {
    // The strip takes the swipes; a box passes its press on so a swipe may begin on it too.
    Object& strip = *bar.findChild("Strip");
    auto& area = strip.add<platform::RectHitArea>();
    area.sortingLayerName = "GUI";
    area.sortingOrder = 0;
    TakeSwipes(party, strip);
    BuildGrip(s, party, strip.localScale().x, strip.get<platform::SpriteRenderer>()->color);

    // Both start at their left edge, so a longer amount grows away from its caption.
    Object& gold = s.create("Gold", &bar);
    gold.setLocalPosition(Vector3(-5.3f, 2.45f, 0.0f));
    Text(gold, 22, Color(1.0f, 0.85f, 0.35f, 1.0f), 3).anchor = platform::TextAnchor::MiddleLeft;
    Object& caption = s.create("GoldCaption", &bar);
    caption.setLocalPosition(Vector3(-7.1f, 2.45f, 0.0f));
    auto& captionText = Text(caption, 18, Color(1.0f, 0.85f, 0.35f, 1.0f), 3);
    captionText.text = "GOLD";
    captionText.anchor = platform::TextAnchor::MiddleLeft;
    party.Gold = &gold;
    // The button row stands above the strip, clear of the member boxes.
    if (party.Buttons) party.Buttons->setLocalPosition(Vector3(0.0f, 1.6f, 0.0f));

    for (int i = 0; i < BOXES; ++i) {
        Object& box = s.create("UnitBox " + std::to_string(i), &bar);
        box.setLocalPosition(Vector3((static_cast<float>(i) - 1.5f) * BOX_STEP, BOX_Y, 0.0f));
        Sprite(box, Rect(Vector2(BOX_W, BOX_H)), party.oldboxcolor, 1);
        auto& unitbox = box.add<UnitBoxClass>();
        Object& portrait = s.create("Graphic", &box);
        portrait.setLocalPosition(Vector3(-0.7f, 0.3f, 0.0f));
        portrait.setLocalScale(Vector3(1.1f, 1.1f, 1.0f));
        Sprite(portrait, nullptr, Color::white(), 4);
        unitbox.Graphic = &portrait;
        Object& name = s.create("Name", &box);
        Text(name, 18, Color::white(), 5);
        unitbox.Name = &name;
        unitbox.nameWidth = BOX_W - 0.2f;
        unitbox.HealthBar = &Bar(s, "HealthBar", box, 0.95f, HEALTH_COLOR);
        unitbox.EnergyBar = &Bar(s, "EnergyBar", box, 1.35f, ENERGY_COLOR);
        auto& hit = box.add<platform::RectHitArea>();
        hit.size = Vector2(BOX_W, BOX_H);
        hit.sortingLayerName = "GUI";
        hit.sortingOrder = 6;
        auto& button = box.add<platform::PointerHandlers>();
        button.onPointerDown = [&party](platform::PointerEventData& d) { party.OnPointerDown(d); };
        button.onPointerUp = [](platform::PointerEventData&) {};
        button.onClick = [&party, i](platform::PointerEventData&) { party.ClickUnitButton(i); };
        party.UnitBoxes.push_back(&box);
    }
}

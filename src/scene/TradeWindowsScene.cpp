/*
 * Makes the common widgets of the trading windows and runs the builders of the five windows one
 * after another. The helpers hang a new widget under the given parent and return the object a
 * caller would keep; labels and speech text start empty, to be filled later. The windows' own code
 * combines these pieces and stores the results.
 */
#include "scene/TradeWindowsScene.h"

#include <functional>
#include <utility>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "scene/GameScene.h"
#include "scene/SceneHelpers.h"

namespace scene {

using platform::Object;
using platform::Vector2;

Object& TradeButton(platform::Scene& s, const char* name, Object* parent, Vector2 pos, Vector2 size, const char* text,
                    std::function<void()> click) {
    platform::Button& b = TextButton(s, name, parent, pos, size, text, 20, INK, Vector2(6.0f, 4.0f), "Text");
    b.addClickHandler(std::move(click));
    return b.object();
}

Object& TradeLabel(platform::Scene& s, const char* name, Object* parent, Vector2 pos, Vector2 size, int fontSize,
                   platform::TextAnchor align) {
    Object& o = Widget(s, name, parent, pos, size);
    Text(o, "", fontSize, INK, align);
    return o;
}

Object& SpeechBox(platform::Scene& s, const char* name, Object* parent, Vector2 pos, Vector2 size, int fontSize,
                  platform::TextAnchor align) {
    Object& box = Widget(s, "Speech", parent, pos, size);
    Sliced(box, "UI/TextBox").raycastTarget = false;
    // The text is 10 smaller than its box on every side: a box of 370 by 240 gives a text area of
    // 350 by 220.
    Object& text = Widget(s, name, &box, Vector2(0.0f, 0.0f), size - Vector2(20.0f, 20.0f));
    Text(text, "", fontSize, INK, align);
    return text;
}

Object& Townsperson(platform::Scene& s, const char* name, Object* parent, Vector2 pos, const char* sheet) {
    Object& o = Widget(s, name, parent, pos, Vector2(128.0f, 128.0f));
    auto& image = o.add<platform::Image>();
    image.raycastTarget = false;
    const auto frames = platform::Sprite::loadSheet(sheet);
    // A sheet that yields no frames leaves the image without a sprite, and the object is still
    // returned.
    if (!frames.empty()) image.sprite = frames.front();
    return o;
}

}  // namespace scene

// The shop builder reads menu.Window_ItemInfo as it runs, so that pointer has to be set before
// this call.
void BuildTradeWindows(platform::Scene& s, GameEngine& /*root*/, MenuClass& menu) {
    scene::BuildBackpackWindow(s, menu);
    scene::BuildEquipWindow(s, menu);
    scene::BuildShopWindow(s, menu);
    scene::BuildChurchWindow(s, menu);
    scene::BuildMailWindow(s, menu);
}

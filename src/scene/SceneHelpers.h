#pragma once
// Small builders the scene files share: widgets with a rectangle, panels, labels, plain sprites.
#include <memory>
#include <string>

#include "platform/Button.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/View.h"

namespace scene {

// The canvas's reference size in pixels.
inline constexpr float REF_W = platform::View::kReferenceWidth;
inline constexpr float REF_H = platform::View::kReferenceHeight;

// The interface's text colours: dark ink on light panels, pale paper on dark ones.
inline const platform::Color INK(0.36f, 0.2f, 0.08f, 1.0f);
inline const platform::Color PAPER(1.0f, 0.95f, 0.8f, 1.0f);
// A list row's body: a plain rectangle of this tint, so selection colours show as they are.
inline const platform::Color ROW_COLOR(0.42f, 0.3f, 0.2f, 1.0f);

// A widget object at a reference-canvas position (from its parent's pivot) with a size.
platform::Object& Widget(platform::Scene& s, const std::string& name, platform::Object* parent,
                         platform::Vector2 pos, platform::Vector2 size);
platform::Image& Panel(platform::Object& o, platform::Color c);
// A nine-sliced image of an interface sprite ("UI/Panel", ...), frame `frame` of its sheet.
platform::Image& Sliced(platform::Object& o, const std::string& sheet, int frame = 0);
platform::Label& Text(platform::Object& o, const std::string& text, int size, platform::Color c,
                      platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter);
// A nine-sliced interface button with a centred text child `labelName`, inset from its edges.
platform::Button& TextButton(platform::Scene& s, const std::string& name, platform::Object* parent,
                             platform::Vector2 pos, platform::Vector2 size, const std::string& text, int fontSize,
                             platform::Color ink = INK, platform::Vector2 labelInset = {10.0f, 8.0f},
                             const char* labelName = "Label");
// A pop-up's panel of `size` in the middle of `window`, whose own picture shades the screen under it.
platform::Object& PopupPanel(platform::Scene& s, platform::Object& window, platform::Vector2 size);
// One white pixel as a sprite one world unit wide; scale and tint make it a full-screen sheet.
std::shared_ptr<platform::Sprite> WhiteSprite();

}  // namespace scene

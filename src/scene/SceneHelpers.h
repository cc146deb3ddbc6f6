#pragma once
// Small builders the scene files share: widgets with a rectangle, panels, labels, plain sprites.
#include <memory>
#include <string>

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

// A widget object at a reference-canvas position (from its parent's pivot) with a size.
platform::Object& Widget(platform::Scene& s, const std::string& name, platform::Object* parent,
                         platform::Vector2 pos, platform::Vector2 size);
platform::Image& Panel(platform::Object& o, platform::Color c);
// A nine-sliced image of an interface sprite ("UI/Panel", ...), frame `frame` of its sheet.
platform::Image& Sliced(platform::Object& o, const std::string& sheet, int frame = 0);
platform::Label& Text(platform::Object& o, const std::string& text, int size, platform::Color c,
                      platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter);
// One white pixel as a sprite one world unit wide; scale and tint make it a full-screen sheet.
std::shared_ptr<platform::Sprite> WhiteSprite();

}  // namespace scene

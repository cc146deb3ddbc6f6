/*
 * Builds the interface's common pieces in layers: Widget makes an object with a place and size,
 * the next helpers add an image or label to it, and buttons and pop-up panels combine those steps.
 * Helpers that add a component return it, so a caller can adjust it afterwards. The scene creates
 * the objects, so callers do not delete what they get back.
 */
#include "scene/SceneHelpers.h"

#include "platform/RectTransform.h"
#include "platform/Texture.h"

namespace scene {

platform::Object& Widget(platform::Scene& s, const std::string& name, platform::Object* parent,
                         platform::Vector2 pos, platform::Vector2 size) {
    platform::Object& o = s.create(name, parent);
    o.setLocalPosition(platform::Vector3(pos.x, pos.y, 0.0f));
    platform::RectTransform::of(o).setSize(size);
    return o;
}

platform::Image& Panel(platform::Object& o, platform::Color c) {
    auto& image = o.add<platform::Image>();
    image.color = c;
    return image;
}

platform::Image& Sliced(platform::Object& o, const std::string& sheet, int frame) {
    auto& image = o.add<platform::Image>();
    const auto frames = platform::Sprite::loadSheet(sheet);
    // A sheet that is empty or too short leaves the image without a sprite. Only the upper bound
    // is tested, so `frame` must not be negative.
    if (frame < static_cast<int>(frames.size())) image.sprite = frames[static_cast<std::size_t>(frame)];
    image.type = platform::Image::Type::Sliced;
    return image;
}

platform::Object& PopupPanel(platform::Scene& s, platform::Object& window, platform::Vector2 size) {
    // A window without an image of its own still gets its panel, just no shade.
    if (auto* shade = window.get<platform::Image>()) shade->color = platform::Color(0.0f, 0.0f, 0.0f, 0.55f);
    platform::Object& panel = Widget(s, "Panel", &window, platform::Vector2(0.0f, 0.0f), size);
    Sliced(panel, "UI/Panel");
    return panel;
}

platform::Label& Text(platform::Object& o, const std::string& text, int size, platform::Color c,
                      platform::TextAnchor alignment) {
    auto& label = o.add<platform::Label>();
    label.text = text;
    label.fontSize = size;
    label.color = c;
    label.alignment = alignment;
    return label;
}

platform::Button& TextButton(platform::Scene& s, const std::string& name, platform::Object* parent,
                             platform::Vector2 pos, platform::Vector2 size, const std::string& text, int fontSize,
                             platform::Color ink, platform::Vector2 labelInset, const char* labelName) {
    platform::Object& o = Widget(s, name, parent, pos, size);
    Sliced(o, "UI/Button");
    auto& button = o.add<platform::Button>();
    // The inset comes off the whole size, half on each side: a 280 by 60 button with an inset of
    // 10 by 8 has a 270 by 52 label.
    platform::Object& label = Widget(s, labelName, &o, platform::Vector2(0.0f, 0.0f), size - labelInset);
    Text(label, text, fontSize, ink);
    return button;
}

std::shared_ptr<platform::Sprite> WhiteSprite() {
    // Each call makes a new texture.
    auto white = platform::Texture::fromPixels(1, 1, {platform::Color32(255, 255, 255, 255)}, "White");
    return platform::Sprite::whole(std::move(white), 1.0f);
}

}  // namespace scene

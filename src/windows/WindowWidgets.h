#pragma once
// Small steps every window takes on its scene objects; an object the scene left unset is skipped.
#include <memory>
#include <string>

#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "windows/WindowHelpers.h"

namespace windows {

inline void Show(platform::Object* o, bool on) {
    if (o) o->setActive(on);
}

inline void SetText(platform::Object* o, const std::string& text) {
    if (auto* l = o ? o->get<platform::Label>() : nullptr) l->text = text;
}

inline std::string GetText(const platform::Object* o) {
    auto* l = o ? o->get<platform::Label>() : nullptr;
    return l ? l->text : std::string();
}

inline void SetColor(platform::Object* o, platform::Color c) {
    if (auto* g = o ? o->get<platform::Graphic>() : nullptr) g->color = c;
}

inline void SetSprite(platform::Object* o, std::shared_ptr<platform::Sprite> sprite) {
    if (auto* i = o ? o->get<platform::Image>() : nullptr) i->sprite = std::move(sprite);
}

}  // namespace windows

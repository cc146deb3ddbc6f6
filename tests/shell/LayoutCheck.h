#pragma once
// A layout check on what a window shows: the box each shown text is laid out in, against its
// own rectangle, the other texts' boxes and the buttons round it.
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"

namespace layout {

struct Shown {
    platform::Object* object;
    platform::Rect box;  // canvas pixels
};

inline void Collect(platform::Object& o, std::vector<Shown>& texts, std::vector<Shown>& buttons) {
    if (!o.activeSelf()) return;
    if (auto* l = o.get<platform::Label>(); l && l->enabled && !l->text.empty() && l->drawColor().a > 0.0f) {
        texts.push_back({&o, l->textRect()});
    }
    if (o.get<platform::Button>() != nullptr && o.get<platform::RectTransform>() != nullptr) {
        buttons.push_back({&o, o.get<platform::RectTransform>()->canvasRect()});
    }
    for (const auto& c : o.children()) Collect(*c, texts, buttons);
}

inline bool Within(const platform::Object& o, const platform::Object& root) {
    for (const platform::Object* p = &o; p != nullptr; p = p->parent()) {
        if (p == &root) return true;
    }
    return false;
}

// How far apart two boxes are (the larger of the gaps on the two axes); below 0 they overlap.
inline float Gap(const platform::Rect& a, const platform::Rect& b) {
    const float dx = std::max(b.x - a.xMax(), a.x - b.xMax());
    const float dy = std::max(b.y - a.yMax(), a.y - b.yMax());
    return std::max(dx, dy);
}

inline bool Inside(const platform::Rect& in, const platform::Rect& out, float slack) {
    return in.x >= out.x - slack && in.xMax() <= out.xMax() + slack && in.y >= out.y - slack && in.yMax() <= out.yMax() + slack;
}

inline std::string Name(const platform::Object& o) {
    const auto* l = o.get<platform::Label>();
    return o.name() + (l ? " \"" + l->text + "\"" : std::string());
}

// One line per fault: a text wider or taller than its own rectangle, a text outside the button
// it stands on, a text closer than `gap` pixels to another text or to a button it is not on.
inline std::vector<std::string> Faults(platform::Object& root, float gap = 3.0f) {
    std::vector<Shown> texts, buttons;
    Collect(root, texts, buttons);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Shown& t = texts[i];
        if (!Inside(t.box, t.object->get<platform::RectTransform>()->canvasRect(), 1.0f)) {
            faults.push_back(Name(*t.object) + " runs out of its rectangle");
        }
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (Gap(t.box, texts[j].box) < gap) faults.push_back(Name(*t.object) + " touches " + Name(*texts[j].object));
        }
        for (const Shown& b : buttons) {
            if (Within(*t.object, *b.object)) {
                if (!Inside(t.box, b.box, 0.0f)) faults.push_back(Name(*t.object) + " runs off its button " + b.object->name());
            } else if (Gap(t.box, b.box) < gap) {
                faults.push_back(Name(*t.object) + " touches the button " + b.object->name());
            }
        }
    }
    return faults;
}

}  // namespace layout

#pragma once
// Base of the drawn widgets (labels, images). A graphic with raycastTarget set catches the pointer.
#include "platform/Color.h"
#include "platform/Renderable.h"
#include "platform/RectTransform.h"

namespace platform {

class Graphic : public Component {
public:
    Color color = Color::white();
    bool enabled = true;
    bool raycastTarget = true;
    // Set by a button or slider on its target graphic: the pressed and disabled looks.
    Color stateTint = Color::white();

    void setColor(Color32 c) { color = c.toColor(); }
    RectTransform& rect() { return RectTransform::of(object()); }
    bool drawable() const { return enabled && object().activeInHierarchy(); }

    // Colour as drawn: colour times state tint, alpha times the canvas groups above.
    Color drawColor() const;
    virtual void draw(RenderContext& ctx) = 0;

    DrawSource drawSource;
};

}  // namespace platform

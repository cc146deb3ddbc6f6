#pragma once
// The rectangle of a widget. The object's local position is the pivot's place in its parent's
// space; positions and sizes are reference-canvas pixels.
#include "platform/Object.h"
#include "platform/Rect.h"

namespace platform {

class Canvas;

class RectTransform : public Component {
public:
    explicit RectTransform(Vector2 size = {100.0f, 100.0f}) : size_(size) {}

    // The RectTransform of an object, added with the default size when it has none.
    static RectTransform& of(Object& o);

    Vector2 size() const { return size_; }
    void setSize(Vector2 s) { size_ = s; }
    float width() const { return size_.x; }
    float height() const { return size_.y; }
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 p) { pivot_ = p; }

    // The rectangle in the object's own local space (the pivot at the origin).
    Rect localRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

    // The canvas this widget is under (nearest ancestor), or none.
    Canvas* canvas() const;
    // The rectangle in canvas space (axis-aligned bounds of the transformed corners).
    Rect canvasRect() const;
    // The rectangle in screen pixels (y-up), given the output's view.
    Rect screenRect() const;
    bool containsScreenPoint(Vector2 screenPx) const;

    // Places the pivot at a screen-pixel position (y-up) and reads it back.
    void setScreenPosition(Vector2 screenPx);
    Vector2 screenPosition() const;

    std::shared_ptr<Component> clonePlatform() const override;

private:
    Vector2 size_;
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace platform

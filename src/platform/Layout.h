#pragma once
// Containers that place their active children's rectangles: a top-down list and a grid filled
// row by row from the top-left. Applied every frame before drawing, or on demand.
#include "platform/Object.h"

namespace platform {

class LayoutGroup : public Component {
public:
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    virtual void apply() = 0;
    // Applies every layout group in the scene, deepest first so nested groups settle.
    static void applyAll(Scene& scene);
};

class VerticalLayout : public LayoutGroup {
public:
    float spacing = 0.0f;
    enum class Align { Left, Center, Right } align = Align::Center;

    void apply() override;
    std::shared_ptr<Component> clonePlatform() const override;
};

class GridLayout : public LayoutGroup {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    int columns = 1;  // children per row

    void apply() override;
    std::shared_ptr<Component> clonePlatform() const override;
};

}  // namespace platform

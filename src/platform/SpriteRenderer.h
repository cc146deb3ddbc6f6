#pragma once
// Draws one sprite at its object's transform with tint, alpha, flips and a material.
#include <memory>

#include "platform/Color.h"
#include "platform/Material.h"
#include "platform/Renderable.h"
#include "platform/Sprite.h"

namespace platform {

class SpriteRenderer : public Renderable {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    // Nothing means the default material (texture times tint).
    std::shared_ptr<Material> material;

    void setColor(Color32 c) { color = c.toColor(); }
    void setAlpha(float a) { color.a = a; }
    // Size drawn in world units (sprite size times the object's world scale).
    Vector2 drawnSize() const;
    // World rectangle the sprite covers (ignores rotation).
    Rect worldBounds() const;

    void draw(RenderContext& ctx) override;
    std::shared_ptr<Component> clonePlatform() const override;
};

}  // namespace platform

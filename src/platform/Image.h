#pragma once
// A sprite widget stretched over its rectangle, or nine-sliced with the sprite's border.
#include <memory>

#include "platform/Graphic.h"
#include "platform/Sprite.h"

namespace platform {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };

    std::shared_ptr<Sprite> sprite;  // nothing: a plain rectangle of the colour
    Type type = Type::Simple;

    void draw(RenderContext& ctx) override;
    std::shared_ptr<Component> clonePlatform() const override;
};

}  // namespace platform

#pragma once
// Small pieces shared by the renderers: they record their drawing into the frame's list.
#include <SDL.h>

#include "platform/Color.h"
#include "platform/Material.h"
#include "platform/Renderable.h"
#include "platform/Texture.h"

namespace platform::draw {

inline std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Sets the clip for a renderer bound to a mask whose range holds it; returns whether it clipped.
bool applyMask(RenderContext& ctx, const Renderable& r);
void clearMask(RenderContext& ctx);

// A new operation in the frame's list, with the context's clip and source.
DrawOp& record(RenderContext& ctx, DrawOp::Kind kind);

// One textured copy, with the material's look: texture times tint, or the effect material's
// luminance bands and flash. `src` in texture pixels, `dst` in output pixels (y-down).
void copy(RenderContext& ctx, Texture& tex, const Material* material, Color tint, const SDL_Rect& src,
          const SDL_FRect& dst, double angle, const SDL_FPoint* center, SDL_RendererFlip flip);

// A rectangle of one colour, blended.
void fill(RenderContext& ctx, Color c, const SDL_FRect& dst);

}  // namespace platform::draw

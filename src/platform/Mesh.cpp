#include "platform/Mesh.h"

#include <SDL.h>

#include "platform/DrawHelpers.h"

namespace platform {

void MeshRenderer::draw(RenderContext& ctx) {
    if (!mesh || !material || !material->mainTexture) return;
    const Mesh& m = *mesh;
    if (m.triangles.empty() || m.uv.size() < m.vertices.size()) return;
    Texture& tex = *material->mainTexture;
    SDL_Texture* t = tex.sdl(ctx.renderer);
    if (t == nullptr) return;

    std::vector<SDL_Vertex> verts(m.vertices.size());
    SDL_Color col{draw::byte(color.r), draw::byte(color.g), draw::byte(color.b), draw::byte(color.a)};
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
        Vector2 w = object().localToWorld(m.vertices[i].xy());
        Vector2 s = ctx.view.worldToScreen(w);
        verts[i].position = {s.x, ctx.flipY(s.y)};
        verts[i].color = col;
        verts[i].tex_coord = {m.uv[i].x, 1.0f - m.uv[i].y};
    }
    std::vector<int> idx;
    idx.reserve(m.triangles.size());
    for (std::size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        bool ok = true;
        for (std::size_t k = 0; k < 3; ++k) {
            int v = m.triangles[i + k];
            if (v < 0 || static_cast<std::size_t>(v) >= verts.size()) ok = false;
        }
        if (ok) idx.insert(idx.end(), m.triangles.begin() + static_cast<long>(i), m.triangles.begin() + static_cast<long>(i) + 3);
    }
    if (idx.empty()) return;
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    bool clipped = draw::applyMask(ctx, *this);
    SDL_RenderGeometry(ctx.renderer, t, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
    if (clipped) draw::clearMask(ctx);
}

std::shared_ptr<Component> MeshRenderer::clonePlatform() const { return std::make_shared<MeshRenderer>(*this); }

}  // namespace platform

#include "platform/Mesh.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/DrawHelpers.h"

namespace platform {

namespace {

// Two triangles that make one axis-aligned, unrotated rectangle of texels, as a tile is.
// The software renderer's triangle filler samples a texel short of the right and bottom edges,
// so such quads go through its exact (and faster) rectangle copy instead.
bool asRectangle(const std::vector<SDL_Vertex>& v, const int* tri, int texW, int texH, SDL_Rect& src, SDL_FRect& dst,
                 int& flip) {
    int ids[4];
    int n = 0;
    for (int k = 0; k < 6; ++k) {
        if (std::find(ids, ids + n, tri[k]) == ids + n) {
            if (n == 4) return false;
            ids[n++] = tri[k];
        }
    }
    if (n != 4) return false;
    constexpr float eps = 1e-3f;
    const SDL_Vertex& a = v[static_cast<std::size_t>(ids[0])];
    float x0 = a.position.x, y0 = a.position.y, x1 = x0, y1 = y0;
    for (int id : ids) {
        const SDL_FPoint& p = v[static_cast<std::size_t>(id)].position;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    if (x1 - x0 < eps || y1 - y0 < eps) return false;
    float uAt[2] = {-1, -1}, vAt[2] = {-1, -1};
    for (int id : ids) {
        const SDL_Vertex& p = v[static_cast<std::size_t>(id)];
        bool left = std::fabs(p.position.x - x0) < eps, right = std::fabs(p.position.x - x1) < eps;
        bool top = std::fabs(p.position.y - y0) < eps, bottom = std::fabs(p.position.y - y1) < eps;
        if (left == right || top == bottom) return false;  // not a corner
        float& u = uAt[right ? 1 : 0];
        float& t = vAt[bottom ? 1 : 0];
        if ((u >= 0 && std::fabs(u - p.tex_coord.x) > 1e-5f) || (t >= 0 && std::fabs(t - p.tex_coord.y) > 1e-5f)) return false;
        u = p.tex_coord.x;
        t = p.tex_coord.y;
    }
    // Only whole texels: anything else keeps the general path.
    auto texel = [](float c, int size, int& out) {
        float f = c * static_cast<float>(size);
        out = static_cast<int>(std::lround(f));
        return std::fabs(f - static_cast<float>(out)) < 0.01f && out >= 0 && out <= size;
    };
    int ul, ur, vt, vb;
    if (!texel(uAt[0], texW, ul) || !texel(uAt[1], texW, ur) || !texel(vAt[0], texH, vt) || !texel(vAt[1], texH, vb)) return false;
    if (ul == ur || vt == vb) return false;
    flip = (ul > ur ? SDL_FLIP_HORIZONTAL : 0) | (vt > vb ? SDL_FLIP_VERTICAL : 0);
    src = {std::min(ul, ur), std::min(vt, vb), std::abs(ur - ul), std::abs(vb - vt)};
    // The corners already stand on whole pixels (see draw), so the copy's truncation loses nothing.
    dst = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace

void MeshRenderer::draw(RenderContext& ctx) {
    if (!mesh || !material || !material->mainTexture) return;
    const Mesh& m = *mesh;
    if (m.triangles.empty() || m.uv.size() < m.vertices.size()) return;
    Texture& tex = *material->mainTexture;

    std::vector<SDL_Vertex> verts(m.vertices.size());
    SDL_Color col{draw::byte(color.r), draw::byte(color.g), draw::byte(color.b), draw::byte(color.a)};
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
        Vector2 w = object().localToWorld(m.vertices[i].xy());
        Vector2 s = ctx.view.worldToScreen(w);
        // Every corner on a whole pixel: quads that share an edge then meet without a gap at any
        // position of the mesh, and no pixel's centre lies on a tile's edge, where a renderer
        // may sample the neighbouring tile of the sheet.
        verts[i].position = {std::round(s.x), std::round(ctx.flipY(s.y))};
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
    bool clipped = draw::applyMask(ctx, *this);
    // Triangles carry the tint in their vertices (the texture's own modulation left white).
    auto geometry = [&](const int* first, std::size_t count) {
        DrawList& list = *ctx.list;
        DrawOp& op = draw::record(ctx, DrawOp::Kind::Geometry);
        op.texture = &tex;
        op.firstVertex = static_cast<std::uint32_t>(list.vertices.size());
        op.vertexCount = static_cast<std::uint32_t>(verts.size());
        op.firstIndex = static_cast<std::uint32_t>(list.indices.size());
        op.indexCount = static_cast<std::uint32_t>(count);
        list.vertices.insert(list.vertices.end(), verts.begin(), verts.end());
        list.indices.insert(list.indices.end(), first, first + count);
    };
    if (!ctx.software) {
        geometry(idx.data(), idx.size());
    } else {
        // In triangle order: runs of general triangles between the rectangles, which take the
        // tint from the texture's modulation.
        std::vector<int> pending;
        auto flush = [&] {
            if (pending.empty()) return;
            geometry(pending.data(), pending.size());
            pending.clear();
        };
        std::size_t i = 0;
        for (; i + 6 <= idx.size(); i += 6) {
            SDL_Rect src;
            SDL_FRect dst;
            int flip = 0;
            if (asRectangle(verts, &idx[i], tex.width(), tex.height(), src, dst, flip)) {
                flush();
                DrawOp& op = draw::record(ctx, DrawOp::Kind::Copy);
                op.texture = &tex;
                op.r = col.r, op.g = col.g, op.b = col.b, op.a = col.a;
                op.src = src;
                op.dst = dst;
                op.flip = static_cast<SDL_RendererFlip>(flip);
            } else {
                pending.insert(pending.end(), idx.begin() + static_cast<long>(i), idx.begin() + static_cast<long>(i) + 6);
            }
        }
        pending.insert(pending.end(), idx.begin() + static_cast<long>(i), idx.end());
        flush();
    }
    if (clipped) draw::clearMask(ctx);
}

std::shared_ptr<Component> MeshRenderer::clonePlatform() const { return std::make_shared<MeshRenderer>(*this); }

}  // namespace platform

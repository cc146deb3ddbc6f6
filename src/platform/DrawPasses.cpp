/*
 * Works out which pixels each recorded operation can touch and which it surely makes opaque, then
 * uses that to draw less. analyse comes first, as it fills in the bounds and opaque areas that the
 * other two passes read. occlude walks from the top of the picture down and gathers opaque areas
 * in the mask; mergeFills then joins equal dimmers that nothing separates. Bounds may err only on
 * the large side and opaque areas only on the small side, or something visible would be dropped.
 */
#include "platform/DrawPasses.h"

#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/Texture.h"

namespace platform::passes {

namespace {

bool integral(float v) { return std::floor(v) == v; }

// The pixels a rectangle at float coordinates touches. The software renderer truncates the
// corner and the size (a fill is at least one pixel wide and high); elsewhere pixel centres
// decide, so the bounds take the pixels cut at all and one more for safety.
PixelRect touched(const SDL_FRect& d, bool software, bool fill) {
    if (software) {
        // A copy at x 10.7 and 5.9 wide covers [10, 15): both numbers are cut before they are
        // added, so the right edge is not 16.
        const int x = static_cast<int>(d.x), y = static_cast<int>(d.y);
        int w = static_cast<int>(d.w), h = static_cast<int>(d.h);
        if (fill) w = std::max(w, 1), h = std::max(h, 1);
        return {x, y, x + std::max(w, 0), y + std::max(h, 0)};
    }
    // An edge at 10.5 gives 9 on the low side and 12 on the high side, while an edge at 10.0 stays
    // 10 on both.
    auto lo = [](float v) { return static_cast<int>(std::floor(v)) - (integral(v) ? 0 : 1); };
    auto hi = [](float v) { return static_cast<int>(std::ceil(v)) + (integral(v) ? 0 : 1); };
    return {lo(d.x), lo(d.y), hi(d.x + d.w), hi(d.y + d.h)};
}

// The pixels a rectangle surely covers whole.
PixelRect inner(const SDL_FRect& d, bool software, bool fill) {
    if (software) return touched(d, true, fill);
    // Rounding inwards can turn the box inside out: from 10.2 to 10.8 gives 11 and 10, which
    // PixelRect counts as empty.
    return {static_cast<int>(std::ceil(d.x)), static_cast<int>(std::ceil(d.y)), static_cast<int>(std::floor(d.x + d.w)),
            static_cast<int>(std::floor(d.y + d.h))};
}

// A rotated or flipped copy: the box around its four corners turned about the centre.
PixelRect turned(const DrawOp& op) {
    const float cx = op.dst.x + (op.hasCenter ? op.center.x : op.dst.w * 0.5f);
    const float cy = op.dst.y + (op.hasCenter ? op.center.y : op.dst.h * 0.5f);
    const double rad = op.angle * 3.14159265358979323846 / 180.0;
    const float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& [px, py] : {std::pair{op.dst.x, op.dst.y}, std::pair{op.dst.x + op.dst.w, op.dst.y},
                                std::pair{op.dst.x, op.dst.y + op.dst.h}, std::pair{op.dst.x + op.dst.w, op.dst.y + op.dst.h}}) {
        const float dx = px - cx, dy = py - cy;
        const float rx = cx + dx * cs - dy * sn, ry = cy + dx * sn + dy * cs;
        x0 = std::min(x0, rx), y0 = std::min(y0, ry), x1 = std::max(x1, rx), y1 = std::max(y1, ry);
    }
    return {static_cast<int>(std::floor(x0)) - 3, static_cast<int>(std::floor(y0)) - 3, static_cast<int>(std::ceil(x1)) + 3,
            static_cast<int>(std::ceil(y1)) + 3};
}

// The texels a copy takes, in the texture's own picture (a mirrored copy's rectangle turned back).
const Texture::Look* lookOf(const DrawOp& op) {
    if (op.texture == nullptr) return nullptr;
    const Texture& t = *op.texture;
    switch (op.picture) {
        case DrawPicture::Main: return &t.look(op.src.x, op.src.y, op.src.w, op.src.h);
        // In a texture 100 wide, texels 10 to 30 of the mirrored picture are 70 to 90 of its own:
        // 100 - 10 - 20 = 70.
        case DrawPicture::Mirrored: return &t.look(t.width() - op.src.x - op.src.w, op.src.y, op.src.w, op.src.h);
        // Null means nothing is known about the texels, so callers must not take them for opaque
        // or clear.
        default: return nullptr;
    }
}

// (c * a) / 255 as the software renderer's modulation and blending compute it.
int mul(int c, int a) { return c * a / 255; }

// One stretched copy of a single colour as the fill that draws the same pixels.
void asFill(DrawOp& op, Color32 texel) {
    op.kind = DrawOp::Kind::Fill;
    op.r = static_cast<std::uint8_t>(mul(texel.r, op.r));
    op.g = static_cast<std::uint8_t>(mul(texel.g, op.g));
    op.b = static_cast<std::uint8_t>(mul(texel.b, op.b));
    op.a = static_cast<std::uint8_t>(mul(texel.a, op.a));
    op.texture = nullptr;
    op.flip = SDL_FLIP_NONE;
    if (op.a == 255) op.blend = SDL_BLENDMODE_NONE;
}

// Alpha 0 is not enough by itself: an unblended operation still writes its colour over what is
// there.
bool blendsAway(const DrawOp& op) { return op.a == 0 && (op.blend == SDL_BLENDMODE_BLEND || op.blend == SDL_BLENDMODE_ADD); }

// Sets bounds, opaque area and binary flag; false when the operation can show nothing.
bool settle(DrawOp& op, const DrawList& list, const Output& out) {
    if (blendsAway(op)) return false;
    const bool plain = op.angle == 0.0 && op.flip == SDL_FLIP_NONE;
    op.opaque = {};
    op.binary = false;
    switch (op.kind) {
        case DrawOp::Kind::Fill:
            if (!out.software && (op.dst.w <= 0.0f || op.dst.h <= 0.0f)) return false;
            op.bounds = touched(op.dst, out.software, true);
            if (op.blend == SDL_BLENDMODE_NONE || (op.blend == SDL_BLENDMODE_BLEND && op.a == 255)) {
                op.opaque = inner(op.dst, out.software, true);
                op.binary = true;
            }
            break;
        case DrawOp::Kind::Copy: {
            // The software renderer truncates a copy's size: under one pixel, nothing is drawn.
            if (out.software ? (static_cast<int>(op.dst.w) <= 0 || static_cast<int>(op.dst.h) <= 0)
                             : (op.dst.w <= 0.0f || op.dst.h <= 0.0f))
                return false;
            op.bounds = plain ? touched(op.dst, out.software, false) : turned(op);
            const Texture::Look* look = lookOf(op);
            // Clear texels copied without blending still overwrite the target, so such a copy
            // stays.
            if (look != nullptr && look->coverage == Texture::Coverage::Clear && op.blend != SDL_BLENDMODE_NONE) return false;
            const bool opaqueTexels = look != nullptr && look->coverage == Texture::Coverage::Opaque;
            // A rotated or flipped copy goes through a turned picture: no certain pixels there.
            if (op.blend == SDL_BLENDMODE_NONE && plain) {
                op.opaque = inner(op.dst, out.software, false);
                op.binary = true;
            } else if (op.blend == SDL_BLENDMODE_BLEND && op.a == 255 && look != nullptr && plain) {
                // Holes may lie anywhere in the rectangle, so the opaque area stays empty; analyse
                // has already turned plain full-alpha copies of opaque texels into fills or
                // unblended copies, which take other branches.
                op.binary = opaqueTexels || look->coverage == Texture::Coverage::Binary;
            }
            break;
        }
        case DrawOp::Kind::Geometry: {
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (std::uint32_t i = 0; i < op.vertexCount; ++i) {
                const SDL_FPoint& p = list.vertices[op.firstVertex + i].position;
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            op.bounds = {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                         static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
            break;
        }
    }
    PixelRect area{0, 0, out.width, out.height};
    // The opaque area is cut as well as the bounds: a fill from 0 to 100 under a clip from 20 to
    // 50 hides only what lies between 20 and 50.
    if (op.clipped) area = area.intersect({op.clip.x, op.clip.y, op.clip.x + op.clip.w, op.clip.y + op.clip.h});
    op.bounds = op.bounds.intersect(area);
    op.opaque = op.opaque.intersect(area);
    return !op.bounds.empty();
}

}  // namespace

void analyse(DrawList& list, const Output& out) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.ops.size(); ++i) {
        // Works on a copy and writes it back at kept, which never passes i, so an operation is not
        // overwritten before it is read.
        DrawOp op = list.ops[i];
        if (op.kind == DrawOp::Kind::Copy && op.angle == 0.0 && op.flip == SDL_FLIP_NONE && op.blend == SDL_BLENDMODE_BLEND) {
            const Texture::Look* look = lookOf(op);
            const bool stretched = static_cast<int>(op.dst.w) != op.src.w || static_cast<int>(op.dst.h) != op.src.h;
            // A copy 0.5 wide draws nothing in software, but the fill made from it would be one
            // pixel wide, so it must not be turned into one.
            const bool drawn = static_cast<int>(op.dst.w) > 0 && static_cast<int>(op.dst.h) > 0;
            if (look != nullptr && look->uniform && (stretched || !out.software) && (drawn || !out.software)) {
                asFill(op, look->color);
            } else if (look != nullptr && look->coverage == Texture::Coverage::Opaque && op.a == 255) {
                op.blend = SDL_BLENDMODE_NONE;
            }
        }
        // settle has to come after the changes above, since the blend mode decides whether there
        // is an opaque area.
        if (settle(op, list, out)) list.ops[kept++] = op;
    }
    list.ops.resize(kept);
}

void occlude(DrawList& list, const Output& out, CoverageMask& mask) {
    mask.reset(out.width, out.height);
    std::vector<DrawOp> kept;
    kept.reserve(list.ops.size());
    std::vector<PixelRect> pieces;
    constexpr std::size_t kMostPieces = 16;
    // Last drawn comes first, so the mask holds just what lies above the operation being tested.
    for (std::size_t i = list.ops.size(); i-- > 0;) {
        DrawOp& op = list.ops[i];
        if (mask.covers(op.bounds)) continue;
        if (op.kind == DrawOp::Kind::Fill && out.software && mask.uncovered(op.bounds, pieces, kMostPieces) && pieces.size() > 0 &&
            !(pieces.size() == 1 && pieces[0] == op.bounds)) {
            // Only what still shows of a fill is drawn: the same pixels, fewer of them.
            const PixelRect opaque = op.opaque;
            // kept is filled back to front, so the pieces go in backwards too and come out in
            // their own order after the reversal at the end.
            for (std::size_t k = pieces.size(); k-- > 0;) {
                DrawOp part = op;
                const PixelRect& p = pieces[k];
                part.dst = {static_cast<float>(p.x0), static_cast<float>(p.y0), static_cast<float>(p.x1 - p.x0),
                            static_cast<float>(p.y1 - p.y0)};
                part.bounds = p;
                part.opaque = opaque.intersect(p);
                kept.push_back(part);
            }
        } else {
            kept.push_back(op);
        }
        // Added only after the test, or the operation would count as hidden by itself.
        mask.fill(op.opaque);
    }
    list.ops.assign(kept.rbegin(), kept.rend());
}

int mergedAlpha(const std::vector<int>& colors, const std::vector<int>& alphas) {
    // The answer is remembered for the life of the program, failures included, because a search
    // may try seven alphas against 256 values for each colour.
    static std::map<std::pair<std::vector<int>, std::vector<int>>, int> known;
    auto key = std::make_pair(colors, alphas);
    if (auto it = known.find(key); it != known.end()) return it->second;
    auto blend = [](int col, int a, int d) { return a == 255 ? col : mul(col, a) + mul(d, 255 - a); };
    double through = 1.0;
    for (int a : alphas) through *= (255.0 - a) / 255.0;
    // Two fills of alpha 128 let about 0.248 of what is below through, so ideal is 192 and the
    // loop tries 189 to 195, taking the first that fits.
    const int ideal = static_cast<int>(std::lround(255.0 * (1.0 - through)));
    int best = -1;
    for (int a = std::max(1, ideal - 3); a <= std::min(254, ideal + 3) && best < 0; ++a) {
        bool ok = true;
        for (int c : colors) {
            for (int d = 0; d < 256 && ok; ++d) {
                int stacked = d;
                for (int al : alphas) stacked = blend(c, al, stacked);
                ok = std::abs(stacked - blend(c, a, d)) <= 1;
            }
        }
        if (ok) best = a;
    }
    known.emplace(std::move(key), best);
    return best;
}

void mergeFills(DrawList& list, const Output& out) {
    // The blend that mergedAlpha reproduces is the software renderer's, so elsewhere its one-step
    // limit would have no ground.
    if (!out.software) return;
    std::vector<DrawOp>& ops = list.ops;
    std::vector<bool> gone(ops.size(), false);
    // The alphas each fill stands for, bottom first.
    std::vector<std::vector<int>> stack(ops.size());
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const DrawOp& low = ops[i];
        if (gone[i] || low.kind != DrawOp::Kind::Fill || low.blend != SDL_BLENDMODE_BLEND || low.a == 255) continue;
        if (stack[i].empty()) stack[i] = {low.a};
        for (std::size_t j = i + 1; j < ops.size(); ++j) {
            // Operations that do not touch the rectangle are passed over, as moving the lower fill
            // above them changes nothing.
            if (gone[j] || ops[j].bounds.intersect(low.bounds).empty()) continue;
            const DrawOp& high = ops[j];
            // The first later operation over the rectangle decides: the same dimmer again, or not.
            const bool same = high.kind == DrawOp::Kind::Fill && high.blend == SDL_BLENDMODE_BLEND && high.a != 255 &&
                              high.bounds == low.bounds && high.r == low.r && high.g == low.g && high.b == low.b &&
                              stack[j].empty();
            // Anything else over the rectangle ends the search: the lower fill would otherwise
            // move above something drawn on top of it.
            if (!same) break;
            // The list keeps the original alphas, so a third fill is checked against the whole
            // stack and rounding errors do not pile up from merge to merge.
            std::vector<int> alphas = stack[i];
            alphas.push_back(high.a);
            const int a = mergedAlpha({low.r, low.g, low.b}, alphas);
            if (a < 0) break;
            // Drawn where the later one was: nothing between them touches the rectangle.
            gone[i] = true;
            ops[j].a = static_cast<std::uint8_t>(a);
            stack[j] = std::move(alphas);
            break;
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (!gone[i]) ops[kept++] = ops[i];
    }
    ops.resize(kept);
}

}  // namespace platform::passes

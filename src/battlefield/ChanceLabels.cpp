/*
 * Chooses a spot for each shown hit-chance label by trying eight places round its unit and
 * measuring how much each would cover. The bars of all units are gathered first, then labels are
 * placed one by one, each counting as an obstacle for those after it. The order of the units
 * therefore affects the result.
 */
#include "battlefield/ChanceLabels.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "battlefield/UnitGFXClass.h"
#include "platform/SpriteRenderer.h"

namespace {

using platform::Rect;
using platform::Vector2;

constexpr float GAP = 0.05f;

// An a without width and height counts as nothing, which lets Figure start from an empty Rect
// without pulling in the origin.
Rect Union(const Rect& a, const Rect& b) {
    if (a.w <= 0.0f && a.h <= 0.0f) return b;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// The unit's picture with its bars, side triangles and swords marker, in the world.
Rect Figure(const UnitGFXClass& g) {
    Rect r;
    if (const platform::SpriteRenderer* s = g.GetSpriteRend()) r = Union(r, s->worldBounds());
    for (const Rect& bar : g.BarBounds()) r = Union(r, bar);
    for (platform::Object* t : {g.Ptr_TriangleLeft, g.Ptr_TriangleRight}) {
        const auto* s = t && t->activeInHierarchy() ? t->get<platform::SpriteRenderer>() : nullptr;
        if (s) r = Union(r, s->worldBounds());
    }
    if (g.Ptr_SwordsRend) r = Union(r, g.Ptr_SwordsRend->worldBounds());
    return r;
}

// Sums the overlaps one by one, so an area shared by two of the others counts twice.
float Covered(const Rect& r, const std::vector<Rect>& others) {
    float area = 0.0f;
    for (const Rect& o : others) {
        const Rect i = r.intersect(o);
        area += i.w * i.h;
    }
    return area;
}

}  // namespace

void PlaceChanceLabels(const std::vector<UnitGFXClass*>& units) {
    std::vector<Rect> bars;
    for (const UnitGFXClass* g : units) {
        if (g == nullptr) continue;
        const std::vector<Rect> own = g->BarBounds();
        bars.insert(bars.end(), own.begin(), own.end());
    }
    std::vector<Rect> labels;
    for (UnitGFXClass* g : units) {
        if (g == nullptr || !g->ChanceToHitShown()) continue;
        const Rect fig = Figure(*g);
        const Rect now = g->ChanceToHitBounds();
        const float w = now.w, h = now.h;
        const Vector2 c = fig.center();
        // Places are label centres, hence the half height: with the figure's top at 2.0 and a
        // label 0.4 high, above is 2.0 + 0.05 + 0.2 = 2.25.
        const float above = fig.yMax() + GAP + h * 0.5f, below = fig.y - GAP - h * 0.5f;
        const float left = fig.x - GAP - w * 0.5f, right = fig.xMax() + GAP + w * 0.5f;
        const std::array<Vector2, 8> places = {{{c.x, above}, {c.x, below}, {left, c.y}, {right, c.y},
                                                {left, above}, {right, above}, {left, below}, {right, below}}};
        float best = std::numeric_limits<float>::max();
        Vector2 bestAt = places[0];
        for (const Vector2& p : places) {
            const Rect r{p.x - w * 0.5f, p.y - h * 0.5f, w, h};
            const float cover = Covered(r, bars) + Covered(r, labels);
            // Strictly less, so of equally covered places the earlier in the list wins.
            if (cover < best) {
                best = cover;
                bestAt = p;
            }
            // The small tolerance lets a sliver left by float rounding pass as free.
            if (cover <= 1e-6f) break;
        }
        g->SetChanceToHitCentre(bestAt);
        // Read again after the move, since now still holds the bounds from before it.
        labels.push_back(g->ChanceToHitBounds());
    }
}

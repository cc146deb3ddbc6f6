/*
 * Positions the active children of layout containers in the parent's local space, where y grows
 * upward, so later rows get smaller y values. applyAll() first collects the groups of the active
 * objects and then applies them; each apply() works from its own rectangle and its children's
 * sizes.
 */
#include "platform/Layout.h"

#include <algorithm>
#include <functional>

#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace platform {

namespace {

// Puts a child's rectangle with its top-left corner at (left, top) of the parent's local space.
void placeTopLeft(Object& child, float left, float top) {
    auto& r = RectTransform::of(child);
    Vector2 piv = r.pivot();
    Vector3 p = child.localPosition();
    // The position is that of the pivot: a 100 by 40 child with pivot (0.5, 0.5) placed at (0,
    // 200) gets (50, 180).
    child.setLocalPosition({left + piv.x * r.width(), top - (1.0f - piv.y) * r.height(), p.z});
}

}  // namespace

void LayoutGroup::applyAll(Scene& scene) {
    std::vector<std::pair<int, LayoutGroup*>> groups;
    std::function<void(Object&, int)> walk = [&](Object& o, int depth) {
        // An inactive object hides its whole subtree, so groups below it are not applied.
        if (!o.activeSelf()) return;
        for (const auto& c : o.components()) {
            if (auto* g = dynamic_cast<LayoutGroup*>(c.get())) groups.emplace_back(depth, g);
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i), depth + 1);
    };
    for (const auto& r : scene.roots()) walk(*r, 0);
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [d, g] : groups) g->apply();
}

void VerticalLayout::apply() {
    Rect area = RectTransform::of(object()).localRect();
    float top = area.yMax() - paddingTop;
    float innerLeft = area.x + paddingLeft, innerRight = area.xMax() - paddingRight;
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        Object& ch = *object().child(i);
        // Skipped children take neither height nor spacing, so the list closes up.
        if (!ch.activeSelf() || ch.destroyPending()) continue;
        auto& r = RectTransform::of(ch);
        float left = align == Align::Left ? innerLeft
                     : align == Align::Right ? innerRight - r.width()
                                             : (innerLeft + innerRight - r.width()) * 0.5f;
        placeTopLeft(ch, left, top);
        top -= r.height() + spacing;
    }
}

std::shared_ptr<Component> VerticalLayout::clonePlatform() const { return std::make_shared<VerticalLayout>(*this); }

void GridLayout::apply() {
    Rect area = RectTransform::of(object()).localRect();
    // At least one column, as the count divides below.
    int cols = std::max(1, columns);
    int n = 0;
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        Object& ch = *object().child(i);
        if (!ch.activeSelf() || ch.destroyPending()) continue;
        auto& r = RectTransform::of(ch);
        // The size is set before placing, because placeTopLeft reads it.
        r.setSize(cellSize);
        // n counts placed children only. With 3 columns, n = 4 lands in column 1, row 1.
        int col = n % cols, row = n / cols;
        placeTopLeft(ch, area.x + paddingLeft + static_cast<float>(col) * (cellSize.x + spacing.x),
                     area.yMax() - paddingTop - static_cast<float>(row) * (cellSize.y + spacing.y));
        ++n;
    }
}

std::shared_ptr<Component> GridLayout::clonePlatform() const { return std::make_shared<GridLayout>(*this); }

}  // namespace platform

#include "platform/Renderable.h"

#include "platform/Scene.h"

namespace platform {

bool Renderable::visible() const { return enabled && object().activeInHierarchy() && !object().destroyPending(); }

SortKey Renderable::sortKey() const {
    return {object().scene().sortingLayerIndex(sortingLayerName), sortingOrder, creationIndex()};
}

void Renderable::copyRenderableTo(Renderable& other) const {
    other.enabled = enabled;
    other.sortingLayerName = sortingLayerName;
    other.sortingOrder = sortingOrder;
    other.mask = mask;
}

}  // namespace platform

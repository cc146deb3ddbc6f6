/*
 * Decides whether a renderer may be drawn and builds its sort key, where creation index settles
 * ties.
 */
#include "platform/Renderable.h"

#include "platform/Scene.h"

namespace platform {

bool Renderable::visible() const { return enabled && object().activeInHierarchy() && !object().destroyPending(); }

SortKey Renderable::sortKey() const {
    return {object().scene().sortingLayerIndex(sortingLayerName), sortingOrder, creationIndex()};
}

}  // namespace platform

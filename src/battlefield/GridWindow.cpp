/*
 * Passes pointer events to the current battle. Presses and releases are first converted from a
 * screen position to a grid position, which needs the grid to exist. Drags are sent as the
 * movement since the previous event, with move remembering the last position. Without a battle,
 * events are dropped.
 */
#include "battlefield/GridWindow.h"

#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"
#include "platform/Camera.h"
#include "shell/GameEngine.h"

using platform::PointerEvent;

bool GridWindow::handles(PointerEvent kind) const {
    return kind == PointerEvent::Down || kind == PointerEvent::Up || kind == PointerEvent::BeginDrag ||
           kind == PointerEvent::Drag || kind == PointerEvent::EndDrag;
}

void GridWindow::onPointer(PointerEvent kind, platform::PointerEventData& data) {
    CombatEngine* combat = GameEngine::Ptr_CombatEngine;
    if (combat == nullptr) return;
    switch (kind) {
        case PointerEvent::Down:
            if (combat->Grid != nullptr) combat->PointerDown(combat->Grid->ConvertToGridPos(data.position), data.button);
            break;
        case PointerEvent::Up:
            if (combat->Grid != nullptr) combat->PointerUp(combat->Grid->ConvertToGridPos(data.position), data.button);
            break;
        case PointerEvent::BeginDrag: move = data.position; break;
        case PointerEvent::Drag:
            // The difference is old minus new: a pointer going from x 100 to 110 sends -10.
            // Updating move afterwards keeps each difference to one event.
            combat->Drag(move - data.position, CombatGridClass::TouchCamera().screenToWorld(data.position));
            move = data.position;
            break;
        default: break;
    }
}

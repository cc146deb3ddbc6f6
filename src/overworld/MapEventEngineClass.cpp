#include "overworld/MapEventEngineClass.h"

void MapEventEngineClass::Init() {}

bool MapEventEngineClass::HandleEvents(float time) {
    if (Events.empty()) return false;
    const int type = Events.front().type;
    RunHead(Events.front());
    // A handler may have queued more events; the head is still element 0.
    EventClass& head = Events.front();
    if (head.timed) {
        head.time -= time;
        if (head.time <= 0.0f) head.delete_ = true;
    }
    if (head.delete_) Events.erase(Events.begin());
    return type != TYPE_ENGINECYCLE;
}

void MapEventEngineClass::RunHead(EventClass& e) {
    switch (e.type) {
        // Pauses: a timed one leaves through the tail when its time runs out.
        case TYPE_WAIT:
        case TYPE_PARTIESMOVETOTILE:
        case TYPE_MOVEOBJECTTOWARDPOS:
        case TYPE_SHAKEMAPSCREEN:
            break;
        default:
            e.delete_ = true;
            break;
    }
}

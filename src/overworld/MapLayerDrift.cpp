// The drift of the two scroll layers: a fixed step every 0.05 s, kept within one layer extent of
// zero either way.
#include "model/MapClass.h"
#include "model/MapLayerClass.h"
#include "overworld/MapEngine.h"
#include "overworld/TileLUTCLass.h"
#include "shell/GameEngine.h"

namespace {

constexpr float SCROLL_TICK = 0.05f;

double Wrapped(double v, double extent) {
    if (v <= -extent) return v + extent;
    if (v >= extent) return v - extent;
    return v;
}

}  // namespace

void MapClass::UpdateMap(float time) {
    Scroll_Timer += time;
    if (Scroll_Timer < SCROLL_TICK) return;
    Scroll_Timer = 0.0f;  // the surplus is dropped
    b_scrolllayer.UpdateLayerMovement();
    f_scrolllayer.UpdateLayerMovement();
}

void MapLayerClass::UpdateLayerMovement() {
    if (!used()) return;
    const TileLUTCLass& lut = *GameEngine::Ptr_MapEngine->TileLUT;
    const double a = static_cast<double>(width()) * lut.tilewidth;
    const double b = static_cast<double>(height()) * lut.tileheight;
    moveoffsetX = Wrapped(moveoffsetX + moveovertimeX, a);
    moveoffsetY = Wrapped(moveoffsetY + moveovertimeY, b);
}

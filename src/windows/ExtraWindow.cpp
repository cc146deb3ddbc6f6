/*
 * Slides a panel along local x: unless instant, Open and Close flip is_Open at once and start the
 * timer, and Update then moves the panel.
 */
#include "windows/ExtraWindow.h"

#include <algorithm>

void ExtraWindow::Place(float x) { object().setLocalPosition(platform::Vector3(x, Y, 0.0f)); }

void ExtraWindow::Open(bool instant) {
    if (is_Open) return;
    is_Open = true;
    if (instant) {
        Place(xbase);
    } else {
        animate = OPENING;
        timer = 0.0f;
    }
}

void ExtraWindow::Close(bool instant) {
    if (!is_Open) return;
    is_Open = false;
    if (instant) {
        Place(xbase + xup);
    } else {
        animate = CLOSING;
        timer = 0.0f;
    }
}

void ExtraWindow::Update(float dt) {
    if (animate == IDLE) return;
    timer = std::min(timer + dt, timer_max);
    const float part = timer / timer_max;
    // With the default values the panel opens from 215 to 115; halfway, at 0.15 seconds, it stands
    // at 165.
    Place(animate == OPENING ? (xbase + xup) - part * xup : xbase + part * xup);
    if (timer >= timer_max) animate = IDLE;
}

#pragma once
// What a scrolling list window keeps about its rows: the first entry shown, the selected row, the
// entries under a press and a drag, the scrollbar and the blink of the selected row. The item,
// spell and town lists each hold one and steer it from their own operations.
#include <functional>
#include <vector>

#include "model/ByteColor.h"
#include "platform/Color.h"
#include "platform/Object.h"
#include "platform/Vec.h"

class ItemDrag;

namespace windows {

class ListCursor {
public:
    // Set in the scene.
    platform::Object* Slider = nullptr;

    ByteColor BflashColor{103, 81, 221, 255};
    bool bflash_updown = true;
    float bflash_timer = 0.0f;
    float bflash_timerMAX = 0.2f;
    int selectedbutton;
    int index = 0;
    int presseditem = -1;
    int draggingitem = -1;
    float Timer_scroll = 0.0f;

    explicit ListCursor(int selected) : selectedbutton(selected) {}

    // A press or drag starting on row b holds the entry under it, so it stays put while the list
    // scrolls.
    void Press(int b) { presseditem = index + b; }
    void StopPressing() { presseditem = -1; }
    void Drag(int b) { draggingitem = index + b; }
    void StopDragging() { draggingitem = -1; }
    // The entry the dragged one was dropped on (row b), or -1 where the drop changes nothing: no
    // drag, the dragged entry itself, or either one outside the `count` entries.
    int DropTarget(int b, int count) const;

    void SetSliderValue(float v);
    // The first entry the scrollbar's value shows.
    int SliderIndex(int count, int rows) const;
    // One step of the selection with a key or arrow; the scrollbar follows.
    void Step(bool up, bool sound, int count, int rows);
    // Scrolling that needs no key: while a row is dragged past the top or bottom of `box`, a step
    // every tenth of a second, then a step for the mouse wheel. `step(up)` scrolls one entry.
    void DragAndWheelScroll(float dt, const std::vector<platform::Object*>& rows, platform::Object* box,
                            const std::function<void(bool)>& step);
    // The mouse wheel alone.
    static void WheelScroll(const std::function<void(bool)>& step);
    // The selected row's colour this frame, between its own colour and the flash colour.
    platform::Color Blink(float dt, platform::Color rowcolor);

    // Hides every row and clears its tint before a refresh fills the shown ones again.
    static void HideRows(const std::vector<platform::Object*>& rows);
    // Shows the rows that have an entry from `index` on and lets `fill` write entry p into its
    // row; the dragged entry's row body stays hidden, the pressed one is tinted.
    void ShowRows(const std::vector<platform::Object*>& rows, int count,
                  const std::function<void(ItemDrag&, int)>& fill) const;
};

// The drag row of list row b, or null outside the list or where the scene left it unset.
ItemDrag* ListRow(const std::vector<platform::Object*>& rows, int b);
// Whether list row b is there and shown (it has an entry).
bool ListRowShown(const std::vector<platform::Object*>& rows, int b);

}  // namespace windows

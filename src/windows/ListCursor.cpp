/*
 * Keeps the link between list entries and the fixed rows that show them: entry p stands in row p -
 * index. Step changes the selection, index and scrollbar together, while the drag and wheel
 * functions only call the step they are given. A refresh calls HideRows first and ShowRows after
 * it, because ShowRows skips rows without an entry and does not hide them.
 */
#include "windows/ListCursor.h"

#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/ValueBar.h"
#include "windows/ItemDrag.h"
#include "windows/ListBlink.h"
#include "windows/ListScroll.h"
#include "windows/WindowWidgets.h"

namespace windows {

namespace {

const platform::Color PRESSED_TINT(1.0f, 0.9f, 0.7f, 1.0f);
constexpr float EDGE_SCROLL_STEP = 0.1f;

}  // namespace

int ListCursor::DropTarget(int b, int count) const {
    if (b == -1 || draggingitem == -1) return -1;
    // With index 3 a drop on row 2 means entry 5.
    const int t = index + b;  // the list may have scrolled during the drag
    if (t == draggingitem || t < 0 || t >= count || draggingitem >= count) return -1;
    return t;
}

void ListCursor::SetSliderValue(float v) {
    if (auto* bar = Slider ? Slider->get<platform::ValueBar>() : nullptr) bar->setValue(v);
}

int ListCursor::SliderIndex(int count, int rows) const {
    const auto* bar = Slider ? Slider->get<platform::ValueBar>() : nullptr;
    // Without a scrollbar the value counts as 0, which shows the list from its first entry.
    return ListScroll::FirstVisibleEntry(bar ? bar->value() : 0.0f, count, rows);
}

void ListCursor::Step(bool up, bool sound, int count, int rows) {
    if (sound) PlaySound(SOUND_CLICK);
    // With 12 entries in 5 rows, a step down from row 4 at index 2 keeps row 4 and makes index 3;
    // the scrollbar then goes to 3/7.
    ListScroll::Step(up, selectedbutton, index, count, rows);
    SetSliderValue(ListScroll::ValueForIndex(index, count, rows));
}

void ListCursor::DragAndWheelScroll(float dt, const std::vector<platform::Object*>& rows, platform::Object* box,
                                    const std::function<void(bool)>& step) {
    Timer_scroll += dt;
    if (Timer_scroll > EDGE_SCROLL_STEP) {
        // Restarts from zero, so a long frame gives one step and not several.
        Timer_scroll = 0.0f;
        for (int b = 0; b < static_cast<int>(rows.size()); ++b) {
            ItemDrag* r = ListRow(rows, b);
            if (r == nullptr || !r->isdragging) continue;
            // Heights are measured from the middle of the box: at a height of 200, a copy above
            // 100 scrolls up and one below -100 scrolls down.
            const float half = box ? platform::RectTransform::of(*box).height() / 2.0f : 0.0f;
            const platform::Vector2 at = r->GetCopyPosition();
            if (at.y > half) {
                step(true);
            } else if (at.y < -half) {
                step(false);
            }
        }
    }
    WheelScroll(step);
}

void ListCursor::WheelScroll(const std::function<void(bool)>& step) {
    const float wheel = platform::Input::shared().scrollDelta();
    if (wheel > 0.0f) {
        step(true);
    } else if (wheel < 0.0f) {
        step(false);
    }
}

platform::Color ListCursor::Blink(float dt, platform::Color rowcolor) {
    // The temporary holds references to the flash state, so timer and direction carry over to the
    // next frame. With the default half of 0.2 seconds, its factor of 5 takes the blend from 0 to
    // 1.
    return ListBlink{BflashColor, bflash_updown, bflash_timer, bflash_timerMAX}.Step(dt, rowcolor);
}

void ListCursor::HideRows(const std::vector<platform::Object*>& rows) {
    for (int b = 0; b < static_cast<int>(rows.size()); ++b) {
        Show(rows[static_cast<std::size_t>(b)], false);
        if (ItemDrag* r = ListRow(rows, b)) r->ResetColor();
    }
}

void ListCursor::ShowRows(const std::vector<platform::Object*>& rows, int count,
                          const std::function<void(ItemDrag&, int)>& fill) const {
    for (int s = 0; s < static_cast<int>(rows.size()); ++s) {
        const int p = index + s;
        ItemDrag* row = ListRow(rows, s);
        if (p >= count || row == nullptr) continue;
        Show(rows[static_cast<std::size_t>(s)], true);
        Show(row->Ptr_Button, true);
        row->ResetColor();
        fill(*row, p);
        // Has to follow the Show above, which would bring the dragged row's body back.
        if (p == draggingitem) Show(row->Ptr_Button, false);
        if (p == presseditem) row->SetColor(PRESSED_TINT);
    }
}

ItemDrag* ListRow(const std::vector<platform::Object*>& rows, int b) {
    if (b < 0 || b >= static_cast<int>(rows.size())) return nullptr;
    platform::Object* o = rows[static_cast<std::size_t>(b)];
    return o ? o->get<ItemDrag>() : nullptr;
}

bool ListRowShown(const std::vector<platform::Object*>& rows, int b) {
    if (b < 0 || b >= static_cast<int>(rows.size())) return false;
    platform::Object* o = rows[static_cast<std::size_t>(b)];
    return o && o->activeSelf();
}

}  // namespace windows

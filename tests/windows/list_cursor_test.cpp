// Where a drop lands in a scrolling list: the dragged entry is held by its place in the list, the
// drop by its row, so a list that scrolled during the drag still pairs the right two entries.
#include <gtest/gtest.h>

#include "windows/ListCursor.h"

namespace {

TEST(ListCursorTest, DropTargetCountsTheScrollAndRefusesDropsThatChangeNothing) {
    const struct {
        const char* what;
        int dragged;  // entry, -1 for no drag
        int index;    // first entry shown at the drop
        int row;      // row dropped on, -1 for none
        int count;
        int target;
    } rows[] = {
        {"a drop on another row", 3, 0, 1, 6, 1},
        {"the list scrolled during the drag", 0, 2, 1, 6, 3},
        {"back onto the dragged entry after a scroll", 3, 2, 1, 6, -1},
        {"no drag under way", -1, 0, 1, 6, -1},
        {"not on a row", 2, 0, -1, 6, -1},
        {"a row past the last entry", 0, 2, 3, 5, -1},
        {"the dragged entry is gone from a shorter list", 5, 0, 1, 4, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        windows::ListCursor cursor(0);
        cursor.index = r.index;
        cursor.draggingitem = r.dragged;
        EXPECT_EQ(cursor.DropTarget(r.row, r.count), r.target);
    }
}

}  // namespace

/*
 * Feeds mouse presses, moves and releases to the fixture's backend, runs a frame and compares the
 * handler calls that resulted. Most tests share three rows whose handlers log the event and the
 * row's name, so order and receiver are checked together. Others ask the raycast directly which
 * object is on top, or use hit areas placed in the world instead of on a canvas. Positions go in
 * as screen pixels, so world points are converted through the main camera first.
 */
#include <gtest/gtest.h>

#include "PresentationFixture.h"
#include "platform/Button.h"
#include "platform/HitArea.h"
#include "platform/PointerEvents.h"

using namespace hftest;

namespace {

class PointerTest : public PresentationTest {
protected:
    // A list of rows, each a panel with an icon child; only the rows take the pointer.
    void SetUp() override {
        PresentationTest::SetUp();
        cv = &canvas();
        for (int i = 0; i < 3; ++i) {
            std::string name = "Row" + std::to_string(i);
            // The centres lie at y = 100, 0 and -100. With a height of 80, that leaves a gap of 20
            // between rows.
            Object& row = image(*cv, name, kBlue, {0.0f, 100.0f - 100.0f * i}, {300, 80});
            image(row, name + "Icon", kWhite, {-100, 0}, {40, 40});
            auto& h = row.add<PointerHandlers>();
            // Builds a handler for one kind of event. The name is captured by value because the
            // loop's string is gone when the handler runs, while the event word is a literal and
            // can stay a pointer.
            auto tag = [this, name](const char* what) {
                return [this, name, what](PointerEventData& d) {
                    std::string line = std::string(what) + ":" + name;
                    // A drop is the one event that involves two objects, so its line also names
                    // the dragged one, as in "drop:Row2<Row0".
                    if (std::string(what) == "drop") line += "<" + d.pointerDrag->name();
                    log.push_back(line);
                };
            };
            h.onPointerDown = tag("down");
            h.onPointerUp = tag("up");
            h.onEndDrag = tag("end");
            h.onDrop = tag("drop");
            // Deliberately silent, so the log does not depend on how many moves a drag is made of.
            h.onDrag = [](PointerEventData&) {};
            // The drag image: a copy of the row on top of everything, following the pointer.
            h.onBeginDrag = [this, &row, name](PointerEventData& d) {
                log.push_back("begin:" + name);
                Object& copy = scene.copyTree(row, cv);
                // Gives the copy a name of its own, so looking up the row by name cannot return
                // the drag image.
                copy.setName("ItemCopy");
                copy.get<RectTransform>()->setScreenPosition(d.position);
                // Kept as a handle, which tests false until a drag has begun and again once the
                // copy is destroyed.
                dragImage = copy.selfHandle();
            };
        }
        frame();
    }

    // Gives the centre of the named object's rectangle in screen pixels. The object must exist and
    // have a RectTransform, since both lookups are dereferenced at once.
    Vector2 screenOf(const char* name) { return scene.find(name)->get<RectTransform>()->screenRect().center(); }

    Object* cv = nullptr;
    std::vector<std::string> log;
    Handle<Object> dragImage;
};

}  // namespace

TEST_F(PointerTest, PressOnAnIconReachesTheRowThatHasTheHandler) {
    // The icon has no handlers of its own, so the press climbs to its parent and the log names the
    // row.
    backend.mouseDown(screenOf("Row1Icon"));
    backend.mouseUp(screenOf("Row1Icon"));
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down:Row1", "up:Row1"}));
}

TEST_F(PointerTest, DragEndsInDropOnAnotherRowWithUpDropEndOrderAndTheImageLeftOut) {
    Vector2 from = screenOf("Row0"), to = screenOf("Row2");
    backend.mouseDown(from);
    backend.mouseMove(from + Vector2{0, -5});  // within the threshold: still a press
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down:Row0"}));

    backend.mouseMove({to.x, (from.y + to.y) * 0.5f});
    backend.mouseMove(to);
    frame();
    ASSERT_TRUE(dragImage);
    // The copy has the row's widgets as they are now.
    EXPECT_EQ(dragImage->get<RectTransform>()->size(), Vector2(300, 80));
    EXPECT_EQ(dragImage->get<Image>()->color, kBlue.toColor());
    ASSERT_NE(dragImage->findChild("Row0Icon"), nullptr);
    // The copied icon must have an Image of its own, or a change to the drag image would show on
    // the row.
    EXPECT_NE(dragImage->findChild("Row0Icon")->get<Image>(), scene.find("Row0Icon")->get<Image>());
    // The drag image now lies over Row2, yet the drop reaches the row.
    dragImage->get<RectTransform>()->setScreenPosition(to);
    backend.mouseUp(to);
    frame();
    // The release goes to the pressed row first, then the drop to the row under the pointer, and
    // last the end to the dragged row.
    EXPECT_EQ(log, (std::vector<std::string>{"down:Row0", "begin:Row0", "up:Row0", "drop:Row2<Row0", "end:Row0"}));
}

TEST_F(PointerTest, DropOutsideEveryRowReachesNoOne) {
    backend.mouseDown(screenOf("Row0"));
    backend.mouseMove({20, 20});
    backend.mouseUp({20, 20});
    frame();
    // The release and the end still reach the row where the drag began. Only the drop needs a
    // receiver under the pointer, and here there is none.
    EXPECT_EQ(log, (std::vector<std::string>{"down:Row0", "begin:Row0", "up:Row0", "end:Row0"}));
}

TEST_F(PointerTest, DragThresholdIsASetting) {
    driver.pointer().dragThreshold = 100.0f;
    Vector2 from = screenOf("Row0");
    backend.mouseDown(from);
    // A move of 60 pixels stays under the threshold of 100, so no drag begins and the log shows a
    // plain press and release.
    backend.mouseMove(from + Vector2{0, -60});
    backend.mouseUp(from + Vector2{0, -60});
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down:Row0", "up:Row0"}));
}

TEST_F(PointerTest, ButtonsReportWhichOneWasPressed) {
    std::vector<PointerButton> seen;
    // Replaces the row's logging handler for this test, so releases are collected here by button.
    scene.find("Row1")->get<PointerHandlers>()->onPointerUp = [&](PointerEventData& d) { seen.push_back(d.button); };
    for (PointerButton b : {PointerButton::Right, PointerButton::Middle, PointerButton::Left}) {
        backend.mouseDown(screenOf("Row1"), b);
        backend.mouseUp(screenOf("Row1"), b);
    }
    frame();
    EXPECT_EQ(seen, (std::vector<PointerButton>{PointerButton::Right, PointerButton::Middle, PointerButton::Left}));
}

TEST_F(PointerTest, TopmostWinsAndInactiveOrNonTargetsAreSkipped) {
    Object& cover = image(*cv, "Cover", kRed, {0, 100}, {400, 100});  // over Row0, later in the tree
    // The centre of Row0 lies clear of its icon, which spans x from -120 to -80, so without the
    // cover the row itself is hit.
    EXPECT_EQ(driver.pointer().raycast(screenOf("Row0")), &cover);
    cover.get<Image>()->raycastTarget = false;
    EXPECT_EQ(driver.pointer().raycast(screenOf("Row0")), scene.find("Row0"));
    cover.get<Image>()->raycastTarget = true;
    cover.setActive(false);
    EXPECT_EQ(driver.pointer().raycast(screenOf("Row0")), scene.find("Row0"));

    // A canvas on a higher layer is on top of one on a lower layer, whatever their creation order.
    cv->get<Canvas>()->setSorting("GUI", 0);
    Object& lower = canvas("UI", 5);
    Object& big = image(lower, "Big", kGreen, {0, 0}, {540, 960});
    // Order 5 on the lower layer loses to order 0 on the higher one, although the new image covers
    // the row.
    EXPECT_EQ(driver.pointer().raycast(screenOf("Row0")), scene.find("Row0"));
    // On the same layer the order decides, and 1 beats 0.
    lower.get<Canvas>()->setSorting("GUI", 1);
    EXPECT_EQ(driver.pointer().raycast(screenOf("Row0")), &big);
}

TEST_F(PointerTest, WorldAreasTakeTheSameHandlers) {
    Object& bar = scene.create("PartyBar");
    bar.setLocalPosition({0, -15, 0});
    auto& area = bar.add<RectHitArea>();
    area.size = {10, 4};
    area.sortingLayerName = "GUI";
    Object& box = scene.create("Box", &bar);
    auto& button = box.add<Button>();
    auto& boxArea = box.add<RectHitArea>();
    boxArea.size = {2, 2};
    boxArea.sortingLayerName = "GUI";
    // The box lies inside the bar on the same layer, so it needs a higher order to take the press.
    boxArea.sortingOrder = 1;
    int clicks = 0;
    button.addClickHandler([&] { ++clicks; });
    std::vector<std::string> swipes;
    auto& h = bar.add<PointerHandlers>();
    h.onBeginDrag = [&](PointerEventData&) { swipes.push_back("begin"); };
    h.onDrag = [&](PointerEventData&) { swipes.push_back("drag"); };
    h.onEndDrag = [&](PointerEventData&) { swipes.push_back("end"); };

    Vector2 boxPx = Camera::main().worldToScreen(Vector2{0, -15});
    backend.mouseDown(boxPx);
    backend.mouseUp(boxPx);
    // The bar spans x from -5 to 5 and the box from -1 to 1, so x = 4 hits the bar alone.
    Vector2 barPx = Camera::main().worldToScreen(Vector2{4, -15});
    backend.mouseDown(barPx);
    backend.mouseMove(barPx + Vector2{0, 40});
    backend.mouseUp(barPx + Vector2{0, 40});
    frame();
    EXPECT_EQ(clicks, 1);
    // A single move past the threshold brings both the begin and the first drag.
    EXPECT_EQ(swipes, (std::vector<std::string>{"begin", "drag", "end"}));

    // A swipe that starts on a box belongs to the bar: the box lets go and does not click.
    swipes.clear();
    backend.mouseDown(boxPx);
    backend.mouseMove(boxPx + Vector2{0, 40});
    frame();
    EXPECT_FALSE(button.isPressed());
    backend.mouseMove(boxPx);
    // The pointer is back over the box when it is released, yet this is no click, because the
    // button lost its press when the drag began.
    backend.mouseUp(boxPx);
    frame();
    EXPECT_EQ(clicks, 1);
    // The two moves give two drag lines, the second from the way back.
    EXPECT_EQ(swipes, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
}

TEST_F(PointerTest, CircleAreaGetsMouseDownAndItsMouseUpWhereverThePointerIs) {
    Object& unit = scene.create("Unit");
    unit.setLocalPosition({5, 5, 0});
    auto& c = unit.add<CircleHitArea>();
    c.radius = 1.0f;
    std::vector<std::string> got;
    c.onMouseDown = [&] { got.push_back("down"); };
    c.onMouseUp = [&] { got.push_back("up"); };
    auto px = [](Vector2 w) { return Camera::main().worldToScreen(w); };

    // Lies 1.5 from the centre with a radius of 1, so it misses. The release inside the circle
    // then reports nothing either, as no press came before it.
    backend.mouseDown(px({6.5f, 5}));  // outside the circle
    backend.mouseUp(px({5, 5}));
    // Lies about 0.99 from the centre (the root of 0.49 + 0.49), just inside the radius.
    backend.mouseDown(px({5.7f, 5.7f}));
    backend.mouseUp(px({-10, -10}));
    // The right button leaves no trace in the result: this area answers only the left one here.
    backend.mouseDown(px({5, 5}), PointerButton::Right);
    backend.mouseUp(px({5, 5}), PointerButton::Right);
    frame();
    EXPECT_EQ(got, (std::vector<std::string>{"down", "up"}));
}

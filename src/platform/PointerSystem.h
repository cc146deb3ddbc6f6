#pragma once
// Routes the mouse (standing in for touch) to widgets and world areas.
//  - down goes to the topmost hit, reaching the nearest ancestor that handles it;
//  - moves past the drag threshold begin a drag on the nearest drag handler of the press; when
//    that is not the pressed object, the pressed one gets its up then and no click;
//  - up, drag moves and drag end go to the pressed and dragged objects;
//  - on release after a drag: up, then click (if still over the pressed target), then drop on
//    the handler under the pointer (anything made since the drag began, such as the drag image,
//    is left out), then drag end.
// Keyboard focus for text inputs lives here too.
#include <string_view>
#include <vector>

#include "platform/PointerEvents.h"

namespace platform {

class Scene;
class TextInput;
class CircleHitArea;

class PointerSystem {
public:
    explicit PointerSystem(Scene& scene) : scene_(&scene) {}

    // Distance in screen pixels after which a press becomes a drag.
    float dragThreshold = 10.0f;

    void pointerDown(Vector2 screenPx, PointerButton button = PointerButton::Left);
    void pointerMove(Vector2 screenPx);
    void pointerUp(Vector2 screenPx, PointerButton button = PointerButton::Left);

    // Keyboard for the focused text input.
    void typeText(std::string_view utf8);
    void backspace();
    void submit();  // Return: ends editing
    TextInput* focused() const;
    void setFocus(TextInput* input);

    // The topmost object under a screen point that catches the pointer, or nullptr.
    Object* raycast(Vector2 screenPx, std::uint64_t madeBefore = UINT64_MAX) const;
    bool dragging() const { return dragging_; }
    Vector2 position() const { return position_; }

private:
    PointerTarget* targetFor(Object* from, PointerEvent kind) const;
    void send(PointerTarget* t, PointerEvent kind);

    Scene* scene_;
    PointerEventData data_;
    Vector2 position_;
    bool pressed_ = false;
    bool dragging_ = false;
    std::uint64_t dragBeganAt_ = 0;
    Handle<PointerTarget> downTarget_, clickTarget_, dragTarget_;
    Handle<CircleHitArea> circlePressed_;
    Handle<TextInput> focus_;
};

}  // namespace platform

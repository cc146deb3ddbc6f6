/*
 * Turns injected key, mouse and text events into state that game code polls. Each key or button
 * has a held state that lasts across frames, and pressed and released edges that last until
 * endFrame. Events are injected first, the scene then reads, and endFrame clears the edges, the
 * wheel and the typed text. Spending the presses hides key presses and typed text for the rest of
 * the frame, but leaves held keys, releases and the mouse as they are.
 */
#include "platform/Input.h"

#include <algorithm>
#include <array>
#include <string>

namespace platform {

namespace {

struct KeyName {
    std::string_view name;
    SDL_Keycode key;
};

// Names beyond the single letters and digits, which name themselves.
constexpr std::array kKeyNames{
    KeyName{"space", SDLK_SPACE},         KeyName{"return", SDLK_RETURN},
    KeyName{"escape", SDLK_ESCAPE},       KeyName{"backspace", SDLK_BACKSPACE},
    KeyName{"delete", SDLK_DELETE},       KeyName{"tab", SDLK_TAB},
    KeyName{"up", SDLK_UP},               KeyName{"down", SDLK_DOWN},
    KeyName{"left", SDLK_LEFT},           KeyName{"right", SDLK_RIGHT},
    KeyName{"page up", SDLK_PAGEUP},      KeyName{"page down", SDLK_PAGEDOWN},
    KeyName{"home", SDLK_HOME},           KeyName{"end", SDLK_END},
    KeyName{"insert", SDLK_INSERT},       KeyName{"caps lock", SDLK_CAPSLOCK},
    KeyName{"left shift", SDLK_LSHIFT},   KeyName{"right shift", SDLK_RSHIFT},
    KeyName{"left ctrl", SDLK_LCTRL},     KeyName{"right ctrl", SDLK_RCTRL},
    KeyName{"left alt", SDLK_LALT},       KeyName{"right alt", SDLK_RALT},
    KeyName{"enter", SDLK_KP_ENTER},      KeyName{".", SDLK_PERIOD},
    KeyName{",", SDLK_COMMA},             KeyName{"-", SDLK_MINUS},
    KeyName{"=", SDLK_EQUALS},            KeyName{"/", SDLK_SLASH},
    KeyName{"`", SDLK_BACKQUOTE},         KeyName{"f1", SDLK_F1},
    KeyName{"f2", SDLK_F2},               KeyName{"f3", SDLK_F3},
    KeyName{"f4", SDLK_F4},               KeyName{"f5", SDLK_F5},
    KeyName{"f6", SDLK_F6},               KeyName{"f7", SDLK_F7},
    KeyName{"f8", SDLK_F8},               KeyName{"f9", SDLK_F9},
    KeyName{"f10", SDLK_F10},             KeyName{"f11", SDLK_F11},
    KeyName{"f12", SDLK_F12},
};

}  // namespace

Input& Input::shared() {
    static Input instance;
    return instance;
}

SDL_Keycode Input::keyFromName(std::string_view name) {
    if (name.size() == 1) {
        char c = name[0];
        // Single letters match in either case; the longer names in the table must be given in
        // lower case.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return static_cast<SDL_Keycode>(c);
    }
    // Single punctuation marks are not caught above and are found here.
    for (const auto& k : kKeyNames) {
        if (k.name == name) return k.key;
    }
    return SDLK_UNKNOWN;
}

// A spent press stays recorded and is only hidden, so keyHeld still sees the key.
bool Input::keyPressed(SDL_Keycode key) const { return !spent_ && pressed_.contains(key); }
bool Input::keyHeld(SDL_Keycode key) const { return held_.contains(key); }
bool Input::keyReleased(SDL_Keycode key) const { return released_.contains(key); }

bool Input::keyPressed(std::string_view name) const {
    SDL_Keycode k = keyFromName(name);
    // keyDown accepts any code, SDLK_UNKNOWN included, so an unknown name must not be looked up.
    return k != SDLK_UNKNOWN && keyPressed(k);
}
bool Input::keyHeld(std::string_view name) const {
    SDL_Keycode k = keyFromName(name);
    return k != SDLK_UNKNOWN && keyHeld(k);
}
bool Input::keyReleased(std::string_view name) const {
    SDL_Keycode k = keyFromName(name);
    return k != SDLK_UNKNOWN && keyReleased(k);
}

bool Input::anyKey() const { return !held_.empty() || mouseHeld_ != 0; }
// Spending covers only the keys; a mouse press still counts.
bool Input::anyKeyPressed() const { return (!spent_ && !pressed_.empty()) || mousePressed_ != 0; }

const std::string& Input::typedText() const {
    // The result is a reference, so the empty text must outlive the call.
    static const std::string none;
    return spent_ ? none : typed_;
}

// One bit per button lets an int hold a set of them. A value outside the enum gives 0, which makes
// the queries false and the injections do nothing.
int Input::buttonBit(PointerButton b) {
    switch (b) {
        case PointerButton::Left: return 1;
        case PointerButton::Right: return 2;
        case PointerButton::Middle: return 4;
    }
    return 0;
}

bool Input::mouseHeld(PointerButton b) const { return (mouseHeld_ & buttonBit(b)) != 0; }
bool Input::mousePressed(PointerButton b) const { return (mousePressed_ & buttonBit(b)) != 0; }
bool Input::mouseReleased(PointerButton b) const { return (mouseReleased_ & buttonBit(b)) != 0; }

int Input::axisKey(SDL_Keycode negative, SDL_Keycode negative2, SDL_Keycode positive, SDL_Keycode positive2) const {
    auto down = [this](SDL_Keycode k) { return held_.contains(k) && !axisMuted_.contains(k); };
    int v = 0;
    // Two keys for the same direction count once: left with a gives -1, left with d gives 0.
    if (down(negative) || down(negative2)) v -= 1;
    if (down(positive) || down(positive2)) v += 1;
    return v;
}

float Input::axisRaw(std::string_view axis) const {
    if (axis == "Horizontal") return static_cast<float>(axisKey(SDLK_LEFT, SDLK_a, SDLK_RIGHT, SDLK_d));
    if (axis == "Vertical") return static_cast<float>(axisKey(SDLK_DOWN, SDLK_s, SDLK_UP, SDLK_w));
    return 0.0f;
}

// Keys pressed later are not muted, and keyUp lifts the mute of each key. keyHeld still reports a
// muted key as down.
void Input::resetInputAxes() { axisMuted_.insert(held_.begin(), held_.end()); }

void Input::keyDown(SDL_Keycode key) {
    if (!held_.insert(key).second) return;  // key repeat
    pressed_.insert(key);
}

void Input::keyUp(SDL_Keycode key) {
    // A release with no known press, such as one that follows a reset, makes no edge.
    if (held_.erase(key) == 0) return;
    // The pressed edge is left alone, so a key tapped within one frame reads as both pressed and
    // released though no longer held.
    released_.insert(key);
    axisMuted_.erase(key);
}

void Input::mouseMove(Vector2 screenYUp) { mouse_ = screenYUp; }

Vector2 Input::fromWindowPixels(int x, int yDown, int windowHeight) {
    // In a window 960 high, y 100 from the top becomes 860.
    return {static_cast<float>(x), static_cast<float>(windowHeight - yDown)};
}

void Input::mouseDown(PointerButton b) {
    int bit = buttonBit(b);
    if ((mouseHeld_ & bit) != 0) return;
    mouseHeld_ |= bit;
    mousePressed_ |= bit;
}

void Input::mouseUp(PointerButton b) {
    int bit = buttonBit(b);
    if ((mouseHeld_ & bit) == 0) return;
    mouseHeld_ &= ~bit;
    mouseReleased_ |= bit;
}

// Several wheel events in one frame add up.
void Input::scroll(float delta) { scroll_ += delta; }

void Input::typeText(std::string_view utf8) { typed_ += utf8; }

void Input::beginFrame() {
    // Edges are cleared at the end of a frame, so events that arrive between frames belong to
    // the next one; a spend made between frames (set-up code, a test) does not reach into it.
    spent_ = false;
}

// Held keys and buttons, muted axes and the mouse position carry over to the next frame.
void Input::endFrame() {
    pressed_.clear();
    released_.clear();
    mousePressed_ = 0;
    mouseReleased_ = 0;
    scroll_ = 0.0f;
    typed_.clear();
    spent_ = false;
}

// Held keys are dropped without a released edge, and the mouse position stays as it was.
void Input::reset() {
    held_.clear();
    axisMuted_.clear();
    mouseHeld_ = 0;
    endFrame();
}

}  // namespace platform

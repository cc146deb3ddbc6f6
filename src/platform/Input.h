#pragma once
// Keyboard and mouse polling for game code, fed by the backend (or a test) through the injection
// calls. Screen positions are window pixels with y pointing up.
#include <SDL2/SDL_keycode.h>

#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/PointerEvents.h"
#include "platform/Vec.h"

namespace platform {

class Input {
public:
    static Input& shared();

    // --- Queries (this frame) ---
    bool keyPressed(SDL_Keycode key) const;   // went down this frame
    bool keyHeld(SDL_Keycode key) const;      // is down
    bool keyReleased(SDL_Keycode key) const;  // went up this frame
    // By name: "a", "0", "space", "return", "escape", "left", "f1", "page up", ... (see keyFromName).
    bool keyPressed(std::string_view name) const;
    bool keyHeld(std::string_view name) const;
    bool keyReleased(std::string_view name) const;
    bool anyKey() const;         // any key or mouse button held
    bool anyKeyPressed() const;  // any key or mouse button went down this frame

    Vector2 mousePosition() const { return mouse_; }
    bool mouseHeld(PointerButton b) const;
    bool mousePressed(PointerButton b) const;
    bool mouseReleased(PointerButton b) const;
    // Wheel movement of this frame: positive away from the user.
    float scrollDelta() const { return scroll_; }

    // "Horizontal" (left/a -1, right/d +1) and "Vertical" (down/s -1, up/w +1); 0 for both or
    // neither, and 0 for an unknown axis name.
    float axisRaw(std::string_view axis) const;
    // Axes read 0 until each key held now has been released and pressed again.
    void resetInputAxes();

    // UTF-8 text typed this frame (for text fields).
    const std::string& typedText() const;

    // The rest of this frame reads no key press and no typed text: the press that changed which
    // window is in front is spent, and the window now in front starts with the next frame.
    void spendPresses() { spent_ = true; }
    bool pressesSpent() const { return spent_; }

    // The key code of a name (lower case, as above); SDLK_UNKNOWN when unknown.
    static SDL_Keycode keyFromName(std::string_view name);

    // --- Injection (backends and tests) ---
    void keyDown(SDL_Keycode key);  // repeats of a held key are ignored
    void keyUp(SDL_Keycode key);
    void mouseMove(Vector2 screenYUp);
    // SDL reports y down from the top of the window; this converts once.
    static Vector2 fromWindowPixels(int x, int yDown, int windowHeight);
    void mouseDown(PointerButton b);
    void mouseUp(PointerButton b);
    void scroll(float delta);
    void typeText(std::string_view utf8);

    // The frame driver calls beginFrame before handing over the frame's events and endFrame
    // after the scene's update; endFrame clears this frame's edges, wheel and typed text.
    void beginFrame();
    void endFrame();
    // Everything released, no edges (a test's fresh start, the window losing focus).
    void reset();

private:
    static int buttonBit(PointerButton b);
    int axisKey(SDL_Keycode negative, SDL_Keycode negative2, SDL_Keycode positive, SDL_Keycode positive2) const;

    std::unordered_set<SDL_Keycode> held_, pressed_, released_;
    // Keys held at the last axis reset; they count for no axis until released.
    std::unordered_set<SDL_Keycode> axisMuted_;
    int mouseHeld_ = 0, mousePressed_ = 0, mouseReleased_ = 0;
    Vector2 mouse_{};
    float scroll_ = 0.0f;
    std::string typed_;
    bool spent_ = false;
};

}  // namespace platform

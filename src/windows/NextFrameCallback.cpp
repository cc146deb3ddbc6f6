/*
 * Shows a window and arms a callback, stamped with the current frame, that hides the window before
 * calling the opener's close.
 */
#include "windows/NextFrameCallback.h"

#include "platform/Scene.h"
#include "shell/MenuClass.h"

void NextFrameCallback::ShowThenClose(platform::Object& window, std::function<void()> close) {
    MenuClass::SetWindowEnabled(window, true, true);
    Arm(
        [&window, close = std::move(close)] {
            MenuClass::SetWindowEnabled(window, false, false);
            if (close) close();
        },
        window.scene().frameCount());
}

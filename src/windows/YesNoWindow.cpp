/*
 * Shows a question and stores two callbacks, then runs the one that matches the button or key
 * used. Load comes first, since it opens the box and sets both callbacks. Either answer closes the
 * box and plays the click before its callback runs, so the callback may open another window.
 */
#include "windows/YesNoWindow.h"

#include "platform/Button.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "shell/SoundClass.h"
#include "windows/WindowHelpers.h"

void YesNoWindow::Load(const std::string& text, Ptr_AnswerFunc YesFunc, Ptr_AnswerFunc NoFunc) {
    MenuClass::SetWindowEnabled(object(), true, true);
    windows::SetLabel(Ptr_Text, text);
    Ptr_YesFunc = std::move(YesFunc);
    Ptr_NoFunc = std::move(NoFunc);
}

void YesNoWindow::Yes() { Answer(Ptr_YesFunc); }

void YesNoWindow::No() { Answer(Ptr_NoFunc); }

// f refers to one of the box's own members, which a Load inside the callback would overwrite;
// hence the copy.
void YesNoWindow::Answer(const Ptr_AnswerFunc& f) {
    MenuClass::SetWindowEnabled(object(), false, false);
    windows::PlaySound(windows::SOUND_CLICK);
    // The callback may open the box again with new callbacks.
    Ptr_AnswerFunc callback = f;
    if (callback) callback();
}

// Keys answer only while the box is the front window.
void YesNoWindow::Update(float /*dt*/) {
    if (!windows::ButtonReady(No_Btn)) return;
    const auto& in = platform::Input::shared();
    // The refusing keys are tested first, so N and Y pressed in one frame count as No.
    if (in.keyPressed("n") || in.keyPressed("escape") || in.keyPressed("space")) {
        No();
    } else if (in.keyPressed("y") || in.keyPressed("return")) {
        Yes();
    }
}

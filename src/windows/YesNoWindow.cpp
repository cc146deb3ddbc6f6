#include "windows/YesNoWindow.h"

#include "platform/Button.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "shell/SoundClass.h"

namespace {
constexpr int SOUND_CLICK = 12;
}

void YesNoWindow::Load(const std::string& text, Ptr_AnswerFunc YesFunc, Ptr_AnswerFunc NoFunc) {
    MenuClass::SetWindowEnabled(object(), true, true);
    if (auto* label = Ptr_Text ? Ptr_Text->get<platform::Label>() : nullptr) label->text = text;
    Ptr_YesFunc = std::move(YesFunc);
    Ptr_NoFunc = std::move(NoFunc);
}

void YesNoWindow::Yes() { Answer(Ptr_YesFunc); }

void YesNoWindow::No() { Answer(Ptr_NoFunc); }

void YesNoWindow::Answer(const Ptr_AnswerFunc& f) {
    MenuClass::SetWindowEnabled(object(), false, false);
    if (GameEngine::Ptr_GameEngine && GameEngine::Ptr_GameEngine->Sound) GameEngine::Ptr_GameEngine->Sound->Play(SOUND_CLICK);
    // The callback may open the box again with new callbacks.
    Ptr_AnswerFunc callback = f;
    if (callback) callback();
}

// Keys answer only while the box is the front window.
void YesNoWindow::Update(float /*dt*/) {
    auto* button = No_Btn ? No_Btn->get<platform::Button>() : nullptr;
    if (!button || !No_Btn->activeInHierarchy() || !button->enabled) return;
    const auto& in = platform::Input::shared();
    if (in.keyPressed("n") || in.keyPressed("escape") || in.keyPressed("space")) {
        No();
    } else if (in.keyPressed("y") || in.keyPressed("return")) {
        Yes();
    }
}

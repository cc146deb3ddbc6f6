#pragma once
// The yes/no question box that windows open over themselves; it answers through one of two
// callbacks.
#include <functional>
#include <string>

#include "platform/Object.h"

class YesNoWindow : public platform::Behaviour {
public:
    using Ptr_AnswerFunc = std::function<void()>;

    // Set in the scene.
    platform::Object* Ptr_Text = nullptr;
    platform::Object* Yes_Btn = nullptr;
    platform::Object* No_Btn = nullptr;

    Ptr_AnswerFunc Ptr_YesFunc;
    Ptr_AnswerFunc Ptr_NoFunc;

    void Load(const std::string& text, Ptr_AnswerFunc YesFunc, Ptr_AnswerFunc NoFunc);
    void Yes();
    void No();
    void Update(float dt) override;

private:
    void Answer(const Ptr_AnswerFunc& f);
};

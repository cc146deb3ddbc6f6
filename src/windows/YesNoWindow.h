#pragma once
// The yes/no question box. Its contents come with the window's own work.
#include <functional>

#include "platform/Object.h"

class YesNoWindow : public platform::Behaviour {
public:
    using Ptr_AnswerFunc = std::function<void()>;
    platform::Object* Ptr_Text = nullptr;
    platform::Object* Yes_Btn = nullptr;
    platform::Object* No_Btn = nullptr;
    Ptr_AnswerFunc Ptr_YesFunc;
    Ptr_AnswerFunc Ptr_NoFunc;
};

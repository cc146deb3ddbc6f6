#pragma once
// The on-screen keyboard for names. Its contents come with the window's own work.
#include <functional>
#include <string>

#include "platform/Object.h"

class KeyboardWindow : public platform::Behaviour {
public:
    using Ptr_DoneFunc = std::function<void(const std::string&)>;
    using Ptr_CancelFunc = std::function<void()>;
    Ptr_DoneFunc Ptr_Done;
    Ptr_CancelFunc Ptr_Cancel;
};

#pragma once
// The save and load slot window. Its contents come with the window's own work.
#include <functional>

#include "platform/Object.h"

class SaveWindowClass : public platform::Behaviour {
public:
    using Ptr_CloseFunc = std::function<void()>;
    Ptr_CloseFunc Ptr_Close;
};

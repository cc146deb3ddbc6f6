#pragma once
// A component that deletes its own object; buttons and animations in the scene call it.
#include "platform/Object.h"

class DestroyGameObject : public platform::Behaviour {
public:
    void DestroyMe() { object().destroy(); }
};

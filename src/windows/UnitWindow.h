#pragma once
// The unit window: one unit's details, skills and effects. Its contents come with the window's own work.

#include "platform/Object.h"

class UnitWindow : public platform::Behaviour {
};

#pragma once
// The town-gate list. Its contents come with the window's own work.

#include "platform/Object.h"

class TownWindow : public platform::Behaviour {
};

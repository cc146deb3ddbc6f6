#pragma once
// The spells window and casting outside battle. Its contents come with the window's own work.

#include "platform/Object.h"

class SpellsWindow : public platform::Behaviour {
};

#pragma once
// The backpack window over the player party's bag. Its contents come with the window's own work.

#include "platform/Object.h"

class BackpackWindow : public platform::Behaviour {
};

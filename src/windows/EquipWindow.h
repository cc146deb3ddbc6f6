#pragma once
// The equipment window of one unit. Its contents come with the window's own work.

#include "platform/Object.h"

class EquipWindow : public platform::Behaviour {
};

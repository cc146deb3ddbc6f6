#pragma once
// The church screen. Its contents come with the window's own work.

#include "platform/Object.h"

class ChurchWindow : public platform::Behaviour {
};

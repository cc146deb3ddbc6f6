#pragma once
// The skill list of the unit window. Its contents come with the window's own work.

#include "platform/Object.h"

class SkillWindow : public platform::Behaviour {
};

#pragma once
// The shop's trading screen. Its contents come with the window's own work.

#include "platform/Object.h"

class ShopWindow : public platform::Behaviour {
};

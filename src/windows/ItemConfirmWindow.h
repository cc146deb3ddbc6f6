#pragma once
// The amount dialog for buying, selling and dropping. Its contents come with the window's own work.

#include "platform/Object.h"

class ItemConfirmWindow : public platform::Behaviour {
};

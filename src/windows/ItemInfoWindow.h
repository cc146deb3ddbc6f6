#pragma once
// The item details pop-up; holds the one list of item icons. Its contents come with the window's own work.
#include <memory>
#include <vector>

#include "platform/Object.h"
#include "platform/Sprite.h"

class ItemInfoWindow : public platform::Behaviour {
public:
    // Indexed by an item's icon number; set in the scene.
    std::vector<std::shared_ptr<platform::Sprite>> IconGFX;
};

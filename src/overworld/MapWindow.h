#pragma once
// The map view: the tile meshes of the current map's layers. The tileset reader hands the sheet
// to the tile material.
#include <memory>

#include "platform/Material.h"
#include "platform/Object.h"

class MapWindow : public platform::Behaviour {
public:
    // Set in the scene.
    std::shared_ptr<platform::Material> TileMaterial;
};

#pragma once
// One cell of the battle grid: its sprite, a colour overlay lying on it, an obstacle sprite, its
// place in the drawing order and its six neighbours. Which unit stands on it is the battle
// controller's business.
#include <memory>
#include <vector>

#include "model/Coords.h"
#include "platform/Color.h"
#include "platform/Object.h"
#include "platform/Vec.h"

namespace platform {
class Sprite;
class SpriteRenderer;
}  // namespace platform

class HexClass {
public:
    int draworder = 0;
    int hextile = -1;
    int hexobject = -1;
    int MOVE_movement = 0;
    bool MOVE_success = false;
    bool MOVE_checked = false;
    bool MOVE_added = false;
    int flash = 0;
    int posx = -1;
    int posy = -1;
    // Upper left, up, upper right, lower right, down, lower left; (-1, -1) off the grid.
    std::vector<Coords> AdjHexes;
    bool colorchangeon = false;
    platform::Color32 colorchange{0, 0, 0, 0};
    float colorchangetime = 0.0f;
    float Timer_colorchange = 0.0f;

    // Makes the hex sprite (a copy of the template under the grid object), the overlay on it and
    // the hidden obstacle sprite.
    void Create(int number, int order, int x, int y, const platform::Object& Ptr_Hex, platform::Object& Ptr_GridObj);

    platform::Vector2 GetPos() const;
    void SetPos(platform::Vector2 pos);
    platform::Object* GetHexObj() const { return Hex; }

    void SetHexColor(platform::Color32 color);
    void ResetHexColor() { SetHexColor({255, 255, 255, 255}); }
    void SetFlashColor(platform::Color32 color);
    platform::Color32 GetFlashColor() const;
    void StopFlash() { SetFlashColor({0, 0, 0, 0}); }

    void ChangeTerrain(int htile, std::shared_ptr<platform::Sprite> graphic);
    void PutObject(int o, platform::Vector2 offset, std::shared_ptr<platform::Sprite> graphic);
    void RemoveObject();

    void ChangeColorTo(platform::Color32 col, float timeframe);
    void StopColorChange() { colorchangeon = false; }
    void UpdateColorChange(float time);

    // The renderers, for the drawing and tests that look at them.
    platform::SpriteRenderer* HexRenderer() const { return HexRend; }
    platform::SpriteRenderer* FlashRenderer() const { return FlashRend; }
    platform::SpriteRenderer* ObjectRenderer() const;
    platform::Object* ObjectObj() const { return Obj; }

private:
    platform::Object* Hex = nullptr;
    platform::Object* FlashHex = nullptr;
    platform::Object* Obj = nullptr;
    platform::SpriteRenderer* HexRend = nullptr;
    platform::SpriteRenderer* FlashRend = nullptr;
};

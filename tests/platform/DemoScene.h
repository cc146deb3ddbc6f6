/*
 * Fills the caller's scene with plain sprites, a masked bar, a textured mesh, world text and a
 * small canvas interface. The layer names are set first, as the later setSorting calls refer to
 * them. Sprites go through two local helpers, and their textures, like the mesh's, are made from
 * pixels in memory. No frame is run here: drawing is left to the caller.
 */
#pragma once
// A small scene that shows most of what the renderer does; the screenshot test draws it.
#include <memory>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Mesh.h"
#include "platform/Scene.h"
#include "platform/SpriteMask.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldText.h"

namespace hftest {

inline void buildDemoScene(platform::Scene& scene) {
    using namespace platform;
    scene.sortingLayers = {"Default", "Back", "Front", "UI", "GUI"};
    // Four pixels at 4 pixels per unit make one world unit, so the scale given to put is also the
    // sprite's size in world units.
    auto square = [](Color32 c) { return Sprite::whole(Texture::fromPixels(4, 4, std::vector<Color32>(16, c)), 4.0f); };
    // Returns the renderer so that a call can go on to set flipX, color or mask. Creation follows
    // the order of the calls, which decides ties.
    auto put = [&](const char* name, std::shared_ptr<Sprite> s, Vector2 at, float scale, const char* layer, int order) -> SpriteRenderer& {
        Object& o = scene.create(name);
        o.setLocalPosition({at.x, at.y, 0});
        o.setLocalScale({scale, scale, 1});
        auto& r = o.add<SpriteRenderer>();
        r.sprite = std::move(s);
        r.setSorting(layer, order);
        return r;
    };
    // Two layers with equal orders: the front layer wins although made first.
    put("front", square({200, 40, 40, 255}), {0, 12}, 4, "Front", 0);
    // Same centre but 8 units wide against 4, so a grey border of 2 units shows round the red
    // square.
    put("back", square({90, 90, 90, 255}), {0, 12}, 8, "Back", 0);
    // Equal keys: creation order.
    put("tieA", square({40, 180, 40, 255}), {-8, 12}, 3, "Front", 0);
    // One unit off in x and in y with sides of 3, so the two overlap in a 2 by 2 patch where the
    // tie can be seen.
    put("tieB", square({40, 40, 200, 255}), {-7, 11}, 3, "Front", 0);
    // Flipped: left half yellow, right half purple before the flip.
    std::vector<Color32> two(16);
    // i % 4 is the column: columns 0 and 1 are yellow, 2 and 3 purple, in each row.
    for (int i = 0; i < 16; ++i) two[static_cast<std::size_t>(i)] = (i % 4) < 2 ? Color32{230, 220, 40, 255} : Color32{120, 40, 160, 255};
    put("flipped", Sprite::whole(Texture::fromPixels(4, 4, two), 4.0f), {8, 12}, 3, "Front", 0).flipX = true;
    // Tinted white.
    put("tinted", square({255, 255, 255, 255}), {8, 5}, 3, "Front", 0).color = Color(1.0f, 0.5f, 0.0f, 1.0f);

    // A bar half hidden under its mask.
    Object& maskObj = scene.create("barMask");
    maskObj.setLocalPosition({0, 5, 0});
    auto& mask = maskObj.add<SpriteMask>();
    mask.size = {8, 1};
    mask.frontSortingOrder = 1;
    mask.backSortingOrder = 0;
    // put only scales evenly, so the 8 by 1 shape is set afterwards.
    put("barBack", square({60, 20, 20, 255}), {0, 5}, 1, "Front", 0).object().setLocalScale({8, 1, 1});
    // Centred on -4 and 8 wide, the bar spans x -8 to 0; the mask spans -4 to 4, so the part from
    // -4 to 0 is left.
    auto& bar = put("bar", square({220, 30, 30, 255}), {-4, 5}, 1, "Front", 1);
    bar.object().setLocalScale({8, 1, 1});
    bar.mask = maskObj.handle<SpriteMask>();

    // A tile mesh with a checker texture.
    std::vector<Color32> checker(64);
    // Four blocks of 4 by 4 pixels: i = 0 is in the first half both ways and comes out white, i =
    // 4 in only one and comes out dark.
    for (int i = 0; i < 64; ++i)
        checker[static_cast<std::size_t>(i)] = ((i % 8 < 4) != (i / 8 < 4)) ? Color32{30, 30, 30, 255} : Color32{255, 255, 255, 255};
    auto mat = Material::create("Tiles");
    mat->mainTexture = Texture::fromPixels(8, 8, checker);
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-3, -2, 0}, {3, -2, 0}, {3, 2, 0}, {-3, 2, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Both triangles share the diagonal from corner 0 to corner 2 and wind the same way.
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    Object& tiles = scene.create("tiles");
    tiles.setLocalPosition({-6, -3, 0});
    auto& mr = tiles.add<MeshRenderer>();
    mr.mesh = mesh;
    mr.material = mat;
    mr.setSorting("Back", 0);

    Object& wt = scene.create("worldText");
    wt.setLocalPosition({6, -3, 0});
    auto& text = wt.add<WorldText>();
    text.text = "HEX";
    text.fontSize = 24;
    text.characterSize = 1.0f;
    text.setSorting("Front", 0);

    // The interface: a button with its caption, and a label.
    Object& canvas = scene.create("Canvas");
    canvas.add<Canvas>().setSorting("UI", 0);
    Object& btn = scene.create("Button", &canvas);
    btn.setLocalPosition({0, -250, 0});
    btn.add<RectTransform>(Vector2{220, 70});
    btn.add<Image>().setColor({50, 90, 160, 255});
    btn.add<Button>();
    Object& caption = scene.create("Caption", &btn);
    // As large as its parent button and given no offset, so the caption lies over the button's
    // face.
    caption.add<RectTransform>(Vector2{220, 70});
    auto& capLabel = caption.add<Label>();
    capLabel.text = "OK";
    capLabel.fontSize = 32;
    Object& title = scene.create("Title", &canvas);
    title.setLocalPosition({0, -380, 0});
    title.add<RectTransform>(Vector2{500, 60});
    auto& titleLabel = title.add<Label>();
    titleLabel.text = "Frontier";
    titleLabel.fontSize = 40;
    titleLabel.setColor({240, 200, 120, 255});
}

}  // namespace hftest

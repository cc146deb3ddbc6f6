#pragma once
// A headless output, a scene and a frame driver, plus small builders for test scenes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/FrameDriver.h"
#include "platform/HeadlessBackend.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"

namespace hftest {

using namespace platform;

// A solid square texture of one colour.
inline std::shared_ptr<Texture> solid(Color32 c, int size = 4) {
    return Texture::fromPixels(size, size, std::vector<Color32>(static_cast<std::size_t>(size) * size, c));
}

inline std::shared_ptr<Sprite> solidSprite(Color32 c, int size = 4, float ppu = 4.0f) {
    return Sprite::whole(solid(c, size), ppu);  // one world unit square by default
}

class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Camera::main() = Camera{};
        Input::shared().reset();
        Scene::setCurrent(&scene);
        scene.sortingLayers = {"Default", "Back", "Front", "UI", "GUI"};
    }
    void TearDown() override { scene.clear(); }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) driver.runFrame();
    }

    Object& sprite(const std::string& name, Color32 c, Vector2 pos, std::string layer = "Default", int order = 0,
                   float size = 1.0f) {
        Object& o = scene.create(name);
        o.setLocalPosition({pos.x, pos.y, 0.0f});
        o.setLocalScale({size, size, 1.0f});
        auto& r = o.add<SpriteRenderer>();
        r.sprite = solidSprite(c);
        r.setSorting(std::move(layer), order);
        return o;
    }

    Object& canvas(std::string layer = "UI", int order = 0) {
        Object& o = scene.create("Canvas");
        o.add<Canvas>().setSorting(std::move(layer), order);
        return o;
    }

    // An image widget of a colour with a rectangle centred at a canvas point.
    Object& image(Object& parent, const std::string& name, Color32 c, Vector2 center, Vector2 size) {
        Object& o = scene.create(name, &parent);
        o.add<RectTransform>(size);
        o.setLocalPosition({center.x, center.y, 0.0f});
        o.add<Image>().setColor(c);
        return o;
    }

    // Screen pixel (y-up) of a world point, and the pixel drawn there.
    Color32 at(Vector2 world) const {
        Vector2 s = Camera::main().worldToScreen(world);
        return backend.pixel(static_cast<int>(s.x), static_cast<int>(backend.outputSize().y - s.y));
    }
    Color32 atScreen(Vector2 s) const {
        return backend.pixel(static_cast<int>(s.x), static_cast<int>(backend.outputSize().y - s.y));
    }

    HeadlessBackend backend{540, 960, 0.1f};
    Scene scene;
    FrameDriver driver{backend, scene};
};

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

}  // namespace hftest

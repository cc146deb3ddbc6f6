// Opens the window and runs the game's scene until the window closes or the game quits.
#include "platform/FrameDriver.h"
#include "scene/GameScene.h"

int main() {
    return platform::runGame([](platform::Scene& scene, platform::FrameDriver&) { BuildGameScene(scene); });
}

// Opens the window and runs the game's scene until the window closes or the game quits.
#include "platform/FrameDriver.h"

int main() {
    return platform::runGame([](platform::Scene&, platform::FrameDriver&) {});
}

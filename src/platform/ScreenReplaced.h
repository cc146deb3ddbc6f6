#pragma once
// What game code tells the drawing when the whole screen is about to give way to another: a saved
// game's load, whose work would otherwise come on top of everything the old screen's drawing kept.
namespace platform {

// The running game's drawing lets go of the layers and scaled pictures it kept of the old screen:
// none is drawn again, and those of the new screen are made as usual.
void screenReplaced();

}  // namespace platform

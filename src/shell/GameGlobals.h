/*
 * Compile-time switches and version numbers in a class that cannot be instantiated; start-up logs
 * some of them and the main menu shows Version.
 */
#pragma once
// Build constants of the game.

class GameGlobals {
public:
    GameGlobals() = delete;

    static constexpr bool Auto_Win = true;
    static constexpr bool Debug_Mode = true;
    static constexpr bool Steam_Enabled = false;
    static constexpr float Version = 0.09f;
    static constexpr int SaveVersion = 100;
    static constexpr int Steam_AppID = 0;
    static constexpr bool Show_BHexNumbers = false;
};

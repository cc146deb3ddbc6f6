#pragma once
// The battle's small text pieces: the dialog box that pauses a battle, the spell-name popup, and
// the range/area and hex/ally/enemy count popups.
#include <string>

#include "platform/Object.h"

class CombatDialogWindow : public platform::Behaviour {
public:
    platform::Object* Ptr_Text = nullptr;

    // Shows the box in the battle's dialog phase; Close goes back to the phase it interrupted.
    void Load(const std::string& text);
    void Close();

private:
    int oldphase = 0;
};

class NamePopupClass : public platform::Behaviour {
public:
    platform::Object* Ptr_Name = nullptr;
    void ChangeName(const std::string& n);
};

class AreaPopupClass : public platform::Behaviour {
public:
    platform::Object* Ptr_Area = nullptr;
    platform::Object* Ptr_Range = nullptr;
    void SetInfo(int range, int area);
};

class InfoPopupClass : public platform::Behaviour {
public:
    platform::Object* Ptr_Allies = nullptr;
    platform::Object* Ptr_Enemies = nullptr;
    platform::Object* Ptr_Hexes = nullptr;
    void SetInfo(int hexes, int allies, int enemies);
};

#pragma once
// The class selection of a new game. Browsing the classes and naming the hero come with the
// main-menu work.
#include "platform/Object.h"

class CharSelectScreen : public platform::Behaviour {
public:
    // Set in the scene.
    platform::Object* Ptr_Sprite = nullptr;
    platform::Object* Ptr_Name = nullptr;
    platform::Object* Ptr_LeftBtn = nullptr;
    platform::Object* Ptr_RightBtn = nullptr;
    platform::Object* Ptr_TestBtn = nullptr;
};

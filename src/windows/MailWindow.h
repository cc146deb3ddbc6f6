#pragma once
// The post office: a greeting for the party's leader and a way out.
#include "platform/Object.h"

class MailWindow : public platform::Behaviour {
public:
    // Set in the scene.
    platform::Object* Ptr_Sprite = nullptr;
    platform::Object* Ptr_Dialog = nullptr;
    platform::Object* Exit_Btn = nullptr;
    bool initialized = false;

    void Load();
    void Close();

    void Update(float dt) override;
};

#pragma once
// The party bar along the lower edge of the map screen. It slides open and closed; the member
// boxes, the gold text, selection and swipes come with the party-bar work.
#include <memory>
#include <vector>

#include "platform/Color.h"
#include "platform/Object.h"
#include "platform/Vec.h"

class SpellInfoClass;

class PartyWindow : public platform::Behaviour {
public:
    // Set in the scene.
    platform::Object* PartyBar = nullptr;
    platform::Object* Buttons = nullptr;
    platform::Object* Gold = nullptr;
    std::vector<platform::Object*> UnitBoxes;

    bool updateselection = false;
    int selectedunit = -1;
    platform::Color oldboxcolor{110.0f / 255.0f, 100.0f / 255.0f, 137.0f / 255.0f, 1.0f};
    bool is_Open = true;
    int animate = -1;
    float timer = 0.0f;
    float timer_max = 0.3f;
    float ybase = -12.1f;
    float yup = -10.0f;
    float timer_flash = 0.0f;
    bool colorgoup = true;
    std::shared_ptr<SpellInfoClass> spellinfo;
    platform::Vector2 swipestart{};
    platform::Vector2 swipeend{};
    int opening_side = 0;
    bool dragispossible = false;

    void Open(bool instant, bool inshop, int select);
    void Close(bool instant);
    void SetButtonsActive(bool active);
    // Boxes shown for the members there are; the bars come with the party-bar work.
    void RefreshBoxes();
    void ResetBoxColors();
    bool IsOpen() const { return is_Open; }
    void Update(float dt) override;

private:
    void SetBackground(bool on);
    void SetBarY(float y);
};

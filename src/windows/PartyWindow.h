#pragma once
// The party bar along the lower edge of the map screen: one box per member, the gold, and the
// button row. It slides open and closed by a vertical swipe; a box click selects a member for
// the shop or church, names the target of a waiting map cast, or opens the unit window.
#include <memory>
#include <vector>

#include "platform/Color.h"
#include "platform/Object.h"
#include "platform/PointerEvents.h"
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
    bool IsOpen() const { return is_Open; }
    void PassSpellInfo(std::shared_ptr<SpellInfoClass> info) { spellinfo = std::move(info); }
    void RefreshBoxes();
    void ResetBoxColors();
    void ClickUnitButton(int b);
    void CloseUnitWindow();
    int CheckForSwipe() const;
    // The pointer handlers, bound in the scene to the area that takes the swipes.
    void OnPointerDown(platform::PointerEventData& data);
    void OnPointerUp(platform::PointerEventData& data);
    void OnBeginDrag(platform::PointerEventData& data);
    void OnDrag(platform::PointerEventData& data);
    void OnEndDrag(platform::PointerEventData& data);
    void Update(float dt) override;

private:
    void SetBackground(bool on);
    void SetBarY(float y);
    void Pulse(float dt);
    void SetBoxColor(int b, platform::Color c);
    int MemberCount() const;
};

#pragma once
// The battle tutorial, offered once per game: nine pages, each lighting the battle button it
// explains; any key or touch turns the page after a half-second guard.
#include <array>

#include "platform/Object.h"

class CombatTutoral : public platform::Behaviour {
public:
    // Set in the scene; the tutorial works on the battle controller's own buttons instead.
    platform::Object* Btn_Info = nullptr;
    platform::Object* Btn_Defend = nullptr;
    platform::Object* Btn_Flee = nullptr;
    platform::Object* Btn_Cancel = nullptr;
    platform::Object* Btn_Auto = nullptr;
    platform::Object* Btn_Spell = nullptr;
    platform::Object* Btn_Item = nullptr;
    platform::Object* Btn_Confirm = nullptr;
    // The nine panels, each carrying a button.
    std::array<platform::Object*, 9> P{};

    static constexpr float PAGE_GUARD = 0.5f;

    void BeginTutorial();
    void TutorialYes();
    void TutorialNo();
    // Shows page n (2 to 9) with its button lit; 10 ends the tutorial.
    void Part(int n);
    bool IsActive() const { return isactive; }

    void Update(float dt) override;

private:
    void HideAll();
    bool isactive = false;
    float delaybuffer = PAGE_GUARD;
};

#pragma once
// The church: the priest heals the member picked in the party bar, restores its magic, or
// restores the whole party, for gold. The healing's flash and effect play on the map's event
// queue, which keeps running in the church mode.
#include "platform/Object.h"

class ChurchWindow : public platform::Behaviour {
public:
    static constexpr int HEALTYPE_HEALTH = 1;
    static constexpr int HEALTYPE_MAGIC = 2;
    static constexpr int HEALTYPE_ALL = 3;

    // Set in the scene.
    platform::Object* Ptr_Heal_Btn = nullptr;
    platform::Object* Ptr_Magic_Btn = nullptr;
    platform::Object* Ptr_All_Btn = nullptr;
    platform::Object* Ptr_HealCost = nullptr;
    platform::Object* Ptr_MagicCost = nullptr;
    platform::Object* Ptr_AllCost = nullptr;
    platform::Object* Ptr_Dialog = nullptr;
    platform::Object* Ptr_PlayerGold = nullptr;
    platform::Object* Exit_Btn = nullptr;

    bool initialized = false;
    int shop = 0;
    int selectedunit = 0;
    int costtohealhealth = 0;
    int costtohealmagic = 0;
    int costtohealall = 0;

    // Opens the church of shop number s.
    void Load(int s);
    void SelectUnit(int b, bool playsound);
    void Heal(int type);
    void Close();

    void Update(float dt) override;
};

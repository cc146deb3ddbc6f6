#pragma once
// The panel that closes a battle: victory (gold paid out, dropped stacks handed to the backpack
// one per press, then back to the map), defeat (fade to black, end of the game) or retreat
// (straight back to the map).
#include "platform/Object.h"

class ResultsWindow : public platform::Behaviour {
public:
    // Set in the scene, inside the panel.
    platform::Object* Ptr_Cover = nullptr;
    platform::Object* Ptr_WhatHappened = nullptr;
    platform::Object* Ptr_Enemies_Box = nullptr;
    platform::Object* Ptr_Enemies_Number = nullptr;
    platform::Object* Ptr_Experience_Box = nullptr;
    platform::Object* Ptr_Experience_Number = nullptr;
    platform::Object* Ptr_GoldWon_Box = nullptr;
    platform::Object* Ptr_GoldWon_Number = nullptr;
    platform::Object* Ptr_GoldLost_Box = nullptr;
    platform::Object* Ptr_GoldLost_Number = nullptr;
    platform::Object* Ptr_DefeatOKBtn = nullptr;
    platform::Object* Ptr_FledBtn = nullptr;
    // The victory panel's continue button: only a victory shows it.
    platform::Object* Ptr_VictoryOKBtn = nullptr;
    platform::Object* Ptr_Gains = nullptr;
    platform::Object* Ptr_Item_Icon = nullptr;
    platform::Object* Ptr_Item_Name = nullptr;
    platform::Object* Ptr_Item_Number = nullptr;
    int expperunit = 0;
    int totalexperience = 0;
    int totalgold = 0;

    static constexpr int GOLD_DIVISOR = 60;

    void SetResultsWon(int enemies, int EX_TOTAL, int EX_PER_U);
    void SetResultsLost();
    void SetResultsFled(int goldlost);
    void GainsOK();
    void DefeatOK();
    void FledOK();
    void ClickOption(int number);

    void Update(float dt) override;

private:
    void HideAll();
};

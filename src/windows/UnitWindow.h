#pragma once
// The unit window: one unit's portrait, texts, skills and status effects. One window serves four
// openers, told apart by the flags of Load: a member of the player's party (managed: rename,
// battle AI, dismiss, equipment, spells, backpack), a unit in battle (read-only), a level-up
// (one pick closes it) and a hire offer. Child windows open over it with its controls disabled.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Vec.h"

class UnitClass;
class PartyClass;
class SkillClass;
class SkillSlot;

class UnitWindow : public platform::Behaviour {
public:
    using Ptr_DoneFunction = std::function<void()>;
    using Ptr_HireUnitFunc = std::function<void(int)>;
    static constexpr int SLOTS = 4;

    // Set in the scene.
    platform::Object* Ptr_SkillSLotObj = nullptr;
    platform::Object* Ptr_YesNoWindow = nullptr;
    platform::Object* Ptr_EquipWindow = nullptr;
    platform::Object* Ptr_EffectsWindow = nullptr;
    platform::Object* Ptr_SkillSlots = nullptr;
    platform::Object* Ptr_Hire_Btn = nullptr;
    platform::Object* Ptr_Fire_Btn = nullptr;
    platform::Object* Ptr_Equip_Btn = nullptr;
    platform::Object* Ptr_AI_Btn = nullptr;
    platform::Object* Ptr_Done_Btn = nullptr;
    platform::Object* Ptr_Back_Btn = nullptr;
    platform::Object* Ptr_Spell_Btn = nullptr;
    // Offered only to a managed member: from battle info or a level-up the party's backpack
    // would open for use behind a unit that is not the player's to manage.
    platform::Object* Ptr_Backpack_Btn = nullptr;
    platform::Object* Ptr_Skills_Slider = nullptr;
    platform::Object* Ptr_Graphic = nullptr;
    platform::Object* Ptr_Name = nullptr;
    platform::Object* Ptr_LeftButton = nullptr;
    platform::Object* Ptr_RightButton = nullptr;
    platform::Object* Ptr_LevelUP = nullptr;
    platform::Object* Ptr_InfoObj = nullptr;
    platform::Object* Ptr_Background = nullptr;
    platform::Object* Ptr_Class = nullptr;
    platform::Object* Ptr_Level = nullptr;
    platform::Object* Ptr_ExpNow = nullptr;
    platform::Object* Ptr_ExpNext = nullptr;
    platform::Object* Ptr_Status = nullptr;
    platform::Object* Ptr_Move = nullptr;
    platform::Object* Ptr_Kills = nullptr;

    std::vector<platform::Object*> Skills_Btn;
    std::shared_ptr<UnitClass> Ptr_Unit;
    std::shared_ptr<PartyClass> Ptr_Party;
    int unitindex = -1;
    bool initialized = false;
    Ptr_DoneFunction Ptr_DoneFunc;
    Ptr_HireUnitFunc Ptr_HireFunc;
    bool islevelup = false;
    int levelwhichskill = -1;
    bool isplayerparty = false;
    bool canhire = false;
    bool incombat = false;
    std::vector<int> skilllist;
    std::vector<int> learnskills;
    int skillindex = 0;

    void Load(bool playerparty, bool combat, std::shared_ptr<UnitClass> Ptr_U, std::shared_ptr<PartyClass> Ptr_P,
              int indx, bool hire, bool levelup, Ptr_DoneFunction DF, Ptr_HireUnitFunc HF);
    void SetPos(platform::Vector2 pos);
    std::shared_ptr<UnitClass> GetUnitPtr() const { return Ptr_Unit; }
    void Close(bool playsound);
    // The done callback of a level-up prompted on the map: back to the map.
    static void CloseLevelupScreenFromMap();

    // Buttons.
    void LeftArrow();
    void RightArrow();
    void Equip();
    void Hire();
    void Fire();
    void Spell(bool resetpos);
    void AIBtn();
    void Back();
    void RenameUnit();
    void OpenBackPack();
    void SkillsSlider();
    void IncreaseSkill(int k);
    void Done() { Close(true); }

    // Callbacks of the child windows.
    void CloseEquip();
    void SpellCancel();
    void CloseBackPack();
    void StopRename(const std::string& newname);
    void CancelRename();
    void HireYes();
    void HireNo();
    void FireYes();
    void FireNo();

    void RefreshInfo();
    void RefreshAIBtn();
    void RefreshSkills();
    void ReloadSkillList();
    SkillSlot* Slot(int s) const;

    void Update(float dt) override;

private:
    void LoadUnitInfo(std::shared_ptr<UnitClass> Ptr_U, std::shared_ptr<PartyClass> Ptr_P, int indx, bool playsound);
    platform::Object& MakeSkillSlot(int num);
    bool Managed() const { return isplayerparty && !incombat && !islevelup; }
    void SetEnabled(bool on);
    void SetSkillsSlider(float v);
    bool HandleKeys();

    // The skill of a level-up pick, kept apart from the slots that the refresh reloads.
    std::shared_ptr<SkillClass> pickedSkill_;
    bool pickedNew_ = false;
};

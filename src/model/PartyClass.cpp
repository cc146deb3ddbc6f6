#include "model/PartyClass.h"

#include "shell/GameEngine.h"
#include "tables/PartyLUTClass.h"

void PartyClass::Create(int ID, PartyType w, int group, PartyAIClass::AIType ai, float d, PartyAlignment align,
                        int MemberMin, int MemberMax, int UnitLVLMin, int UnitLVLMax, int ItemLVLMin, int ItemLVLMax,
                        int SkillMax) {
    distance = d;
    UniqueID = ID;
    AI.type = ai;
    who = w;
    alignment = align;
    // Without the templates (a tool reading map files) the party stays empty.
    if (PartyLUTClass* templates = GameEngine::Ptr_PartyTemplates) {
        templates->FillParty(group, MemberMin, MemberMax, UnitLVLMin, UnitLVLMax, ItemLVLMin, ItemLVLMax, SkillMax,
                             members);
        templates->FillPartyItems(group, *this);
    }
}

int PartyClass::GetLeaderGraphic() const {
    for (const auto& m : members)
        if (m && m->IsFlagOn(UnitClass::FLAG_IS_ALIVE)) return m->graphic;
    return -1;
}

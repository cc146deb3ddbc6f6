/*
 * Draws one unit into a box of the party bar. SetUnit stores the unit and redraws name and
 * portrait but leaves the bars where they are, so UpdateBars has to follow it before they match
 * the new unit.
 */
#include "windows/UnitBoxClass.h"

#include "battlefield/MapUnitGFXEngine.h"
#include "model/UnitClass.h"
#include "overworld/MapEngine.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldText.h"
#include "tables/SkillLUTClass.h"

namespace {

// At 25 percent the bar sits at 0.75 * -2.8 = -2.1, when full at 0. A unit without the skill
// counts as empty, and x is kept.
void PlaceBar(platform::Object* bar, const UnitClass& unit, int skill) {
    if (bar == nullptr) return;
    const SkillClass* s = unit.Skill(skill);
    const float p = s ? s->GetPercent() : 0.0f;
    const platform::Vector3 at = bar->localPosition();
    bar->setLocalPosition(platform::Vector3(at.x, (1.0f - p) * UnitBoxClass::BAR_TRAVEL, 0.0f));
}

}  // namespace

void UnitBoxClass::SetUnit(std::shared_ptr<UnitClass> Ptr_U) {
    Ptr_Unit = std::move(Ptr_U);
    for (platform::Object* o : {Graphic, Name, HealthBar, EnergyBar}) {
        if (o) o->setActive(true);
    }
    if (Name) {
        Name->setLocalPosition(platform::Vector3(0.0f, -1.2f, 0.0f));
        if (auto* text = Name->get<platform::WorldText>()) {
            text->setSorting("GUI", 5);
            text->text = Ptr_Unit ? Ptr_Unit->name : std::string();
            // A long name shrinks rather than run into the next box.
            if (baseCharacterSize < 0.0f) baseCharacterSize = text->characterSize;
            // Back to the stored size before measuring, or a name shrunk earlier would shrink
            // again. With a limit of 4, a name 6 wide is drawn at two thirds of that size.
            text->characterSize = baseCharacterSize;
            const float width = text->worldSize().x;
            if (nameWidth > 0.0f && width > nameWidth) text->characterSize = baseCharacterSize * nameWidth / width;
        }
    }
    if (auto* sprite = Graphic ? Graphic->get<platform::SpriteRenderer>() : nullptr) {
        const MapUnitGFXEngine* gfx = MapEngine::Ptr_MapUnitGFXEngine;
        sprite->sprite = gfx && Ptr_Unit ? gfx->GetPortrait(Ptr_Unit->graphic) : nullptr;
    }
}

void UnitBoxClass::UpdateBars() {
    if (!Ptr_Unit) return;
    Ptr_Unit->RefreshStats();
    PlaceBar(HealthBar, *Ptr_Unit, SkillLUTClass::HEALTH);
    PlaceBar(EnergyBar, *Ptr_Unit, SkillLUTClass::ENERGY);
}

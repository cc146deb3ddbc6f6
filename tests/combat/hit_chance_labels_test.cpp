// The hit chances a player's unit sees on the foes crowding round it: each label sits on a dark
// plate of its own size, and no label hides a unit's bars or another label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessBattle.h"
#include "battlefield/CombatGridClass.h"
#include "battlefield/UnitGFXClass.h"
#include "platform/Rect.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldText.h"

namespace {

using platform::Rect;

bool Overlap(const Rect& a, const Rect& b) {
    const Rect i = a.intersect(b);
    return i.w * i.h > 1e-6f;
}

// The drawn text's box, from its measured size about its middle.
Rect TextBox(platform::WorldText& t) {
    const platform::Vector2 size = t.worldSize();
    const platform::Vector2 at = t.object().worldPosition().xy();
    return {at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y};
}

// The label's backing: a shown sprite of the label's own object, drawn just under the text.
const platform::SpriteRenderer* Plate(const platform::WorldText& t) {
    std::vector<const platform::Object*> todo{&t.object()};
    while (!todo.empty()) {
        const platform::Object* o = todo.back();
        todo.pop_back();
        const auto* s = o->get<platform::SpriteRenderer>();
        if (s && s->visible() && s->sortingLayerName == t.sortingLayerName && s->sortingOrder < t.sortingOrder) return s;
        for (const auto& c : o->children()) todo.push_back(c.get());
    }
    return nullptr;
}

class HitChanceLabels : public HeadlessBattle {};

TEST_F(HitChanceLabels, FoesAllRoundTheHeroShowTheirChancesClearOfEveryBar) {
    Meet(6);
    ASSERT_TRUE(FramesUntil(C::PHASE_PLAYERSETUNITS));
    combat().OK_Btn();
    ASSERT_TRUE(UntilPlayerMove());
    const auto acting = combat().GetCurrentMovingUnit();
    CombatGridClass& grid = *combat().Grid;
    // The hero steps to the middle of the field and six outlaws close in on every side.
    const Coords mid(grid.Width / 2, grid.Height / 2);
    std::vector<Coords> ring{mid};
    for (const Coords& c : grid.HexAt(mid.x, mid.y).AdjHexes) ring.push_back(c);
    for (const auto& u : combat().Units) {
        if (u != acting) u->hex = Coords(-1, -1);
    }
    grid.ClearObjectsInArea(ring);
    acting->SetOnHex(mid.x, mid.y, grid);
    grid.SetHexLensePos(grid.GetPosForHex(mid));
    grid.SetHexLenseOrder(grid.GetDrawOrderForHex(mid));
    std::size_t next = 1;
    for (const auto& u : combat().Units) {
        if (u->alignment != PartyAlignment::enemy || next == ring.size()) continue;
        u->SetOnHex(ring[next].x, ring[next].y, grid);
        ++next;
    }
    ASSERT_EQ(next, ring.size());
    // The other two of the party wait a little way off.
    int spare = 0;
    for (const auto& u : combat().Units) {
        if (u->alignment != PartyAlignment::ally || u == acting) continue;
        const Coords at(mid.x - 3 + 6 * spare++, mid.y - 3);
        grid.ClearObjectsInArea({at});
        u->SetOnHex(at.x, at.y, grid);
    }
    combat().HighLightValidTargets(acting.get(), true);
    game.Frames(4);
    EXPECT_TRUE(game.Save("battle_hit_chances_crowd.png"));

    std::vector<Rect> bars;
    for (const auto& u : combat().Units) {
        for (platform::Object* b : {u->Ref_UnitGFX->HealthBarObj, u->Ref_UnitGFX->EnergyBarObj}) {
            if (b->activeInHierarchy()) bars.push_back(b->get<platform::SpriteRenderer>()->worldBounds());
        }
    }
    std::vector<Rect> labels;
    for (const auto& u : combat().Units) {
        platform::WorldText& text = *u->Ref_UnitGFX->Ptr_ChanceText;
        if (!text.visible()) continue;
        EXPECT_EQ(u->alignment, PartyAlignment::enemy);
        EXPECT_NE(text.text.find('%'), std::string::npos);
        const platform::SpriteRenderer* plate = Plate(text);
        EXPECT_NE(plate, nullptr) << u->Ptr_ShapeShift->name << "'s label has no plate";
        const Rect box = TextBox(text), back = plate ? plate->worldBounds() : box;
        // Sized to the text: round it, with no more than a small margin.
        EXPECT_LE(back.x, box.x);
        EXPECT_GE(back.xMax(), box.xMax());
        EXPECT_LE(back.y, box.y);
        EXPECT_GE(back.yMax(), box.yMax());
        EXPECT_LT(back.w, box.w + 0.5f);
        EXPECT_LT(back.h, box.h + 0.3f);
        for (const Rect& bar : bars) EXPECT_FALSE(Overlap(back, bar)) << u->Ptr_ShapeShift->name << "'s label hides a bar";
        for (const Rect& other : labels) EXPECT_FALSE(Overlap(back, other)) << u->Ptr_ShapeShift->name << "'s label hides another";
        labels.push_back(back);
    }
    EXPECT_EQ(labels.size(), 6u);
}

}  // namespace

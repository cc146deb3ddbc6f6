// Whether a shot from one hex reaches another: the segment between the hex centres is sampled
// every 0.2 grid units and the first hex that is not the start decides.
#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"

namespace {
constexpr float SAMPLE_STEP = 0.2f;
}  // namespace

bool CombatEngine::ThereIsLineOfSight(Coords fromhex, Coords tohex, PartyAlignment /*alignment*/) const {
    if (Grid == nullptr) return false;
    auto samples = CombatGridClass::GetVectorLine(Grid->GetPosForHex(fromhex), Grid->GetPosForHex(tohex), SAMPLE_STEP);
    for (const auto& p : samples) {
        Coords h = Grid->GetHexForScreenPos(p, HEX_PICK_RADIUS);
        if (!h.IsValid() || h.SameCell(fromhex)) continue;
        if (h.SameCell(tohex)) return true;
        if (CheckHexForUnit(h.x, h.y) != -1 || !Grid->CanPutUnitOnHex(h.x, h.y)) return false;
    }
    return true;
}

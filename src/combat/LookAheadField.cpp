#include "combat/LookAheadField.h"

#include "combat/CombatUnitClass.h"

void LookAheadField::Begin(const UnitList& field, bool oneblock) {
    End();
    field_ = &field;
    oneblock_ = oneblock;
    copies_.reserve(field.size());
    made_.resize(field.size());
    touched_.assign(field.size(), false);
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto& u = field[i];
        // Until a candidate may change it, a unit is only looked at: where it stands, its side,
        // stance and figures.
        copies_.push_back(u ? u->GetStandInOfUnit() : std::make_shared<CombatUnitClass>());
        Original& m = made_[i];
        m.unit = copies_.back();
        m.hex = m.unit->hex;
        m.side = m.unit->alignment;
    }
}

void LookAheadField::End() {
    field_ = nullptr;
    copies_.clear();
    made_.clear();
    touched_.clear();
    marks_.clear();
}

void LookAheadField::Touch(std::size_t i) {
    if (i >= touched_.size() || touched_[i]) return;
    Original& m = made_[i];
    if (const auto& u = (*field_)[i]; u && !m.body) {
        // The first candidate that may change the unit makes its whole copy.
        m.body = std::make_shared<UnitClass>();
        u->CopyOnto(*m.unit, m.body,
                    oneblock_ && u->Ptr_ShapeShift ? std::make_shared<CombatUnitClass::SkillBlock>() : nullptr);
    }
    touched_[i] = true;
    marks_.push_back(i);
}

void LookAheadField::CopyAgain(std::size_t i) {
    Original& m = made_[i];
    CombatUnitClass& c = *m.unit;
    if (const auto& u = (*field_)[i])
        u->CopyOnto(c, m.body, nullptr);
    else
        c = CombatUnitClass();
}

void LookAheadField::Restore() {
    if (!Active()) return;
    copies_.resize(made_.size());
    for (std::size_t i = 0; i < made_.size(); ++i) {
        // A list entry swapped for another unit is put back with its copy.
        if (copies_[i] != made_[i].unit) {
            copies_[i] = made_[i].unit;
            Touch(i);
        }
    }
    for (std::size_t i : marks_) {
        CopyAgain(i);
        touched_[i] = false;
    }
    marks_.clear();
}

int LookAheadField::StrengthAsMade(std::size_t i) {
    Original& m = made_[i];
    if (!m.strength) {
        // Worked out on a copy of its own: the strength refreshes the body's statistics, and the
        // copy on the field is not to be relied on, nor changed, here.
        const auto& u = (*field_)[i];
        m.strength = u ? u->GetCopyOfUnit(true)->GetCurrentStrength() : CombatUnitClass().GetCurrentStrength();
    }
    return *m.strength;
}

bool LookAheadField::StandsAsMade() const {
    if (copies_.size() != made_.size()) return false;
    for (std::size_t i = 0; i < made_.size(); ++i)
        if (copies_[i] != made_[i].unit) return false;
    for (std::size_t i : marks_) {
        const Original& m = made_[i];
        if (!m.unit->hex.SameCell(m.hex) || m.unit->alignment != m.side) return false;
    }
    return true;
}

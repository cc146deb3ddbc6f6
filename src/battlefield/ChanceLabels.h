#pragma once
// Where the targets' hit-chance labels stand, so that none hides a unit's bars or another label.
#include <vector>

class UnitGFXClass;

// Each shown label goes to the first of a few places round its unit (over its head, under its
// feet, beside it, then the corners) whose plate covers no bar of any unit given and no label
// placed before it; when every place covers something, to the one that covers least.
void PlaceChanceLabels(const std::vector<UnitGFXClass*>& units);

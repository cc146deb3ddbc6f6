#pragma once
// Steps the church, the post office, the shop and the equipment window share.
#include <memory>

#include "platform/Object.h"

class ItemSlotClass;

namespace windows {

// Leaving a town screen: back to the map with its music, and the party one cell below the door
// it came in by.
void LeaveToMap();
// The party bar in the shops' selection mode with its buttons hidden; select -1 picks no one.
void OpenShopPartyBar(int select);
// An offer button and its "Text" child white and enabled, or grey and disabled when unaffordable.
void ShowOffer(platform::Object* button, bool affordable);
// A worn item's icon and name, see-through when it stands for the other hand of a two-handed
// grip; both hidden for an empty slot.
void ShowWornItem(platform::Object* icon, platform::Object* name, const ItemSlotClass& slot, bool faded);

}  // namespace windows

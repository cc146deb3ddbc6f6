#pragma once
// Leaving the church, the post office or a shop: back to the map with its music, and the party
// one cell below the door it came in by.
namespace windows {

void LeaveToMap();
// The party bar in the shops' selection mode with its buttons hidden; select -1 picks no one.
void OpenShopPartyBar(int select);

}  // namespace windows

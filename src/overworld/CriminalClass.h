#pragma once
// The outlaw of the sheriff's bounty job: drawn anew each time the job is offered, never saved.
#include <string>

class CriminalClass {
public:
    std::string name = "BLANK";
    std::string crime = "BLANK";

    // A new outlaw: one of the built-in names and one of the crimes, each picked uniformly.
    void Spawn();
};

#pragma once
// The asset groups, each a job that writes its files through the shared writer.
#include <functional>
#include <vector>

#include "AssetWriter.h"

namespace assetgen {

void writeUnits(AssetWriter& out);
void writeBattlefield(AssetWriter& out);
void writeSounds(AssetWriter& out);

inline std::vector<std::function<void(AssetWriter&)>> allJobs() {
    return {writeUnits, writeBattlefield, writeSounds};
}

}  // namespace assetgen

/*
 * Builds the list of asset jobs, seven fixed groups first and then one job per music slot, so that
 * a caller can run them one by one against a shared writer.
 */
#pragma once
// The asset groups, each a job that writes its files through the shared writer.
#include <functional>
#include <vector>

#include "AssetWriter.h"

namespace assetgen {

void writeUnits(AssetWriter& out);
void writeBattlefield(AssetWriter& out);
void writeSounds(AssetWriter& out);
void writeIcons(AssetWriter& out);
void writeInterface(AssetWriter& out);
void writeEffects(AssetWriter& out);
void writeTiles(AssetWriter& out);
void writeMusicTrack(AssetWriter& out, int slot);
int musicTrackCount();

inline std::vector<std::function<void(AssetWriter&)>> allJobs() {
    std::vector<std::function<void(AssetWriter&)>> jobs = {writeUnits, writeBattlefield, writeSounds, writeIcons, writeInterface, writeEffects, writeTiles};
    // Slot is captured by value because the job outlives this loop.
    for (int slot = 0; slot < musicTrackCount(); ++slot) jobs.push_back([slot](AssetWriter& out) { writeMusicTrack(out, slot); });
    return jobs;
}

}  // namespace assetgen

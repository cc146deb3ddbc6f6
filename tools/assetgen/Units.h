#pragma once
// Unit sprite sheets: humans composed from parts, and the two animals.
// Frame order of every sheet: walk cycles down, up, right, up-right, down-right (4 each), then
// seven pose blocks of five facings (punch, rifle drawn, rifle attack, pistol drawn, pistol
// attack, bow, casting), then the two death poses.
#include <vector>

#include "AssetWriter.h"

namespace assetgen {

enum class Facing { Down, DownRight, Right, UpRight, Up };
enum class Pose { Walk, Punch, RifleDrawn, RifleAttack, PistolDrawn, PistolAttack, Bow, Casting, DeathBack, DeathFront };

constexpr int kUnitFrames = 57;
constexpr int kUnitFrameSize = 32;

// Calls draw(pose, facing, step) in sheet order and collects the frames.
template <class Draw>
std::vector<Frame> unitSheet(Draw&& draw) {
    std::vector<Frame> out;
    constexpr Facing walkOrder[] = {Facing::Down, Facing::Up, Facing::Right, Facing::UpRight, Facing::DownRight};
    for (Facing f : walkOrder)
        for (int s = 0; s < 4; ++s) out.push_back(frameOf(draw(Pose::Walk, f, s)));
    constexpr Pose blocks[] = {Pose::Punch, Pose::RifleDrawn, Pose::RifleAttack, Pose::PistolDrawn,
                               Pose::PistolAttack, Pose::Bow, Pose::Casting};
    constexpr Facing poseOrder[] = {Facing::Down, Facing::DownRight, Facing::Right, Facing::UpRight, Facing::Up};
    for (Pose p : blocks)
        for (Facing f : poseOrder) out.push_back(frameOf(draw(p, f, 0)));
    out.push_back(frameOf(draw(Pose::DeathBack, Facing::Up, 0)));
    out.push_back(frameOf(draw(Pose::DeathFront, Facing::Down, 0)));
    return out;
}

std::vector<Frame> humanSheet(const char* digits, int unitClass);
std::vector<Frame> grizzlySheet();
std::vector<Frame> turkeySheet();

void writeUnits(AssetWriter& out);

}  // namespace assetgen

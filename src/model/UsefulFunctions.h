#pragma once
// Static helpers shared by every subsystem: angles and sprite directions, the display scale of
// skill values, shuffles and random enum values, and the folder for saves and settings.
#include <string>
#include <vector>

#include "model/UnitGFXDirection.h"
#include "platform/Random.h"
#include "platform/Vec.h"

class UsefulFunctions {
public:
    using Direction = UnitGFXDirection;

    // Degrees of a facing; invalid, center and unknown values give 0.
    static float GetAngleFromDirection(Direction d);
    // The facing turned round; invalid, center and unknown values give center.
    static Direction GetOppositeDirection(Direction d);
    // The facing whose 45-degree sector (upper bound included) holds the angle; center outside 0..360.
    static Direction GetDirectionFromAngle(float angle);
    // Degrees counter-clockwise from +x in [0, 360); the zero vector gives 90.
    static float GetAngleFromVector(platform::Vector2 p);
    static float AngleInRadians(platform::Vector3 center, platform::Vector3 point);
    static float AngleInDegree(platform::Vector3 center, platform::Vector3 point);
    static platform::Vector2 PlotPointFromAngle(platform::Vector2 start, float angle, float distance);
    // Skill values are shown divided by 10, truncated toward zero.
    static int ToMiniStat(int stat, bool twodecimals = false);
    // f cut (toward zero) to 1/precision steps.
    static float CleanFloat(float f, int precision);
    // The writable per-application data folder, without a trailing separator. Callers on a
    // desktop use relative paths instead.
    static std::string GetWriteDirectory();

    // Fisher-Yates from the end, through the game's one random source.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        platform::Random::shared().shuffle(list);
    }

    // One of the values 0 .. count-1 of an enum, through the game's one random source.
    template <class E>
    static E GetRandomEnumValue(int count) {
        return platform::Random::shared().enumValue<E>(count);
    }
};

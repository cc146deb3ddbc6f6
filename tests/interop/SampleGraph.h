/*
 * Defines record classes and fills one graph with values chosen to expose codec mistakes. Each
 * class gives its stored name and passes its members, in order, to whatever visitor it is handed,
 * so one list serves writing, reading and printing. The order of those calls is the order of the
 * members in the record, and a field left out there is not seen by any visitor. makeSample then
 * sets values at the edges of their types and shares some items between several fields.
 */
#pragma once
// The classes of the interop test, mirrored one to one by Sample.cs, and a graph that uses
// every member form the codec knows.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/nrbf/Binding.h"

namespace sample {

using platform::nrbf::AsList;
using platform::nrbf::Grid;

class Sample;

class Item {
public:
    static constexpr const char* nrbfName = "Item";
    // 200 does not fit a signed byte, so a reader that takes the tint as signed gets it wrong.
    enum class Tint : std::uint8_t { Plain = 0, Red = 1, Blue = 200 };
    // Found through the argument's type; the value itself is ignored. The plus sign is how .NET
    // joins a nested type's name to its outer class.
    friend constexpr const char* nrbfEnumName(Tint) { return "Item+Tint"; }

    std::int32_t value = 0;
    std::string label;
    Tint tint = Tint::Plain;

    template <class V>
    void nrbfMembers(V& v) {
        v("value", value);
        v("label", label);
        v("tint", tint);
    }
};

class Sample {
public:
    static constexpr const char* nrbfName = "Sample";
    enum class Mood : std::int32_t { Calm = 0, Angry = 1, Gloomy = -2 };
    friend constexpr const char* nrbfEnumName(Mood) { return "Sample+Mood"; }

    class Detail {
    public:
        static constexpr const char* nrbfName = "Sample+Detail";
        std::int16_t depth = 0;
        std::uint8_t level = 0;
        bool hidden = false;
        template <class V>
        void nrbfMembers(V& v) {
            v("depth", depth);
            v("level", level);
            v("hidden", hidden);
        }
    };

    std::int32_t count = 0;
    std::int16_t offset = 0;
    std::uint16_t flags = 0;
    std::uint8_t small = 0;
    bool on = false;
    float ratio = 0;
    double precise = 0;
    std::string name;
    std::string alias;
    // Optional, so that a null string stays distinct from an empty one. makeSample leaves it
    // unset.
    std::optional<std::string> missing;
    Mood mood = Mood::Calm;
    Mood otherMood = Mood::Calm;
    std::shared_ptr<Detail> detail;
    std::vector<std::shared_ptr<Item>> items;
    std::vector<std::shared_ptr<Item>> emptyA;
    std::vector<std::shared_ptr<Item>> emptyB;
    std::array<std::shared_ptr<Item>, 6> slots{};
    Grid<std::uint8_t> fog;
    Grid<std::int16_t> tiles;
    std::vector<std::int16_t> numbers;
    std::vector<std::int32_t> ids;
    std::shared_ptr<Item> favourite;
    std::vector<std::shared_ptr<Item>> spares;  // a long run of nulls
    bool ready = false;  // a property's hidden field

    template <class V>
    void nrbfMembers(V& v) {
        v("count", count);
        v("offset", offset);
        v("flags", flags);
        v("small", small);
        v("on", on);
        v("ratio", ratio);
        v("precise", precise);
        v("name", name);
        v("alias", alias);
        v("missing", missing);
        v("mood", mood);
        v("otherMood", otherMood);
        v("detail", detail);
        v("items", items);
        v("emptyA", emptyA);
        v("emptyB", emptyB);
        v("slots", slots);
        v("fog", fog);
        v("tiles", tiles);
        v("numbers", numbers);
        // Same element type as a plain vector, but stored as a list object instead of a bare
        // array.
        v("ids", ids, AsList{});
        v("favourite", favourite);
        v("spares", spares, platform::nrbf::AsArray{1000});
        // The stored name is derived from the property name, since the field behind a C# property
        // has a generated name.
        v(platform::nrbf::backingField("Ready"), ready);
    }
};

// The values both programs fill in and check.
inline Sample makeSample() {
    Sample s;
    s.count = -123456;
    s.offset = -300;
    // Above 32767, so reading it as signed would give -536.
    s.flags = 65000;
    s.small = 250;
    s.on = true;
    s.ratio = 0.09f;
    // A third has no exact binary form, so any loss of digits on the way changes the bits.
    s.precise = 1.0 / 3.0;
    // The last letter takes two bytes in UTF-8, which shows whether lengths are counted in bytes
    // or in letters.
    s.name = "Dusty Gulch \xC3\xA9";
    s.alias = s.name;
    s.mood = Sample::Mood::Gloomy;
    s.otherMood = Sample::Mood::Angry;
    s.detail = std::make_shared<Sample::Detail>();
    s.detail->depth = -7;
    s.detail->level = 3;
    s.detail->hidden = true;
    // Gives values 10, 20 and 30. The middle item's label repeats the sample's name, and only the
    // last item is Blue.
    for (int i = 0; i < 3; ++i) {
        auto it = std::make_shared<Item>();
        it->value = 10 * (i + 1);
        it->label = i == 1 ? "Dusty Gulch \xC3\xA9" : "item" + std::to_string(i);
        it->tint = i == 2 ? Item::Tint::Blue : Item::Tint::Red;
        s.items.push_back(it);
    }
    s.items.push_back(nullptr);
    // Points at the same item, not a copy, so that a reader must restore the sharing. The slots
    // not set here stay null.
    s.slots[2] = s.items[1];
    s.slots[5] = std::make_shared<Item>();
    s.slots[5]->value = 99;
    s.slots[5]->label = "last";
    s.fog = Grid<std::uint8_t>(3, 4);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) s.fog.at(i, j) = static_cast<std::uint8_t>(i * 10 + j);
    // The cells are 0, 1, 2 and then -1000, -999, -998, so swapped axes or a lost sign would show.
    s.tiles = Grid<std::int16_t>(2, 3);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) s.tiles.at(i, j) = static_cast<std::int16_t>(-1000 * i + j);
    s.numbers = {1, -2, 32767};
    s.ids = {5, 8, 13};
    s.favourite = s.items[0];
    // Leaves 299 nulls in a row before the last entry, more than the 255 that the format's
    // one-byte null count can hold.
    s.spares.resize(300);
    s.spares[299] = s.items[2];
    s.ready = true;
    return s;
}

}  // namespace sample

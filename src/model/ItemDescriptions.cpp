// The item texts: the sentence shown for each description code.
#include <array>
#include <string>
#include <string_view>

#include "model/ItemLUTClass.h"
#include "model/ItemQuestTexts.h"
#include "model/SkillRowOf.h"

namespace {

struct FixedText {
    int code;
    std::string_view text;
};

// The size is written out and must follow the number of rows. Too many rows do not compile; too
// few leave padding rows with code 0 and empty text, and a lookup of code 0 would then stop at one
// of them instead of going on to the quest texts.
constexpr std::array<FixedText, 51> kFixedTexts{{
    {1, "Silver is the common currency of the realm."},
    {2, "Gold is very valuable."},
    {3, "One of the 5 jewels needed to create the crown of power."},
    {13, "Brings an ally back from death."},
    {14, "The user gains a level."},
    {2000, "Knives are fast, provide high accuracy and defense but are short range and low damage."},
    {2010, "Hunting Knives have higher damage and accuracy and defense than regular knives."},
    {2015, "Brass knuckles are low cost, and provide decent defense.  Better than nothing!"},
    {2020, "A one-handed, fast, axe like melee weapon with medium damage and high accuracy."},
    {2040, "Wood Axes are medium range, slow, but have high damage and defense."},
    {2050, "A one-handed, fast, axe like melee weapon with medium damage and high accuracy."},
    {2060, "Battle Axes are medium range, provide good defense along with high accuracy and damage."},
    {2070, "An accurate fast weapon with high critical."},
    {2080, "A finely crafted wooden arrow."},
    {2090, "A single shot pistol with high damage but questionable accuracy."},
    {2100, "A fast pistol with medium accuracy and low damage."},
    {2110, "A fast, accurate pistol with high accuracy and medium range."},
    {2120, "A fast, medium ranged rifle with small amount of critical."},
    {2130, "This is a very fast, accurate medium ranged rifle with small amount of critical."},
    {2140, "This is a long ranged rifle with medium accuracy and reasonable speed."},
    {2150, "Hunting Rifle is a fast long ranged rifle with high accuracy and critical."},
    {2160, "The Musket is an inexpensive, inaccurate and slow rifle with high damage and high critical."},
    {2170, "This is a short ranged weapon with high damage, high critical, and ability to hit multiple targets."},
    {2180, " Extremely high damage, high critical weapon with ability to hit multiple targets. More powerful "
           "than the regular shotgun but slower and less accurate."},
    {2190, "A great rock for throwing."},
    {2210, "A bottle of hard liquor with a rag fuse."},
    {2220, "A stick of dynamite."},
    {2230, "An army issued grenade."},
    {2240, "A jug of gasoline with a rag."},
    {2250, "This is a grenade. You can throw it to do major damage to enemies."},
    {2260, "This is a molotov cocktail. You can throw it to do major damage to enemies."},
    {2270, "A raccoon skin fur cap."},
    {2280, "A leather cowboy hat."},
    {2285, "A set of small throwing knives.  Low damage but high critical."},
    {2290, "A home spun wool vest."},
    {2300, "A cowhide leather vest."},
    {2310, "A hand crafted wooden plate armor, concealed under a normal fabric vest."},
    {2320, "A hand crafted tin plate armor, concealed under a normal fabric vest."},
    {2330, "A hand crafted iron plate armor, concealed under a normal fabric vest."},
    {2340, "A very rare lightweight plate armor, concealed under a normal fabric vest."},
    {2350, "A lightweight titanium plate armor, concealed under a Velkorran uniform vest."},
    {2360, "A pair of hand crafted leather shoes."},
    {2370, "A pair of buckskin moccasins."},
    {2380, "A pair of leather cowboy boots."},
    {2400, "A pelt."},
    {2410, "Antlers."},
    {2420, "Meat."},
    {2430, "Teeth."},
    {2440, "Scalp."},
    {2450, "Medkit."},
    {2460, "Canteen."},
}};

// Scans from the top and returns the first match, so a repeated code would hide the later row. The
// returned view points at a string literal and stays valid for the whole run.
std::string_view FixedDescription(int code) {
    for (const FixedText& f : kFixedTexts) {
        if (f.code == code) {
            return f.text;
        }
    }
    // Codes that are not in the table are passed on to the quest item texts.
    return QuestItemText(code);
}

}  // namespace

// Tries the composed sentences first, then the fixed ones. Composed sentences need the item
// itself, for its type word, skill names or flags, while fixed ones need just the code. A code
// listed in both places would get the composed sentence, because the switch returns before the
// table is searched.
std::string ItemLUTClass::GetDescriptionString(const ItemClass& i) {
    const std::string T = i.GetNameForItemType();
    // Gives the name of the skill in one entry. The array access is unchecked, so entry must stay
    // below SKILL_SLOTS. An empty entry does not stop the lookup: it asks for the row of type 0,
    // so a code should be given only to items that fill the entries its sentence names.
    auto N = [&i](int entry) { return SkillRowOf(i.skills[static_cast<std::size_t>(entry)].type).name; };

    switch (i.description) {
        case 10: return "A " + T + " that restores health points.";
        case 11: return "A " + T + " that restores health points and also cures poison and other effects.";
        case 12: return "A " + T + " that restores magic points.";
        // Names entry 0, the same entry from which CanUse decides whether the spell works in
        // combat or on the map.
        case 50: return "Casts the " + N(0) + " spell.";
        // Names the second entry, not the first. AddSkill fills free slots from the front, so the
        // improved skill has to be added after another one to land here.
        case 100: return "Improves the " + N(1) + " skill for one unit.";
        case 200:
            // The type word is followed directly by "are", so this code suits a type whose word is
            // already plural. Most of the weapon sentences below append an "s" and need a singular
            // word.
            return "One handed. Cannot be removed. " + T +
                   " are fast and have a high critical hit and counter rate.";
        case 201: return "One handed. " + T + "s have a good counter attack rate.";
        case 202: return "One handed. " + T + "s give a slight bonus to " + N(0) + " skill.";
        case 203: return "One handed. " + T + "s don't do much damage but have a high critical hit rate.";
        case 204: return "One handed. " + T + "s have high damage and accuracy.";
        case 205: return "One handed. " + T + "s have good damage and critical hit rate.";
        case 206: return "One handed. " + T + "s have very high damage and critical hit rate but low accuracy.";
        case 207: return "One handed. " + T + "s have high damage with average critical hit rate and accuracy.";
        case 208:
            return "Two handed. " + T +
                   "s have average damage with a good critical rate, a good counter rate and extra range.";
        // As in the other weapon sentences from 200 to 213, the number of hands is fixed text and
        // does not come from the item's flags. An item given one of these codes must have its
        // Two_Handed flag set to match.
        case 209:
            return "Two handed. " + T + "s offer a bonus to " + N(0) +
                   ". They have low damage, a high counter rate and extra range.";
        case 210: return "Two handed. " + T + "s do very high damage and have a good critical hit rate.";
        case 211:
            return "Two handed. " + T +
                   "s have good damage and a high critical hit rate, but are less accurate at long distances.";
        case 212:
            return "One handed ( but needs arrows in the other hand ). " + T +
                   "s are fairly accurate and have an average critical hit rate.";
        case 213: return "One handed ( but needs a bow in the other hand ). " + T + "s must be used with bows.";
        // Uses three entries in a fixed order: two bonuses, then the penalty. The maker has to add
        // the skills in that order, because the sentence does not look at the sign of their
        // levels.
        case 300:
            return "One handed. " + T + "s increases armor and adds to " + N(0) + " and " + N(1) +
                   ", but gives a penalty to " + N(2) + ".";
        case 301: return T + "s add to armor and give a bonus to " + N(0) + ".";
        // Here the penalty is the second entry, where code 300 has it third.
        case 302:
            return T + " gives the highest armor bonus and gives a bonus to " + N(0) +
                   " but also gives a penalty to " + N(1) + ".";
        case 303: return T + " gives an armor bonus and adds to " + N(0) + ".";
        // Uses "give" with the bare type word, so it reads correctly only for a plural word, while
        // 302 and 303 use "gives" for a singular one.
        case 304: return T + " give a small armor bonus and add to " + N(0) + ".";
        case 400: return "This " + T + " gives a bonus to " + N(0) + ".";
        case 500:
            // One code serves rare items of both kinds, so the flag is read here. The std::string
            // wrapper is needed because the conditional yields a plain C string, which cannot be
            // joined to the next literal with +.
            return std::string(i.CheckFlag(ItemClass::Flags::Two_Handed) ? "Two handed. " : "One handed. ") +
                   "This is a rare " + T + ". Rare items have random statistics.";
        default: break;
    }
    // Reached by any code without a case above. For example, 2290 from the Wool Vest row matches
    // no case and finds its sentence in the fixed table.
    std::string_view fixed = FixedDescription(i.description);
    // An empty view means that no text was found; the placeholder keeps the caller from showing a
    // blank line.
    return fixed.empty() ? "NO DESCRIPTION" : std::string(fixed);
}

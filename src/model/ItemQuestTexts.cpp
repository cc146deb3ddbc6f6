/*
 * Turns a numeric description code into a fixed sentence. The codes are consecutive, so the code
 * minus the first one is the index into a constant table and no search is needed. A sentence is
 * therefore found by its position alone; the number written beside it is only a reading aid that
 * the compiler does not check. Nothing here changes at run time, so lookups can come in any order
 * and give the same answer each time. A code outside the table yields an empty view rather than an
 * error.
 */
#include "model/ItemQuestTexts.h"

#include <array>

namespace {

// Ties codes to positions: entry 0 answers code 1000 and entry 141 answers code 1141. Inserting or
// removing a sentence in the middle shifts each later one to a different code, so new sentences
// belong at the end, with the array count raised to match. Too small a count does not compile,
// while too large a count leaves empty views at the end. Repeated sentences, such as those of 1023
// and 1024 or of 1021 and 1038, must both stay, since each holds the place of its own code.
constexpr int kFirstCode = 1000;

// One line per code, in code order from 1000.
constexpr std::array<std::string_view, 142> kQuestTexts{{
    "This shield reflects magic.",                                              // 1000
    "A plain silver ring that once belonged to Jeb Callahan.",                   // 1001
    "A gold ring engraved with the name of its owner, Martha Greaves.",          // 1002
    "This book describes a strange ritual, maybe you should keep it.",           // 1003
    "A glowing green potion, ritual use only.",                                  // 1004
    "An unusually large egg. It might have a use later.",                        // 1005
    "Dusty robes that once belonged to the hermit Silas Wade.",                  // 1006
    "Worn riding boots that once belonged to Marshal Tom Briggs.",               // 1007
    "A copper ring that once belonged to the gambler Lucky Pete.",               // 1008
    "A jade ring that once belonged to Widow Abernathy.",                        // 1009
    "A dented helm that once belonged to Sergeant Hollis.",                      // 1010
    "A battered shield that once belonged to Captain Rourke.",                   // 1011
    "A crossbow that once belonged to the trapper Eli Stone.",                   // 1012
    "A throwing star that once belonged to the drifter known as Quiet Lin.",     // 1013
    "A double axe that once belonged to the lumberjack Big Olaf.",               // 1014
    "A spear that once belonged to the scout Running Elk.",                      // 1015
    "A gnarled staff that once belonged to the preacher Ezekiel Crane.",         // 1016
    "A carved staff that once belonged to the healer Mother Ruth.",              // 1017
    "A heavy mace that once belonged to the blacksmith Hank Dobbs.",             // 1018
    "An old cavalry sword that once belonged to Colonel Whitcomb.",              // 1019
    "A suit of armor that once belonged to the knight errant Sir Cedric Vane.",  // 1020
    "Increases the casters fire ability.",                                       // 1021
    "A generals sword.",                                                         // 1022
    "This sword was made for a powerful mage.",                                  // 1023
    "This sword was made for a powerful mage.",                                  // 1024
    "Hardens the skin of its wearer against blows.",                             // 1025
    "Lets its owner shrug off curses.",                                          // 1026
    "Quickens the step of whoever carries it.",                                  // 1027
    "Steadies the hand and sharpens the aim.",                                   // 1028
    "Fills its bearer with the strength of an ox.",                              // 1029
    "Makes its wearer nimble as a cat.",                                         // 1030
    "Brings a little luck to every draw.",                                       // 1031
    "Slowly mends the wounds of its wearer.",                                    // 1032
    "Slowly restores the magic of its wearer.",                                  // 1033
    "Adds weight and bite to every swing.",                                      // 1034
    "Guards its owner against magic.",                                           // 1035
    "Lets its bearer breathe easy in any smoke.",                                // 1036
    "Strikes harder against the undead.",                                        // 1037
    "Increases the casters fire ability.",                                       // 1038
    "Increases the casters ice ability.",                                        // 1039
    "Increases the casters lightning ability.",                                  // 1040
    "Increases the casters earth ability.",                                      // 1041
    "Calls stones down from the sky a little harder.",                           // 1042
    "Makes healing spells flow stronger.",                                       // 1043
    "Lengthens the reach of every spell.",                                       // 1044
    "Widens the area of every spell.",                                           // 1045
    "Lets its owner move farther each turn.",                                    // 1046
    "Pierces the armor of the target.",                                          // 1047
    "Cleaves through more than one foe.",                                        // 1048
    "Always does critical damage.",                                              // 1049
    "Returns every blow with a quick counter.",                                  // 1050
    "Never misses a target at close range.",                                     // 1051
    "Brings home the bacon.",                                                    // 1052
    "Makes gold turn up more often after a fight.",                              // 1053
    "Opens simple locks with a twist.",                                          // 1054
    "Glows softly and keeps the dark at bay.",                                   // 1055
    "Drains a little life from every foe it strikes.",                           // 1056
    "Drains a little magic from every foe it strikes.",                          // 1057
    "Poisons the wounds it leaves.",                                             // 1058
    "Slows whoever it strikes.",                                                 // 1059
    "Hastens its bearer in battle.",                                             // 1060
    "Stuns a foe now and again.",                                                // 1061
    "Raises a wall of force around its bearer.",                                 // 1062
    "Shields its bearer from harm for a while.",                                 // 1063
    "Blesses the allies of its bearer.",                                         // 1064
    "Curses the foes of its bearer.",                                            // 1065
    "Fills its bearer with a berserk fury.",                                     // 1066
    "Lets its bearer take the shape of a bear.",                                 // 1067
    "Brings its bearer home through a town gate.",                               // 1068
    "Restores a little health at every turn.",                                   // 1069
    "Restores a little magic at every turn.",                                    // 1070
    "Grants great wisdom to its reader.",                                        // 1071
    "Teaches the secrets of alchemy.",                                           // 1072
    "Teaches the secrets of sorcery.",                                           // 1073
    "Teaches the secrets of invocation.",                                        // 1074
    "Teaches the secrets of wizardry.",                                          // 1075
    "Makes every shot fly true.",                                                // 1076
    "Loads and fires faster than any other gun.",                                // 1077
    "Throws farther than any ordinary hand.",                                    // 1078
    "Strikes with the force of a mule's kick.",                                  // 1079
    "Keeps its owner standing when others fall.",                                // 1080
    "Turns aside arrows and bullets.",                                           // 1081
    "Hums with a lightning charge.",                                             // 1082
    "Burns whatever it touches.",                                                // 1083
    "Can summon golems in combat.",                                              // 1084
    "Can raise the fallen to fight again.",                                      // 1085
    "Can call a spirit wolf to its owner's side.",                               // 1086
    "Can shake the earth beneath the enemy.",                                    // 1087
    "Can call down a meteor on the enemy.",                                      // 1088
    "Can freeze a foe where he stands.",                                         // 1089
    "Can heal every ally at once.",                                              // 1090
    "Can bring an ally back from death.",                                        // 1091
    "Can dispel the magic on a unit.",                                           // 1092
    "Can purify an ally of every ailment.",                                      // 1093
    "Can siphon magic from the enemy.",                                          // 1094
    "Can drain the life of the enemy.",                                          // 1095
    "Can leech the strength of the enemy.",                                      // 1096
    "Can paralyze a foe for a short time.",                                      // 1097
    "Makes its wearer hard to see in the dark.",                                 // 1098
    "Makes its wearer hard to hit.",                                             // 1099
    "Makes its wearer quicker to react.",                                        // 1100
    "Raises every skill of its wearer a little.",                                // 1101
    "Makes its wearer a better trader.",                                         // 1102
    "Makes its wearer a better shot with a rifle.",                              // 1103
    "Makes its wearer a better shot with a pistol.",                             // 1104
    "Makes its wearer a better archer.",                                         // 1105
    "Lets you pass almost any locked door.",                                     // 1106
    "Makes its wearer a better hand with blades.",                               // 1107
    "Makes its wearer a better brawler.",                                        // 1108
    "Makes its wearer a better thrower.",                                        // 1109
    "Makes its wearer a better hand with artillery.",                            // 1110
    "Gives its wearer the endurance of a mustang.",                              // 1111
    "Gives its wearer the eyes of a hawk.",                                      // 1112
    "Gives its wearer the cunning of a coyote.",                                 // 1113
    "Gives its wearer the courage of a grizzly.",                                // 1114
    "Gives its wearer the patience of a buzzard.",                               // 1115
    "Protects its wearer from fire.",                                            // 1116
    "Protects its wearer from ice.",                                             // 1117
    "Protects its wearer from lightning.",                                       // 1118
    "Protects its wearer from poison.",                                          // 1119
    "Protects its wearer from being stunned.",                                   // 1120
    "Protects its wearer from being slowed.",                                    // 1121
    "Protects its wearer from curses.",                                          // 1122
    "Strikes twice as hard against outlaws.",                                    // 1123
    "Strikes twice as hard against beasts.",                                     // 1124
    "Strikes twice as hard against the walking dead.",                           // 1125
    "Grows stronger as its owner grows weaker.",                                 // 1126
    "Gives its owner a second wind when near death.",                            // 1127
    "Costs its owner less magic for every spell.",                               // 1128
    "Makes every spell a little stronger.",                                      // 1129
    "Makes every blow a little stronger.",                                       // 1130
    "Shortens the wait between turns.",                                          // 1131
    "Gives its owner the first move in battle.",                                 // 1132
    "Lets its owner see the weakness of a foe.",                                 // 1133
    "Strikes every enemy standing around its owner.",                            // 1134
    "Fires in a line through every foe in the way.",                             // 1135
    "Turns a killing blow into a glancing one, once a battle.",                  // 1136
    "Calls a storm of lightning on the enemy party.",                            // 1137
    "Turns its wearer into a lich, for better or worse.",                        // 1138
    "Halves the health of every foe it strikes.",                                // 1139
    "Warps its owner to any hex of the battlefield.",                            // 1140
    "This blade grants the user magical powers, however it reduces magical resistance.",  // 1141
}};

}  // namespace

// Takes any description code, not only those of quest items. Codes that the item makers set, such
// as 50 for a scroll, 500 for a custom charm or 2190 for a rock, lie outside the table and come
// back empty, so a caller has to get their text another way. Code 1049, for example, becomes index
// 49 and gives "Always does critical damage." The cost is one subtraction, two comparisons and one
// array access, whatever the code, and nothing is allocated.
std::string_view QuestItemText(int code) {
    // The index stays signed so that a code below the first one shows up as a negative number: 999
    // gives -1 and 50 gives -950. An unsigned index would wrap to a huge value, and the lower
    // bound test below would then mean nothing.
    int i = code - kFirstCode;
    // Both bounds are needed because the array's operator[] does no checking of its own. Code 1141
    // gives 141 and passes; code 1142 gives 142, which equals the size, and is refused. The upper
    // bound comes from the table itself, so a sentence appended there becomes reachable without a
    // change here. The size is cast to int to keep the comparison between signed values.
    if (i < 0 || i >= static_cast<int>(kQuestTexts.size())) {
        // A default view has length 0 and a null data pointer. No sentence in the table is empty,
        // so empty() is enough for a caller to recognise an unknown code. Code that needs a C
        // string must make that test first instead of passing data() on.
        return {};
    }
    // The index is known to lie in 0 to 141 here, so the cast to an unsigned type cannot change
    // its value. The view points at a string literal, which lives as long as the program: callers
    // may keep it without copying the text, and must not try to free or modify it.
    return kQuestTexts[static_cast<std::size_t>(i)];
}

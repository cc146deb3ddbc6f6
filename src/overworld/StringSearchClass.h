/*
 * Offers static scanners that keep nothing between calls, so they can be called in whatever order
 * suits the text. A caller moves through a string by passing the indexafter of one result as the
 * pos of the next call.
 */
#pragma once
// Picks values out of lines of JSON-like text by looking for characters: the value after a colon,
// a number, a quoted string, a true/false word, a line holding a word, a block between markers.
#include <string>
#include <vector>

class StringSearchClass {
public:
    // Each scanner fills only the fields it has a value for; the others keep these defaults, so a
    // 0 or an empty text does not by itself mean that one was read.
    class StringSearchDatclass {
    public:
        bool wasfound = false;
        int indexat = 0;
        // One past the last character that was matched or consumed.
        int indexafter = 0;
        std::string text;
        int number = 0;
        bool boolvalue = false;
        float floatnum = 0.0f;
    };

    class StringBlock {
    public:
        int start = -1;
        int end = -1;
        // -1 marks an end not yet set, since 0 is a usable index. The order of start and end is
        // not checked.
        bool IsValid() const { return start != -1 && end != -1; }
    };

    static std::string Json_GetValueAt(const std::string& line);
    static StringSearchDatclass Json_GetStringAt(const std::string& line);
    static StringSearchDatclass Json_GetNumberAt(const std::string& line);
    static StringSearchDatclass Json_GetBoolAt(const std::string& line);
    static int Json_FindLineWithString(const std::string& stringtofind, const std::vector<std::string>& lines,
                                       int startpos, int endpos);
    static StringSearchDatclass FindString(const std::string& tofind, const std::string& str, int pos, bool debug);
    static StringSearchDatclass FindPropertyInBlock(const std::string& pname, int offset,
                                                    const std::vector<std::string>& lines);
    static std::vector<std::string> GetDataBlock(int linestart, const std::string& propstart,
                                                 const std::string& propend, const std::vector<std::string>& lines,
                                                 bool debug);
    static StringSearchDatclass GetNumberAtPos(const std::string& str, int pos);
    static StringSearchDatclass GetStringAtPos(const std::string& str, int pos);
    static StringSearchDatclass GetBoolAtPos(const std::string& str, int pos);
};

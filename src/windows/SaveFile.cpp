/*
 * Turns a save slot's header and game state into one run of bytes and back. Writing puts the
 * fixed-size header first and the record stream behind it; reading starts the stream at that same
 * offset and passes the state through a chain of checks, where the first failure ends the read
 * with an error text and a null result. The header can also be read alone, for a slot list, and
 * its texts are then made fit for display in a set order: zero bytes go first, then broken UTF-8,
 * then control characters.
 */
#include "windows/SaveFile.h"

#include <algorithm>

#include "model/SaveDataClass.h"
#include "platform/TextFormat.h"
#include "platform/nrbf/Nrbf.h"

namespace {

// The cut counts bytes, not letters, so it can split a multi-byte character; Utf8OrReplacement
// turns the stump into U+FFFD on reading. The padding comes from the caller's zero-filled bytes,
// and a text as long as its field leaves no zero behind it.
void PutField(std::vector<std::uint8_t>& out, std::size_t at, const std::string& text, std::size_t width) {
    const std::size_t n = std::min(text.size(), width);
    std::copy_n(text.begin(), n, out.begin() + static_cast<std::ptrdiff_t>(at));
}

// Valid UTF-8 sequences kept; any other byte becomes U+FFFD.
std::string Utf8OrReplacement(const std::string& in) {
    std::string out;
    const auto* s = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation byte
        // such as 0x80 matches no case and gets 0.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) ok = (s[i + k] & 0xC0) == 0x80;
        if (ok && len > 1) {
            // No overlong forms, no surrogates, nothing past U+10FFFF.
            char32_t cp = c & (0x7F >> len);
            for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
            const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
            // 0xC0 0xAF decodes to 0x2F, below the 0x80 a two-byte form must reach, and is
            // refused.
            ok = cp >= least[len] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        }
        if (ok) {
            out.append(in, i, len);
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            // One byte on, not len: the bytes after a bad lead may start a character of their own,
            // so 0xE2 0x41 gives U+FFFD and then A.
            i += 1;
        }
    }
    return out;
}

// Control characters (a line break among them) would break the slot's line: each shows as U+FFFD.
std::string WithoutControls(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const bool c0 = c < 0x20 || c == 0x7F;
        // U+0080 to U+009F are encoded as 0xC2 0x80 to 0xC2 0x9F; the pair becomes one U+FFFD,
        // hence the extra step over its second byte below.
        const bool c1 = c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
        if (c0 || c1) {
            out += "\xEF\xBF\xBD";
            i += c1 ? 1 : 0;
        } else {
            out += utf8[i];
        }
    }
    return out;
}

std::string Listed(std::span<const std::uint8_t> field) {
    std::string text;
    for (std::uint8_t b : field) {
        if (b != 0) text += static_cast<char>(b);
    }
    return WithoutControls(Utf8OrReplacement(text));
}

}  // namespace

std::vector<std::uint8_t> SaveHeader::Bytes() const {
    std::vector<std::uint8_t> out(LENGTH, 0);
    const auto v = static_cast<std::uint32_t>(version);
    // Version 258 is 0x102 and goes out as 02 01 00 00.
    for (int i = 0; i < VERSION_LENGTH; ++i) out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    PutField(out, VERSION_LENGTH, name, NAME_LENGTH);
    PutField(out, VERSION_LENGTH + NAME_LENGTH, time, TIME_LENGTH);
    return out;
}

SaveHeader SaveHeader::Read(std::span<const std::uint8_t> bytes) {
    std::uint8_t buffer[LENGTH] = {};
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), LENGTH), buffer);
    SaveHeader h;
    std::uint32_t v = 0;
    for (int i = 0; i < VERSION_LENGTH; ++i) v |= static_cast<std::uint32_t>(buffer[i]) << (8 * i);
    h.version = static_cast<std::int32_t>(v);
    const std::span<const std::uint8_t> all(buffer, LENGTH);
    h.name = Listed(all.subspan(VERSION_LENGTH, NAME_LENGTH));
    h.time = Listed(all.subspan(VERSION_LENGTH + NAME_LENGTH, TIME_LENGTH));
    return h;
}

std::string SaveHeader::TimeText(std::time_t moment) {
    return platform::localDateText(moment) + " " + platform::localTimeText(moment);
}

std::vector<std::uint8_t> SaveFile::Write(const SaveHeader& header, const SaveDataClass& state) {
    std::vector<std::uint8_t> out = header.Bytes();
    // Above what a played game takes (a played slot is about 300 KB), so the stream grows in place.
    out.reserve(512 * 1024);
    platform::nrbf::write(state, out);
    return out;
}

std::shared_ptr<SaveDataClass> SaveFile::Read(std::span<const std::uint8_t> file, std::string& error) {
    if (file.size() < static_cast<std::size_t>(SaveHeader::LENGTH)) {
        error = "the file ends inside its header (" + std::to_string(file.size()) + " bytes)";
        return nullptr;
    }
    auto r = platform::nrbf::read<SaveDataClass>(file, SaveHeader::LENGTH);
    if (!r.ok()) {
        error = r.error;
        return nullptr;
    }
    // r.end counts from the start of the file, header included, so it compares with the whole
    // size.
    if (r.end != file.size()) {
        error = "bytes after the saved game";
        return nullptr;
    }
    SaveDataClass& s = *r.value;
    // The game indexes with these at once: refuse a state it cannot stand on.
    if (!s.PlayerParty) {
        error = "the saved game has no player party";
        return nullptr;
    }
    // Map 0 is refused like MAX_MAPS and above. This range test has to stand before Maps is
    // indexed with the number below.
    if (s.currentmap < 1 || s.currentmap >= MapClass::MAX_MAPS) {
        error = "the saved game's current map " + std::to_string(s.currentmap) + " is not a map";
        return nullptr;
    }
    // Goes over all loaded maps, not just the current one, and runs before the loaded test, which
    // so judges the current map as validation leaves it.
    for (MapClass& m : s.Maps) {
        if (m.loaded()) m.ValidateMapData(-1);
    }
    if (!s.Maps[static_cast<std::size_t>(s.currentmap)].loaded()) {
        error = "the saved game's current map " + std::to_string(s.currentmap) + " is not loaded";
        return nullptr;
    }
    error.clear();
    return r.value;
}

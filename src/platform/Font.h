#pragma once
// TrueType fonts with one glyph atlas per font and pixel size, holding only the glyphs drawn so
// far, packed in rows. The atlas lives in the renderer alone: a new glyph is rendered and kept
// until the next upload puts it in; an atlas outgrown, or a new renderer, gets its glyphs again
// from the font.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace platform {

struct FontFace;
struct RenderContext;

class Font {
public:
    struct Glyph {
        RectInt atlas;          // in the atlas, from the top-left
        int offsetX = 0;        // pen to the glyph's left edge
        int offsetTop = 0;      // baseline up to the glyph's top edge
        int advance = 0;
    };

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // "Fonts/<name>.ttf" under the asset root, or a font file registered with addFile; cached per
    // name and size. Nothing (and a log line) when the font cannot be opened.
    static std::shared_ptr<Font> get(std::string_view name, int pixelSize);
    // Makes a font file known under a name (tests, fallbacks).
    static void addFile(std::string name, std::string filePath);
    // The name widgets and texts use when they name none.
    static const std::string& defaultName();
    static void setDefaultName(std::string name);

    int pixelSize() const { return size_; }
    // Tells fonts apart for as long as the run lasts (an address may be reused).
    std::uint64_t id() const { return id_; }
    int ascent() const { return ascent_; }
    int lineHeight() const { return lineSkip_; }
    const Glyph& glyph(char32_t c);
    // Width in pixels of one line of UTF-8 text.
    int lineWidth(std::string_view utf8);

    SDL_Texture* atlasTexture(SDL_Renderer* r);
    // The atlas's size in the renderer (0 x 0 before the first upload).
    int atlasWidth() const { return textureW_; }
    int atlasHeight() const { return textureH_; }

    static std::vector<char32_t> decodeUtf8(std::string_view s);

private:
    Font() = default;
    std::shared_ptr<FontFace> face_;
    int size_ = 0, ascent_ = 0, lineSkip_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    // Glyphs rendered but not yet in the atlas.
    std::vector<std::pair<RectInt, SDL_Surface*>> pending_;
    int width_ = 0;  // of the atlas: glyphs are packed in rows this wide
    int penX_ = 0, penY_ = 0, rowH_ = 0;
    SDL_Renderer* owner_ = nullptr;
    std::uint64_t generation_ = 0;
    std::uint64_t id_ = 0;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    SDL_Surface* render(char32_t c) const;
    bool remake(SDL_Renderer* r, int height);
    void freePending();
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Lays out lines of text and draws them as glyph quads. Sizes are in the caller's units.
struct TextLayout {
    // Draws text with its anchor point at (x, y) in output pixels (y-down), one font pixel being
    // `scale` output pixels.
    // Recorded into the context's list as one copy per glyph.
    static void draw(RenderContext& ctx, const std::shared_ptr<Font>& font, std::string_view utf8, float x, float y, float scale,
                     TextAnchor anchor, std::uint8_t cr, std::uint8_t cg, std::uint8_t cb, std::uint8_t ca,
                     float rotationDegrees = 0.0f);
    // Size of the text block in font pixels.
    static Vector2 measure(Font& font, std::string_view utf8);
    // The text with line breaks put at spaces so no line is wider than maxWidth font pixels
    // (a single word wider than that keeps its own line).
    static std::string wrap(Font& font, std::string_view utf8, float maxWidth);
};

}  // namespace platform

/*
 * Opens fonts, packs their glyphs into an atlas and records text as one textured quad per glyph.
 * Font::get finds or makes a Font in a shared registry, and fonts of the same file share one open
 * face. Asking for a glyph fixes its place in the atlas and queues its picture; atlasTexture later
 * uploads the queue, making a larger texture when needed. Places never move once given, so
 * TextLayout can record quads before the upload has happened.
 */
#include "platform/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "platform/Assets.h"
#include "platform/Backend.h"
#include "platform/DrawHelpers.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {

namespace {

constexpr int kMaxAtlasHeight = 8192;
constexpr std::size_t kMaxOpen = 48;
constexpr const char* kSystemFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

// One open face per font file, shared by all its sizes: the size is set before each use (setting
// it is what opening at that size does, so glyphs come out the same).
struct FontFace {
    // Owned by this struct, and closed when the last Font holding the face lets go.
    TTF_Font* ttf = nullptr;
    int size = 0;
    ~FontFace() {
        // The registry is a static and may outlive the font library, after whose shutdown the face
        // must not be closed.
        if (ttf != nullptr && TTF_WasInit()) TTF_CloseFont(ttf);
    }
    bool at(int pixelSize) {
        // Fonts of several sizes take turns on this face, so each use of ttf that depends on the
        // size has to call at() first. The stored size saves setting it again between glyphs of
        // the same font.
        if (size != pixelSize) {
            if (TTF_SetFontSize(ttf, pixelSize) != 0) return false;
            size = pixelSize;
        }
        return true;
    }
};

namespace {

struct Registry {
    std::map<std::string, std::string, std::less<>> files;
    // Weak, so the registry does not keep a file open by itself: the fonts do, and a face that has
    // gone is opened anew by the next get.
    std::map<std::string, std::weak_ptr<FontFace>> faces;  // by file
    struct Entry {
        std::shared_ptr<Font> font;
        std::uint64_t used = 0;
    };
    // Texts are made at their on-screen size, so a zooming camera asks for many sizes: the
    // least recently used go once there are more than kMaxOpen.
    std::map<std::pair<std::string, int>, Entry> open;
    // Counts lookups and insertions rather than time; a higher value in Entry::used means used
    // more recently.
    std::uint64_t clock = 0;
    std::string defaultName = "DejaVuSans";
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

Font::~Font() {
    // A texture goes with the renderer that made it, so after a change of generation the pointer
    // is stale and must not be destroyed again.
    if (texture_ && owner_ && generation_ == Backend::rendererGeneration()) SDL_DestroyTexture(texture_);
    freePending();
}

void Font::freePending() {
    for (auto& [rect, surface] : pending_) SDL_FreeSurface(surface);
    pending_.clear();
}

void Font::addFile(std::string name, std::string filePath) { registry().files[std::move(name)] = std::move(filePath); }
const std::string& Font::defaultName() { return registry().defaultName; }
void Font::setDefaultName(std::string name) { registry().defaultName = std::move(name); }

std::shared_ptr<Font> Font::get(std::string_view name, int pixelSize) {
    if (name.empty()) name = defaultName();
    // Clamped before the key is made, so requests for 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    Registry& reg = registry();
    auto key = std::make_pair(std::string(name), pixelSize);
    if (auto it = reg.open.find(key); it != reg.open.end()) {
        it->second.used = ++reg.clock;
        return it->second.font;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::error(std::string("Font: cannot start the font library: ") + TTF_GetError());
        return nullptr;
    }
    std::string path;
    // A registered file wins over everything else, the default name comes next, and any other name
    // is looked up among the assets.
    if (auto f = reg.files.find(name); f != reg.files.end()) {
        path = f->second;
    } else if (name == defaultName()) {
        // The packaged font when the asset generator put one there, else the system's.
        std::string packaged = "Fonts/" + std::string(name);
        std::error_code ec;
        bool present = Assets::acceptable(packaged) &&
                       std::filesystem::is_regular_file(std::filesystem::path(Assets::root()) / (packaged + ".ttf"), ec);
        path = present ? *Assets::resolve(packaged, AssetKind::Font) : kSystemFallback;
    } else if (auto a = Assets::resolve("Fonts/" + std::string(name), AssetKind::Font)) {
        path = *a;
    } else {
        return nullptr;
    }
    std::shared_ptr<FontFace> face = reg.faces[path].lock();
    if (!face) {
        Files::noteAccess();
        TTF_Font* ttf = TTF_OpenFont(path.c_str(), pixelSize);
        if (ttf == nullptr) {
            Log::warning("Font: cannot open " + path + ": " + TTF_GetError());
            return nullptr;
        }
        // From here the FontFace owns ttf, so the early return below closes it if no other font
        // uses the face.
        face = std::make_shared<FontFace>();
        face->ttf = ttf;
        face->size = pixelSize;
        reg.faces[path] = face;
    }
    if (!face->at(pixelSize)) {
        Log::warning("Font: cannot size " + path + " at " + std::to_string(pixelSize) + ": " + TTF_GetError());
        return nullptr;
    }
    static std::uint64_t made = 0;
    std::shared_ptr<Font> font(new Font());
    // Starts at 1 and is never given twice, so an id is still unique after a font was dropped and
    // its address used again.
    font->id_ = ++made;
    font->face_ = face;
    font->size_ = pixelSize;
    font->ascent_ = TTF_FontAscent(face->ttf);
    // The larger of the two, so that lines are never set closer than the height of a glyph cell,
    // even if the font asks for a smaller skip.
    font->lineSkip_ = std::max(TTF_FontLineSkip(face->ttf), TTF_FontHeight(face->ttf));
    // Rows wide enough for a few of the largest glyphs.
    font->width_ = 256;
    while (font->width_ < 4 * pixelSize && font->width_ < 2048) font->width_ *= 2;
    // Making room before the insertion keeps the map at kMaxOpen entries or fewer. A dropped font
    // lives on for whoever still holds it, but the next get for its key makes a new one with its
    // own atlas and id.
    if (reg.open.size() >= kMaxOpen) {
        auto oldest = std::min_element(reg.open.begin(), reg.open.end(),
                                       [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
        reg.open.erase(oldest);
    }
    reg.open[key] = {font, ++reg.clock};
    return font;
}

SDL_Surface* Font::render(char32_t c) const {
    // Spaces, control characters and anything above 0xFFFF have no picture. Otherwise the caller
    // owns the surface, which is drawn in white so that the colour can be chosen per quad.
    if (c <= U' ' || c > 0xFFFF || !face_->at(size_)) return nullptr;
    return TTF_RenderGlyph32_Blended(face_->ttf, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
}

const Font::Glyph& Font::glyph(char32_t c) {
    // The returned reference stays good while the font lives: nothing is erased from the map, and
    // a std::map does not move its nodes.
    if (auto it = glyphs_.find(c); it != glyphs_.end()) return it->second;
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (c <= 0xFFFF && face_->at(size_) &&
        TTF_GlyphMetrics32(face_->ttf, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) == 0) {
        g.advance = advance;
    }
    SDL_Surface* s = render(c);
    // A glyph without a usable picture keeps an atlas width of 0 but still has its advance, which
    // is how a space moves the pen.
    if (s != nullptr && s->w > 0 && s->h > 0 && s->w <= width_) {
        // In a 256 wide atlas with the pen at 250, a glyph 10 wide would end at 260, so it opens a
        // new row. The one pixel left between glyphs and rows keeps linear filtering from picking
        // up a neighbour.
        if (penX_ + s->w > width_) {
            penX_ = 0;
            penY_ += rowH_ + 1;
            rowH_ = 0;
        }
        if (penY_ + s->h <= kMaxAtlasHeight) {
            g.atlas = {penX_, penY_, s->w, s->h};
            g.offsetTop = ascent_;  // the rendered cell's top is the font's ascent above the baseline
            penX_ += s->w + 1;
            rowH_ = std::max(rowH_, s->h);
            pending_.emplace_back(g.atlas, s);
            // pending_ owns the surface now; clearing s keeps the line below from freeing it.
            s = nullptr;
        }
    }
    if (s != nullptr) SDL_FreeSurface(s);
    // Failures are stored as well, so a missing glyph is not rendered again on each request.
    return glyphs_.emplace(c, g).first->second;
}

// A new atlas texture of this height, clear, for every glyph so far.
bool Font::remake(SDL_Renderer* r, int height) {
    if (texture_ && owner_ == r && generation_ == Backend::rendererGeneration()) SDL_DestroyTexture(texture_);
    // RGBA bytes: the format the software renderer's blending of text was always measured in.
    texture_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height);
    owner_ = r;
    generation_ = Backend::rendererGeneration();
    textureW_ = texture_ ? width_ : 0;
    textureH_ = texture_ ? height : 0;
    if (texture_ == nullptr) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    // A new texture has undefined contents, so the gaps between glyphs have to be cleared
    // explicitly.
    const std::vector<Uint32> clear(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height), 0);
    SDL_UpdateTexture(texture_, nullptr, clear.data(), width_ * 4);
    // Glyphs already uploaded to the old texture are rendered again; those waiting go in as they are.
    std::set<std::pair<int, int>> waiting;
    // The top-left corner identifies a glyph, since no two pictures share one. Without this check
    // a waiting glyph would be rendered and queued twice.
    for (const auto& [rect, surface] : pending_) waiting.emplace(rect.x, rect.y);
    for (const auto& [c, g] : glyphs_) {
        if (g.atlas.w <= 0 || waiting.count({g.atlas.x, g.atlas.y}) != 0) continue;
        // The glyph goes back to its old place: the atlas width is fixed for the life of the font
        // and only the height changes.
        if (SDL_Surface* s = render(c)) pending_.emplace_back(g.atlas, s);
    }
    return true;
}

int Font::lineWidth(std::string_view utf8) {
    int w = 0;
    for (char32_t c : decodeUtf8(utf8)) w += glyph(c).advance;
    return w;
}

SDL_Texture* Font::atlasTexture(SDL_Renderer* r) {
    // Rows filled so far, counting the row still being packed.
    const int used = penY_ + rowH_;
    const bool stale = texture_ == nullptr || owner_ != r || generation_ != Backend::rendererGeneration();
    if (stale || used > textureH_) {
        // Room to grow by three eighths again, in whole blocks of rows, so an atlas is remade only a
        // few times (over a whole game no more often than with half again, and smaller).
        int height = std::max(16, stale ? used : used + used * 3 / 8);
        // Rounded up to 16 rows: growing with 100 used asks for 100 + 37 = 137 and gets 144, while
        // a stale atlas with 100 used gets 112.
        height = std::min(kMaxAtlasHeight, (height + 15) / 16 * 16);
        if (!remake(r, height)) return nullptr;
    }
    for (auto& [rect, surface] : pending_) {
        // The upload takes raw bytes without converting them, so the surface must have the
        // texture's format first.
        SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                                ? surface
                                : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        if (rgba != nullptr) {
            const SDL_Rect dst{rect.x, rect.y, rect.w, rect.h};
            SDL_UpdateTexture(texture_, &dst, rgba->pixels, rgba->pitch);
            if (rgba != surface) SDL_FreeSurface(rgba);
        }
    }
    freePending();
    return texture_;
}

std::vector<char32_t> Font::decodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The leading bits give the sequence length: 110 means 2 bytes, 1110 means 3, 11110 means
        // 4. A byte that cannot lead gives 0 and becomes a question mark, as does a lead whose
        // sequence runs past the end; decoding goes on at the next byte.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
            out.push_back(U'?');
            ++i;
            continue;
        }
        // The mask drops the length bits. For the bytes C3 A9 it is 0x1F, leaving 3; shifted by 6
        // and joined with 0x29 that makes 0xE9.
        char32_t c = len == 1 ? b : (b & (0xFF >> (len + 1)));
        for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

namespace {

std::vector<std::string_view> splitLines(std::string_view s) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = s.find('\n', start);
        // The views point into the caller's text. An empty text gives one empty line, and a final
        // line break adds one, so the height measured from the count includes them.
        lines.push_back(s.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

// Relies on the order of TextAnchor, three to a row: MiddleRight is 5, so column 2 and row 1.
int column(TextAnchor a) { return static_cast<int>(a) % 3; }
int row(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace

Vector2 TextLayout::measure(Font& font, std::string_view utf8) {
    auto lines = splitLines(utf8);
    int w = 0;
    for (auto l : lines) w = std::max(w, font.lineWidth(l));
    return {static_cast<float>(w), static_cast<float>(font.lineHeight() * static_cast<int>(lines.size()))};
}

std::string TextLayout::wrap(Font& font, std::string_view utf8, float maxWidth) {
    std::string out;
    for (std::string_view line : splitLines(utf8)) {
        if (!out.empty()) out += '\n';
        std::string current;
        std::size_t start = 0;
        // After a trailing space start equals the line's size, which still gives one last, empty
        // word.
        while (start <= line.size()) {
            std::size_t sp = line.find(' ', start);
            std::string_view word = line.substr(start, sp == std::string_view::npos ? std::string_view::npos : sp - start);
            std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
            // The whole candidate is measured, space included. With maxWidth 50, a first word 30
            // wide stays, and if adding the second makes 65 the break goes between them. An empty
            // current takes any word, so an overlong one cannot loop.
            if (!current.empty() && static_cast<float>(font.lineWidth(candidate)) > maxWidth) {
                out += current + '\n';
                current = std::string(word);
            } else {
                current = std::move(candidate);
            }
            if (sp == std::string_view::npos) break;
            start = sp + 1;
        }
        out += current;
    }
    return out;
}

void TextLayout::draw(RenderContext& ctx, const std::shared_ptr<Font>& fontPtr, std::string_view utf8, float x, float y,
                      float scale, TextAnchor anchor, std::uint8_t cr, std::uint8_t cg, std::uint8_t cb, std::uint8_t ca,
                      float rotationDegrees) {
    if (utf8.empty() || ca == 0 || !fontPtr) return;
    Font& font = *fontPtr;
    auto lines = splitLines(utf8);
    Vector2 block = measure(font, utf8);
    // The ops hold only a raw pointer to the font, so the list keeps a share of it in case the
    // registry drops it meanwhile.
    ctx.list->fonts.push_back(fontPtr);
    // Moves from the anchor to the block's top edge: for a middle anchor at y = 100, a block 40
    // high at scale 2 starts at 100 - 20 * 2 = 60.
    float top = y - (row(anchor) == 0 ? 0.0f : row(anchor) == 1 ? block.y * 0.5f : block.y) * scale;
    float left = x - (column(anchor) == 0 ? 0.0f : column(anchor) == 1 ? block.x * 0.5f : block.x) * scale;
    double angle = -rotationDegrees;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        float lw = static_cast<float>(font.lineWidth(lines[li]));
        float pen = left + (column(anchor) == 0 ? 0.0f : column(anchor) == 1 ? (block.x - lw) * 0.5f : block.x - lw) * scale;
        float lineTop = top + static_cast<float>(li) * static_cast<float>(font.lineHeight()) * scale;
        for (char32_t c : Font::decodeUtf8(lines[li])) {
            const Font::Glyph& g = font.glyph(c);
            if (g.atlas.w > 0) {
                SDL_Rect src{g.atlas.x, g.atlas.y, g.atlas.w, g.atlas.h};
                SDL_FRect dst{pen, lineTop + static_cast<float>(font.ascent() - g.offsetTop) * scale,
                              static_cast<float>(g.atlas.w) * scale, static_cast<float>(g.atlas.h) * scale};
                DrawOp& op = draw::record(ctx, DrawOp::Kind::Copy);
                op.font = &font;
                op.picture = DrawPicture::Atlas;
                op.r = cr, op.g = cg, op.b = cb, op.a = ca;
                op.src = src;
                op.dst = dst;
                if (angle != 0.0) {
                    op.angle = angle;
                    op.hasCenter = true;
                    // The centre is relative to the quad's own corner, so all glyphs turn about
                    // the anchor as one block: with x = 100 and a quad at 130, it lies at -30.
                    op.center = {x - dst.x, y - dst.y};
                }
            }
            pen += static_cast<float>(g.advance) * scale;
        }
    }
}

}  // namespace platform

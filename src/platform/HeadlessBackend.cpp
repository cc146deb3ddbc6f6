/*
 * Draws into a surface in memory and takes its input from a queue, so a scene can run and be
 * checked without a window. The constructor makes the surface first, then a software renderer
 * bound to it; what is drawn ends up in the surface's pixels, which pixel and savePng read back.
 * The mouse, key and text helpers each build an InputEvent and queue it, and the next pollEvents
 * hands over whatever has gathered.
 */
#include "platform/HeadlessBackend.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "platform/Audio.h"
#include "platform/Log.h"

namespace platform {

HeadlessBackend::HeadlessBackend(int width, int height, float frameTime) : frameTime_(frameTime) {
    // ARGB8888, as our textures: SDL's software blitters have their fast paths for it.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // The renderer needs the surface, so a failed surface leaves both null and the check below
    // reports either failure.
    if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) Log::error(std::string("Headless: cannot make a software renderer: ") + SDL_GetError());
    else SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    newRenderer();
    Audio::shared().setRecording(true);
}

HeadlessBackend::~HeadlessBackend() {
    // The renderer draws into the surface, so it goes first.
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    newRenderer();
}

Vector2 HeadlessBackend::outputSize() const {
    return surface_ != nullptr ? Vector2{static_cast<float>(surface_->w), static_cast<float>(surface_->h)} : Vector2{};
}

void HeadlessBackend::pollEvents(std::vector<InputEvent>& out) {
    // Appends in the order queued and leaves what out already holds. The clear afterwards drops
    // the moved-from events, so each is delivered once.
    for (auto& e : queued_) out.push_back(std::move(e));
    queued_.clear();
}

namespace {
InputEvent mouse(InputEvent::Kind k, Vector2 p, PointerButton b) {
    InputEvent e;
    e.kind = k;
    e.position = p;
    e.button = b;
    return e;
}
}  // namespace

void HeadlessBackend::mouseMove(Vector2 p) { inject(mouse(InputEvent::Kind::MouseMove, p, PointerButton::Left)); }
void HeadlessBackend::mouseDown(Vector2 p, PointerButton b) { inject(mouse(InputEvent::Kind::MouseDown, p, b)); }
void HeadlessBackend::mouseUp(Vector2 p, PointerButton b) { inject(mouse(InputEvent::Kind::MouseUp, p, b)); }

void HeadlessBackend::typeText(std::string utf8) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = std::move(utf8);
    inject(std::move(e));
}

void HeadlessBackend::key(int sdlKey, bool down) {
    InputEvent e;
    e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    e.key = sdlKey;
    inject(std::move(e));
}

Color32 HeadlessBackend::pixel(int x, int y) const {
    // Outside the surface, or without one, the answer is transparent black.
    if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // The pitch is the row length in bytes and may include padding, so rows are stepped in bytes
    // and only then indexed as 32-bit pixels. With a pitch of 2160, pixel (10, 2) starts at byte 2
    // * 2160 + 10 * 4 = 4360.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::size_t>(y) * surface_->pitch;
    Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    Color32 c;
    SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

namespace {
// The surface as an RGBA PNG, written a row at a time: no whole converted copy beside the frame.
// Empty when written, else why not.
std::string WritePng(SDL_Surface* s, std::FILE* file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // A null info covers both failed allocations.
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return "out of memory";
    }
    // Made before setjmp, so a jump back out of libpng skips no destructor and the buffer is freed
    // by the normal return.
    std::vector<png_byte> row(static_cast<std::size_t>(s->w) * 4);
    // libpng reports an error in any call below by jumping back here. png and info do not change
    // after this point, so they still hold good values for the cleanup.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "cannot write the file";
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(s->w), static_cast<png_uint_32>(s->h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < s->h; ++y) {
        const auto* px = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            png_byte* o = &row[4 * static_cast<std::size_t>(x)];
            SDL_GetRGBA(px[x], s->format, &o[0], &o[1], &o[2], &o[3]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return "";
}
}  // namespace

bool HeadlessBackend::savePng(const std::string& path) const {
    if (surface_ == nullptr) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const std::string failed = file != nullptr ? WritePng(surface_, file) : "cannot open the file";
    // The file is closed even after a failed write. Buffered bytes may reach the disk only at the
    // close, so its failure counts too, unless an earlier reason is already known.
    if (file != nullptr && std::fclose(file) != 0 && failed.empty()) {
        Log::warning("Headless: cannot write " + path + ": cannot close the file");
        return false;
    }
    if (!failed.empty()) {
        Log::warning("Headless: cannot write " + path + ": " + failed);
        return false;
    }
    return true;
}

}  // namespace platform

#include "platform/HeadlessBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Audio.h"
#include "platform/Log.h"

namespace platform {

HeadlessBackend::HeadlessBackend(int width, int height, float frameTime) : frameTime_(frameTime) {
    // ARGB8888, as our textures: SDL's software blitters have their fast paths for it.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) Log::error(std::string("Headless: cannot make a software renderer: ") + SDL_GetError());
    else SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    newRenderer();
    Audio::shared().setRecording(true);
}

HeadlessBackend::~HeadlessBackend() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    newRenderer();
}

Vector2 HeadlessBackend::outputSize() const {
    return surface_ != nullptr ? Vector2{static_cast<float>(surface_->w), static_cast<float>(surface_->h)} : Vector2{};
}

void HeadlessBackend::pollEvents(std::vector<InputEvent>& out) {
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
    if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::size_t>(y) * surface_->pitch;
    Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    Color32 c;
    SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool HeadlessBackend::savePng(const std::string& path) const {
    if (surface_ == nullptr) return false;
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        Log::warning("Headless: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace platform

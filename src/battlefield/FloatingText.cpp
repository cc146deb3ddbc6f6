/*
 * Shows world text by copying a template under the holder and hanging black shadow copies under
 * the main text. Because the shadows are its children, moving or deactivating the main text
 * carries them along. The display methods build the copies and set a flag; Update then waits out
 * any delay and runs the animation whose flag is set. Both animations share timer, max_time and
 * alpha, so a holder is meant for one text at a time. A label sets no flag and stays as it was
 * made.
 */
#include "battlefield/FloatingText.h"

#include <algorithm>

#include "platform/WorldText.h"
#include "shell/GameEngine.h"

namespace {

platform::WorldText* TextOf(platform::Object* o) { return o ? o->get<platform::WorldText>() : nullptr; }

}  // namespace

void SpriteTextClass::MakeText(const platform::Object& tmpl, const std::string& text, const std::string& sortinglayer,
                               int sortingorder, float size, ByteColor color) {
    platform::Object& copy = GameEngine::MakeCopyOfObj(tmpl);
    copy.setParent(&object(), false);
    copy.setLocalPosition(platform::Vector3(0.0f, 0.0f, 0.0f));
    DString = &copy;
    if (auto* t = TextOf(DString)) {
        t->color = color.ToColor();
        t->anchor = platform::TextAnchor::MiddleCenter;
        t->text = text;
        t->setSorting(sortinglayer, sortingorder + 1);
        t->characterSize = size;
    }
}

void SpriteTextClass::DisplayRisingText(float delay, const std::string& text, const std::string& sortinglayer,
                                        int sortingorder, float size, ByteColor color, platform::Vector2 riseby) {
    if (HexTextObj == nullptr) return;
    MakeText(*HexTextObj, text, sortinglayer, sortingorder, size, color);
    // The offset shrinks as the size grows: size 0.04 gives 0.2 and size 0.08 gives 0.1. The size
    // must not be zero.
    const float s = 0.008f / size;
    const platform::Vector2 offsets[4] = {{-s, s}, {s, s}, {-s, -s}, {s, -s}};
    // MakeText has to come first, as each shadow takes its string, anchor and size from DString.
    for (int i = 0; i < 4; ++i) Shadows[i] = &MakeShadow(*HexTextObj, offsets[i], sortinglayer, sortingorder, *DString);
    max_time = 1.0f;
    riseandfadeaway = true;
    moveby = riseby;
    if (delay > 0.0f) {
        // Only the main text is switched off; its shadows vanish with it, and Update wakes them
        // together when the delay runs out.
        delaytimer = delay;
        DString->setActive(false);
    }
}

// Has a single shadow, to the lower left, and ignores the last parameter: this text does not
// drift.
void SpriteTextClass::DisplayDialogText(float delay, const std::string& text, const std::string& sortinglayer,
                                        int sortingorder, float size, ByteColor color, platform::Vector2) {
    if (HexTextObj == nullptr) return;
    MakeText(*HexTextObj, text, sortinglayer, sortingorder, size, color);
    const float s = 0.008f / size;
    Shadows[0] = &MakeShadow(*HexTextObj, platform::Vector2(-s, -s), sortinglayer, sortingorder, *DString);
    max_time = 1.0f;
    fadeinandflash = true;
    if (delay > 0.0f) {
        delaytimer = delay;
        DString->setActive(false);
    }
}

void SpriteTextClass::MakeLabelText(const std::string& text, const std::string& sortinglayer, int sortingorder,
                                    float size, ByteColor color) {
    if (UnitNameObj == nullptr) return;
    MakeText(*UnitNameObj, text, sortinglayer, sortingorder, size, color);
    // Label offsets are fixed and do not depend on the size, unlike those of the rising and dialog
    // texts.
    const platform::Vector2 offsets[4] = {{-0.05f, 0.05f}, {0.05f, 0.05f}, {-0.05f, -0.05f}, {0.05f, -0.05f}};
    for (int i = 0; i < 4; ++i) Shadows[i] = &MakeShadow(*UnitNameObj, offsets[i], sortinglayer, sortingorder, *DString);
}

// One step behind the main text: black, with the parent text's anchor, string and size.
platform::Object& SpriteTextClass::MakeShadow(const platform::Object& copy, platform::Vector2 offset,
                                              const std::string& sortinglayer, int sortingorder,
                                              platform::Object& parent) {
    platform::Object& shadow = GameEngine::MakeCopyOfObj(copy);
    shadow.setParent(&parent, false);
    shadow.setLocalPosition(platform::Vector3(offset.x, offset.y, 0.0f));
    auto* t = TextOf(&shadow);
    auto* main = TextOf(&parent);
    if (t != nullptr) {
        t->color = platform::Color::black();
        if (main != nullptr) {
            t->anchor = main->anchor;
            t->text = main->text;
            t->characterSize = main->characterSize;
        }
        t->setSorting(sortinglayer, sortingorder);
    }
    return shadow;
}

// The shadows hold their own copies of the string, so they must be changed along with the main
// text. Unused shadow slots are null and are skipped.
void SpriteTextClass::ChangeText(const std::string& newtext) {
    if (auto* t = TextOf(DString)) t->text = newtext;
    for (platform::Object* s : Shadows) {
        if (auto* t = TextOf(s)) t->text = newtext;
    }
}

void SpriteTextClass::SetPos(platform::Vector2 pos) {
    if (DString) DString->setLocalPosition(platform::Vector3(pos.x, pos.y, 0.0f));
}

void SpriteTextClass::ApplyAlpha() {
    const float a = static_cast<float>(alpha) / 255.0f;
    // The main text keeps its colour and changes only in opacity, while the shadows can be set
    // whole because they are plain black.
    if (auto* t = TextOf(DString)) t->color.a = a;
    for (platform::Object* s : Shadows) {
        if (auto* t = TextOf(s)) t->color = platform::Color(0.0f, 0.0f, 0.0f, a);
    }
}

void SpriteTextClass::Update(float dt) {
    if (delaytimer > 0.0f) {
        delaytimer -= dt;
        if (delaytimer <= 0.0f) {
            delaytimer = 0.0f;
            if (DString) DString->setActive(true);
        }
        // The frame that ends the delay does not animate yet, so timer starts from zero on the
        // next one.
        return;
    }
    RiseAndFadeAway(dt);
    FadeInAndFlash(dt);
}

void SpriteTextClass::RiseAndFadeAway(float time) {
    if (!riseandfadeaway) return;
    timer += time;
    if (timer >= max_time * 0.5f) {
        // The percentage runs from 50 at half time to 100 at the end. With max_time 1, a timer of
        // 0.5 gives alpha 127, 0.75 gives 63 and 1.0 gives 0.
        const int p = static_cast<int>(timer / (max_time * 0.5f) * 50.0f);
        alpha = std::clamp((100 - p) * 255 / 100, 0, 255);
        ApplyAlpha();
    }
    if (DString) {
        const platform::Vector3 p = DString->localPosition();
        // The step is added once per call and not scaled by time, so the distance covered depends
        // on the frame rate.
        DString->setLocalPosition(platform::Vector3(p.x + moveby.x, p.y + moveby.y, p.z));
    }
    if (timer >= max_time) GameEngine::DeleteObj(object());
}

void SpriteTextClass::FadeInAndFlash(float time) {
    if (!fadeinandflash) return;
    timer += time;
    if (timer >= max_time) {
        // Ending only clears the flag: the object stays, with the alpha of the last step before
        // the time ran out.
        fadeinandflash = false;
        return;
    }
    // Opacity falls from the first frame on: with max_time 1, a timer of 0.25 gives 25 percent and
    // alpha 191.
    const int p = static_cast<int>(timer / max_time * 100.0f);
    alpha = std::clamp((100 - p) * 255 / 100, 0, 255);
    ApplyAlpha();
}

/*
 * Folds what decides an operation's pixels into one 64-bit number, so that two drawings can be
 * compared without keeping either. Values go in field by field through small packed arrays, so
 * struct padding and addresses stay out of the key, while the order of the calls is part of it.
 */
#include "platform/DrawList.h"

#include <algorithm>
#include <cstring>

#include "platform/Font.h"
#include "platform/Texture.h"

namespace platform {

namespace {

struct Hasher {
    std::uint64_t h = 1469598103934665603ull;
    // Eight bytes at a time (the tail zero-padded), each word mixed in.
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; i += 8) {
            // Zeroed first because the last copy may be short: the ten bytes of an operation's
            // head take two words, the second holding two bytes and six zeros.
            std::uint64_t w = 0;
            std::memcpy(&w, b + i, std::min<std::size_t>(8, n - i));
            h = (h ^ w) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 29;
        }
    }
    template <class T>
    void add(const T& v) {
        bytes(&v, sizeof v);
    }
};

}  // namespace

std::uint64_t keyOf(const DrawOp& op, const DrawList& list, bool software) {
    Hasher k;
    const std::uint8_t head[] = {static_cast<std::uint8_t>(op.kind), static_cast<std::uint8_t>(op.picture),
                                 static_cast<std::uint8_t>(op.blend), static_cast<std::uint8_t>(op.flip),
                                 op.r, op.g, op.b, op.a, op.clipped, op.hasCenter};
    k.bytes(head, sizeof head);
    k.add(op.texture != nullptr ? op.texture->id() : 0);
    k.add(op.font != nullptr ? op.font->id() : 0);
    const int src[] = {op.src.x, op.src.y, op.src.w, op.src.h};
    k.bytes(src, sizeof src);
    const bool plain = op.kind != DrawOp::Kind::Geometry && op.angle == 0.0 && op.flip == SDL_FLIP_NONE;
    if (software && plain) {
        // A fill at x 10.2 and one at 10.7 both become 10 here and so share a key, as they draw
        // the same pixels.
        const int whole[] = {static_cast<int>(op.dst.x), static_cast<int>(op.dst.y), static_cast<int>(op.dst.w),
                             static_cast<int>(op.dst.h)};
        k.bytes(whole, sizeof whole);
    } else {
        const float dst[] = {op.dst.x, op.dst.y, op.dst.w, op.dst.h, op.center.x, op.center.y};
        k.bytes(dst, sizeof dst);
    }
    k.add(op.angle);
    if (op.clipped) {
        const int clip[] = {op.clip.x, op.clip.y, op.clip.w, op.clip.h};
        k.bytes(clip, sizeof clip);
    }
    // The vertices go in by value and firstVertex stays out, so the same shape keeps its key when
    // it lands elsewhere in the list.
    for (std::uint32_t i = 0; i < op.vertexCount; ++i) {
        const SDL_Vertex& v = list.vertices[op.firstVertex + i];
        const float f[] = {v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y};
        k.bytes(f, sizeof f);
        k.bytes(&v.color, sizeof v.color);
    }
    if (op.indexCount > 0) k.bytes(&list.indices[op.firstIndex], op.indexCount * sizeof(int));
    return k.h;
}

}  // namespace platform

/*
 * Keeps one process-wide count of renderers made, starting at zero.
 */
#include "platform/Backend.h"

namespace platform {

namespace {
std::uint64_t g_generation = 0;
}

std::uint64_t Backend::rendererGeneration() { return g_generation; }
void Backend::newRenderer() { ++g_generation; }

}  // namespace platform

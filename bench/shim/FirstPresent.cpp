// Preloaded into the game by bench_first_frame: at the first SDL_RenderPresent it writes the
// monotonic clock in nanoseconds to the file descriptor named by HF_FIRST_PRESENT_FD and ends the
// process, so the launcher sees the time from its exec to the first frame shown.
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real != nullptr) real(renderer);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* fd = std::getenv("HF_FIRST_PRESENT_FD");
    if (fd != nullptr) {
        char line[32];
        const int n = std::snprintf(line, sizeof line, "%lld\n",
                                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        if (n > 0 && write(std::atoi(fd), line, static_cast<std::size_t>(n)) != n) _exit(3);
    }
    _exit(0);
}

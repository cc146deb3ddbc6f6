// The real game from its exec to the first frame it shows, started headless (the dummy video
// driver; the dummy audio driver with sound, none without) in a fresh data and working folder. A
// preloaded shim reports the first present and ends the game there.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

long long nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Nanoseconds from the fork to the first present; negative when the game did not get there.
long long launchOnce(const std::filesystem::path& folder, bool audio) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const long long start = nowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        if (chdir(folder.c_str()) != 0) _exit(2);
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        setenv("HOME", folder.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", audio ? "dummy" : "none", 1);
        setenv("LD_PRELOAD", HF_FIRST_PRESENT_SHIM, 1);
        setenv("HF_FIRST_PRESENT_FD", std::to_string(fds[1]).c_str(), 1);
        execl(HF_GAME_BINARY, HF_GAME_BINARY, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char buf[64] = {};
    const ssize_t n = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::atoll(buf) - start;
}

void BM_GameExecToFirstFrame(benchmark::State& state) {
    const bool audio = state.range(0) != 0;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hf_first_frame_" + std::to_string(::getpid()));
    std::vector<double> ms;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const long long ns = launchOnce(folder, audio);
        if (ns < 0) {
            state.SkipWithError("the game did not show a frame");
            break;
        }
        state.SetIterationTime(static_cast<double>(ns) / 1e9);
        ms.push_back(static_cast<double>(ns) / 1e6);
    }
    std::filesystem::remove_all(folder);
    if (ms.empty()) return;
    // The machine may be shared: the median says more than the mean.
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
}
BENCHMARK(BM_GameExecToFirstFrame)->ArgName("audio")->Arg(1)->Arg(0)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();

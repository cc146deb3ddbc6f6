// The most memory the whole playthrough test takes (its maximum resident set, as /usr/bin/time -v
// reports it), run with an audio device (the dummy driver: every sound and track is decoded and
// mixed as in the game) and without one (nothing decoded).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_PlaythroughMaxResident(benchmark::State& state) {
    const bool audio = state.range(0) != 0;
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            // Its pictures and save files land beside the build's assets, as under ctest.
            if (chdir(std::filesystem::path(HF_PLAYTHROUGH_BINARY).parent_path().c_str()) != 0) _exit(2);
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("HF_TEST_AUDIO_DEVICE", audio ? "1" : "0", 1);
            execl(HF_PLAYTHROUGH_BINARY, HF_PLAYTHROUGH_BINARY, static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the playthrough failed");
            break;
        }
        state.counters["resident_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
}
BENCHMARK(BM_PlaythroughMaxResident)->ArgName("audio")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
BENCHMARK_MAIN();

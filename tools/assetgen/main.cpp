// assetgen <asset root>: draws and composes every picture and sound of the game.
// Groups run on their own threads; every output depends only on fixed seeds, so two runs give
// the same bytes.
#include <cstdio>
#include <exception>
#include <functional>
#include <future>
#include <vector>

#include "Generators.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <asset folder>\n");
        return 2;
    }
    assetgen::AssetWriter out(argv[1]);
    std::vector<std::function<void(assetgen::AssetWriter&)>> jobs = assetgen::allJobs();
    std::vector<std::future<void>> running;
    for (auto& job : jobs) running.push_back(std::async(std::launch::async, [&out, &job] { job(out); }));
    int failed = 0;
    for (auto& r : running) {
        try {
            r.get();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "assetgen: %s\n", e.what());
            ++failed;
        }
    }
    if (failed) return 1;
    out.finish();
    return 0;
}

#include "platform/App.h"

#include <cstdio>

#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {

bool App::startLogFile() {
    std::string folder = Files::dataFolder();
    if (const FileResult made = Files::createDirectory(folder); !made) {
        Log::error("App: no data folder: " + made.error);
        return false;
    }
    // One run per file, and the run before kept beside it, so the log never grows without end.
    const std::string log = folder + "/HexFrontier.log";
    Log::setFile("");
    const std::string prev = folder + "/HexFrontier-prev.log";
    const bool kept = !Files::exists(log) || std::rename(log.c_str(), prev.c_str()) == 0;
    Log::setFile(log);
    if (!kept) Log::warning("App: could not keep the previous log as " + prev + "; it is replaced");
    return true;
}

}  // namespace platform

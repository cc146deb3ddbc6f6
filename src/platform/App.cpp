#include "platform/App.h"

#include <cstdio>

#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {

bool App::startLogFile() {
    std::string folder = Files::dataFolder();
    if (!Files::createDirectory(folder)) {
        Log::line("App: cannot create the data folder " + folder);
        return false;
    }
    // One run per file, and the run before kept beside it, so the log never grows without end.
    const std::string log = folder + "/HexFrontier.log";
    Log::setFile("");
    if (Files::exists(log)) std::rename(log.c_str(), (folder + "/HexFrontier-prev.log").c_str());
    Log::setFile(log);
    return true;
}

}  // namespace platform

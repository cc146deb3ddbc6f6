#include "platform/App.h"

#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {

bool App::startLogFile() {
    std::string folder = Files::dataFolder();
    if (!Files::createDirectory(folder)) {
        Log::line("App: cannot create the data folder " + folder);
        return false;
    }
    Log::setFile(folder + "/HexFrontier.log");
    return true;
}

}  // namespace platform

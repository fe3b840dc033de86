// The desktop game: options, a window, the application.
#include "host/LocalServer.h"
#include "host/Options.h"
#include "host/WindowHost.h"

#include <cstdio>

int main(int argc, char** argv) {
    pq::ParsedOptions parsed = pq::parseHostOptions(argc, argv, "pelloquin");
    // No options means nothing to run: with exit code 0 the message goes to stdout, otherwise to
    // stderr.
    if (!parsed.options) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    // Must come before runWindowed, whose startup may need the local server.
    pq::setLocalServerLauncher(pq::makeInProcessServer());
    return pq::runWindowed(*parsed.options);
}

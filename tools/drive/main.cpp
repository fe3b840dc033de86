// The script driver: the real client, headless, on a virtual clock.
#include "drive/ScriptDriver.h"

int main(int argc, char** argv) {
    return pq::runDriveTool(argc, argv);
}

// The desktop game: a window, the local server, the client.
#include "base/Log.h"

int main() {
    pq::logError("host", "the desktop host is not built yet");
    return 1;
}

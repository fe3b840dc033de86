#pragma once
/// The desktop window: an SDL window with a GL ES 1 context, resizable, the design area
/// letterboxed to keep its 3:2 aspect. Runs the application's frames on the fixed tick of the
/// director's frame interval, whatever the display's rate; minimising pauses the application
/// and restoring resumes it; closing the window ends the loop.
#include "host/Options.h"

namespace pq {

/// Runs the game in a window until it is closed; the process exit code.
int runWindowed(HostOptions& options);

} // namespace pq

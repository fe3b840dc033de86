#pragma once
/// What the window host and the drive tool do alike before the first frame: the data folder,
/// the default file source over the resource folder, the local server (when no directory is
/// given), the application from `eng::createApplication`, and its launch.
#include "host/Options.h"

#include <memory>
#include <string>

namespace pq {

/// The launched application, or null with a one-line reason in `error`.
std::unique_ptr<eng::Application> startApplication(HostOptions& options, std::string& error);

/// Stops what `startApplication` started besides the application (the local server).
void stopServices();

} // namespace pq

#pragma once
/// Where the shells' damage reports go: to the game connection, with no wait for a reply. A
/// test or a tool may put its own sink in place to see what would be sent.
#include <functional>
#include <memory>

class AbstractData;

namespace wb {

using ReportSink = std::function<void(std::unique_ptr<AbstractData>)>;
/// The sink in use; empty means the global state's connection (nothing without one).
ReportSink& reportSink();
void sendReport(std::unique_ptr<AbstractData> message);

} // namespace wb

#include "server/HandlerRegistry.h"

namespace pq::server {

void registerAccountHandlers(HandlerRegistry& registry);
void registerSystemHandlers(HandlerRegistry& registry);

void registerAllHandlers(HandlerRegistry& registry) {
    registerAccountHandlers(registry);
    registerSystemHandlers(registry);
}

} // namespace pq::server

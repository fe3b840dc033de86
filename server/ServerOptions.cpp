/*
 * Hands out two default folders, both fixed at compile time.
 */
#include "server/ServerOptions.h"

namespace pq::server {

std::string defaultGameDataDir() {
    return PQ_SERVER_GAME_DATA_DIR;
}

std::string defaultPackDir() {
    return PQ_SERVER_PACK_DIR;
}

} // namespace pq::server

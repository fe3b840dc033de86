#pragma once
/// The messages that follow a change of the logged-in actor: the attribute push (money and
/// speakers, which screens redraw from the player's record, so it goes before the success
/// reply) and, after a level-up, the refreshed player information and the level-up push.
#include <nlohmann/json.hpp>

namespace pq::server {

class Session;

/// Queues the attribute push (21/47) of `actor`.
void replyAttributes(Session& session, const nlohmann::json& actor);
/// Queues the player information (21/33) and the level-up push (21/48) when `levelsGained`
/// is above 0.
void replyLevelUp(Session& session, const nlohmann::json& actor, int levelsGained);

} // namespace pq::server

#pragma once
/// The requests an acting hero's walk and shot send, shared by the touch input and the client
/// AI: the same steps and shots reach the server however they were decided; and the test the
/// replay holds a peer's points and vectors to.
#include <box2d/b2_math.h>

#include <cmath>

class GameFrontLayer;
class WHero;

/// Queues one walking step of the hero and sends it.
void sendBattleMove(GameFrontLayer& layer, WHero& hero, int directionFlag);
/// Sends a shot with every hero's position, so the other clients start it from the same
/// placement.
void sendBattleShot(GameFrontLayer& layer, const WHero& hero, b2Vec2 start, b2Vec2 launch,
                    int facing);

/// A peer's point or vector the battle can use: finite and within a million pixels (or pixels a
/// frame) of the origin, far beyond any map or shot, so that every later int cast and cell walk
/// stays defined and short.
inline bool plausibleVector(b2Vec2 v) {
    constexpr float kFar = 1.0e6f;
    return std::isfinite(v.x) && std::isfinite(v.y) && std::fabs(v.x) < kFar &&
           std::fabs(v.y) < kFar;
}

#pragma once
/// The requests an acting hero's walk and shot send, shared by the touch input and the client
/// AI: the same steps and shots reach the server however they were decided.
#include <box2d/b2_math.h>

class GameFrontLayer;
class WHero;

/// Queues one walking step of the hero and sends it.
void sendBattleMove(GameFrontLayer& layer, WHero& hero, int directionFlag);
/// Sends a shot with every hero's position, so the other clients start it from the same
/// placement.
void sendBattleShot(GameFrontLayer& layer, const WHero& hero, b2Vec2 start, b2Vec2 launch,
                    int facing);

#pragma once
/// The fighter of player-versus-player and tutorial battles: one animated avatar a seat that is
/// at the same time a body of the battle simulation.
#include "battle/sim/WMover.h"
#include "spritekit/zrQoxSprite.h"

#include <string>

class WHero : public zrQoxSprite, public WMover {
public:
    int playerId = 0;
    std::string accountName;
};

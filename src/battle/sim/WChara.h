#pragma once
/// The base of every character of a boss-map battle: the boss-map players and every monster,
/// boss, boss pet and treasure chest. An animated tile sprite and a battle body at once.
#include "battle/sim/WMover.h"
#include "spritekit/zrQoxSprite.h"

#include <string>

class WChara : public zrQoxSprite, public WMover {
public:
    int seatValue = 0;
    /// 0 a boss-map player, 1 a monster.
    int charaType = 0;
    /// -1 for a monster that waits for an id.
    int battleId = 0;
    int roomId = 0;
    std::string name;
};

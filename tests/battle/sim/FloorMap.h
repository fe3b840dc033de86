#pragma once
// A plain battlefield for tests: a grey sky and one stone floor 100 pixels high across it.
#include "battle/sim/WMap.h"

namespace battletest {

inline WMap floorMap(float width, float height) {
    WMap map;
    map.pixelSize = b2Vec2(width, height);
    map.bgColour[0] = map.bgColour[1] = map.bgColour[2] = 200;
    WMap::PIXELIMG floor;
    floor.path = "gameResources/battle/map/meadow_floor.png";
    floor.pos = b2Vec2(0, 0);
    floor.size = b2Vec2(width, 100);
    floor.isBreakable = false;
    map.pixelImages.push_back(floor);
    return map;
}

} // namespace battletest

#include "core/EngineRelease.h"

#include "engine/Director.h"

#include <vector>

namespace pq {

bool engineAlive() {
    return eng::Director::alive();
}

void keepUntilProcessEnd(eng::Ref* object) {
    // Never destroyed, so what it holds stays reachable to the end.
    static auto* kept = new std::vector<eng::Ref*>();
    kept->push_back(object);
}

} // namespace pq

#pragma once
/// Letting go of engine objects that process-wide state holds. While the engine's director
/// exists the reference is released as usual; at process exit the director may be gone before
/// the state, and the object is then kept, still reachable, until the process ends.
#include "engine/Ref.h"

namespace pq {

/// Whether the engine's director still exists.
bool engineAlive();
/// Keeps one reference for the rest of the process.
void keepUntilProcessEnd(eng::Ref* object);

template <typename T>
void releaseEngineObject(eng::Ptr<T>& object) {
    if (engineAlive())
        object.reset();
    else if (object)
        keepUntilProcessEnd(object.leak());
}

} // namespace pq

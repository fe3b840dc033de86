#include "engine/Ref.h"

namespace eng {

Ref* Ref::autorelease() {
    ReleasePool::instance().add(this);
    return this;
}

ReleasePool& ReleasePool::instance() {
    static ReleasePool pool;
    return pool;
}

void ReleasePool::drain() {
    while (!objects_.empty()) {
        // Swap so that releases which autorelease more objects fill the other list.
        draining_.swap(objects_);
        for (Ref* object : draining_)
            object->release();
        draining_.clear();
    }
}

} // namespace eng

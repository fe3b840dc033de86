#include "spritekit/zrQoxSetHold.h"

#include "spritekit/zrQoxAnimationPool.h"
#include "spritekit/zrQoxIWCO.h"
#include "spritekit/zrQoxWCO.h"

#include <utility>

zrQoxSetHold::zrQoxSetHold(std::string_view setName) {
    const zrQoxIWCO* set = zrQoxAnimationPool::sharedAnimationPool().getIwcoByName(setName);
    if (!set) return;
    for (const eng::Ptr<zrQoxWCO>& wco : set->wcos())
        if (wco && wco->loadWCO()) held_.push_back(wco.get());
}

zrQoxSetHold::~zrQoxSetHold() {
    release();
}

zrQoxSetHold::zrQoxSetHold(zrQoxSetHold&& other) noexcept : held_(std::move(other.held_)) {
    other.held_.clear();
}

zrQoxSetHold& zrQoxSetHold::operator=(zrQoxSetHold&& other) noexcept {
    if (this != &other) {
        release();
        held_ = std::move(other.held_);
        other.held_.clear();
    }
    return *this;
}

void zrQoxSetHold::release() {
    for (zrQoxWCO* wco : held_) {
        // When the set that owned the atlas has gone first (the pool was reset), the load's
        // reference is the last one, which the unload leaves to its owner: give it back here.
        const bool last = wco->refCount() == 1;
        wco->unLoadWCO();
        if (last) wco->release();
    }
    held_.clear();
}

/*
 * Paces a result row by frame time: each update counts at most one point, carries the leftover
 * time over, and stops the updates once no gain remains.
 */
#include "battle/scenes/result/ResultRow.h"

#include "engine/Label.h"
#include "engine/ProgressTimer.h"

ResultRow::ResultRow() = default;

ResultRow::~ResultRow() = default;

void ResultRow::onEnter() {
    eng::Node::onEnter();
    elapsed_ = 0;
    finished_ = false;
    scheduleUpdate();
}

void ResultRow::onExit() {
    unscheduleUpdate();
    eng::Node::onExit();
}

void ResultRow::update(float dt) {
    elapsed_ += dt;
    if (!counts()) return finish();
    if (elapsed_ <= step_) return;
    elapsed_ -= step_;
    if (count_.remainingGain > 0) return countPoint();
    finish();
}

void ResultRow::finish() {
    finished_ = true;
    unscheduleUpdate();
}

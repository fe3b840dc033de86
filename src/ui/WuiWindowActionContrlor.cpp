/*
 * Plays a window's opening and closing by scaling node_ while shade_ fades. The callbacks hang on
 * the fade, so done is called only when shade_ is set, and only after its fade has ended.
 */
#include "ui/WuiWindowActionContrlor.h"

#include "engine/InstantActions.h"

using namespace eng;

// Ends at scale 1 whatever the start; a window meant to grow from nothing needs scale 0 first.
Ptr<Sequence> WuiWindowActionContrlor::enterBounce() {
    return Sequence::create({ScaleTo::create(kEnterOvershootTime, kEnterOvershoot),
                             ScaleTo::create(kEnterSettleTime, 1.0f)});
}

void WuiWindowActionContrlor::RunEnterActions(std::function<void()> done) {
    if (node_) {
        node_->setAnchorPoint(Vec2(0.5f, 0.5f));
        node_->setScale(0);
        node_->runAction(enterBounce());
    }
    if (shade_) {
        // The fade starts from the dim shade, not from nothing.
        shade_->setOpacity(kShadeStartOpacity);
        // The action runs on shade_ and may outlast this object, hence the lifeline check before
        // done.
        pq::WeakLifeline weak = lifeline_.weak();
        shade_->runAction(
            Sequence::create({FadeTo::create(kShadeFadeInTime, 255), CallFunc::create([weak, done] {
                                  if (pq::alive(weak) && done) done();
                              })}));
    }
}

void WuiWindowActionContrlor::RunExitActions(std::function<void()> done) {
    if (node_) node_->runAction(ScaleTo::create(kExitScaleTime, kExitScale));
    if (shade_) {
        // The node is hidden before done runs, and each step checks the lifeline for itself.
        pq::WeakLifeline weak = lifeline_.weak();
        shade_->runAction(
            Sequence::create({FadeOut::create(kShadeFadeOutTime), CallFunc::create([this, weak] {
                                  if (pq::alive(weak)) exitCallBack();
                              }),
                              CallFunc::create([weak, done] {
                                  if (pq::alive(weak) && done) done();
                              })}));
    }
}

void WuiWindowActionContrlor::exitCallBack() {
    if (node_) node_->setVisible(false);
}

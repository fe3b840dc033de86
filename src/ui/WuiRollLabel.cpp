/*
 * Runs one move on the label at a time and has the per-frame update start the next once it is
 * done. Entering the stage starts the first run; leaving it stops the run and drops the action, so
 * a later entry begins afresh.
 */
#include "ui/WuiRollLabel.h"

#include "engine/Renderer.h"

eng::Ptr<WuiRollLabel> WuiRollLabel::labelWithString(std::string_view text, std::string_view font,
                                                     float fontSize, eng::Size size, int vertical,
                                                     float duration) {
    auto roll = eng::Ptr<WuiRollLabel>::adopt(new WuiRollLabel());
    roll->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    roll->setContentSize(size);
    roll->clipRect_ = eng::Rect(eng::Vec2(), size);
    roll->vertical_ = vertical;
    roll->duration_ = duration;
    roll->label_ = eng::Label::create(text, font, fontSize);
    roll->label_->setAnchorPoint(eng::Vec2(0, 0));
    roll->addChild(roll->label_);
    return roll;
}

void WuiRollLabel::run() {
    if (move_ && !move_->isDone()) label_->stopAction(move_);
    // The text is measured at each start, so a string set during a run changes the path only from
    // the next one.
    const eng::Size text = label_->contentSize();
    eng::Ptr<eng::Action> move;
    if (vertical_ == 0) {
        // A box 200 wide and a text 300 wide make a path of 500; the time stays the same, so
        // longer texts run faster.
        label_->setPosition(clipRect_.size.width, 0);
        move = eng::MoveTo::create(duration_, eng::Vec2(-text.width, 0));
    } else {
        label_->setPosition(0, -text.height);
        move = eng::MoveTo::create(duration_, eng::Vec2(0, contentSize_.height));
    }
    move_ = move;
    label_->runAction(move_);
}

void WuiRollLabel::onEnter() {
    eng::Node::onEnter();
    run();
    scheduleUpdate();
}

void WuiRollLabel::onExit() {
    unscheduleUpdate();
    if (move_ && !move_->isDone()) label_->stopAction(move_);
    move_ = nullptr;
    eng::Node::onExit();
}

void WuiRollLabel::update(float) {
    if (!move_ || move_->isDone()) run();
}

void WuiRollLabel::visit(eng::Renderer& renderer, const eng::Transform& parentWorld) {
    if (!visible_) return;
    renderer.pushClip((parentWorld * nodeToParentTransform()).apply(clipRect_));
    eng::Node::visit(renderer, parentWorld);
    renderer.popClip();
}

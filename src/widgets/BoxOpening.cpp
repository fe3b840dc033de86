/*
 * Plays the opening of a box one frame at a time through a stage variable: start creates the
 * nodes, and each step slides, scales or removes them until the stage is Done. The parent is held
 * weakly and the box strongly, so the animation can run on without its parent, but then shows no
 * label.
 */
#include "widgets/BoxOpening.h"

#include "battle/sim/shells/WFadeOutLabel.h"
#include "core/ClientTexts.h"
#include "engine/Actions.h"
#include "ui/Pictures.h"

#include <algorithm>

namespace {

constexpr int kFrames = 3;
constexpr eng::Size kFrame{213, 210};
constexpr float kFrameDelay = 0.1f;
constexpr float kSparkTurn = -10, kSparkTurnTime = 0.1f;

} // namespace

bool BoxOpening::start(eng::Node& parent, int z, const Path& path) {
    path_ = path;
    parent_ = &parent;
    z_ = z;
    box_ = pq::sheetLoop(kBox, kFrames, kFrame, kFrameDelay, false);
    // The stage is left unchanged here, and step does nothing while there is no box.
    if (!box_) return false;
    box_->setPosition(path.start);
    parent.addChild(box_, z);
    if (path.spark) addSpark();
    stage_ = Growing;
    return true;
}

void BoxOpening::addSpark() {
    eng::Node* parent = parent_.get();
    // A second call keeps the spark already there, and without a box there is no position to take.
    if (spark_ || !parent || !box_) return;
    spark_ = pq::plistSprite(kSpark);
    if (!spark_) return;
    spark_->setPosition(box_->position());
    // Turns by -10 every 0.1 seconds, -100 a second, until removeSpark takes the node away.
    spark_->runAction(
        eng::RepeatForever::create(eng::RotateBy::create(kSparkTurnTime, kSparkTurn)));
    parent->addChild(spark_, z_ - 1);
}

void BoxOpening::removeSpark() {
    if (spark_) spark_->removeFromParent(true);
    spark_ = nullptr;
}

void BoxOpening::flyTo(eng::Vec2 target) {
    // start does not clear this, so the target may be set before or after it. Set in the middle of
    // the shrinking, it makes the box jump to the matching point of its way.
    flies_ = true;
    target_ = target;
}

BoxOpening::Stage BoxOpening::step(float dt) {
    if (!box_) return stage_;
    eng::Node& box = *box_;
    switch (stage_) {
    case Growing: {
        bool moved = false;
        if (box.position().x > path_.stopX) {
            box.setPosition(eng::Vec2(std::max(path_.stopX, box.position().x - kSlideSpeed * dt),
                                      box.position().y));
            moved = true;
        }
        if (spark_) spark_->setPosition(box.position());
        if (box.scale() < kLargest)
            box.setScale(std::min(kLargest, box.scale() + path_.growSpeed * dt));
        // The frame that reaches stopX still counts as moved, so shrinking begins a frame later at
        // the earliest, from the resting position. Whichever of sliding and growing ends first
        // waits for the other.
        if (box.scale() >= kLargest && !moved) {
            removeSpark();
            shrinkFrom_ = box.position();
            stage_ = Shrinking;
        }
        return stage_;
    }
    case Shrinking: {
        // The frame that reaches 0.5 still returns from this branch, so the box is drawn at its
        // smallest size before the next step removes it.
        if (box.scale() > kSmallest) {
            box.setScale(std::max(kSmallest, box.scale() - path_.shrinkSpeed * dt));
            if (flies_) {
                // The way flown keeps pace with the shrinking.
                const float done = (kLargest - box.scale()) / (kLargest - kSmallest);
                box.setPosition(shrinkFrom_ + (target_ - shrinkFrom_) * done);
            }
            return stage_;
        }
        // The label takes its place from the box, so it has to come before the removal.
        if (eng::Node* parent = parent_.get(); parent && path_.rewardLabel)
            WFadeOutLabel::showAt(parent, b2Vec2(box.position().x, box.position().y),
                                  "+" + lookupClientText("E_BOSSBATTLE_REWARD_3"),
                                  WFadeOutLabel::kRise);
        box.removeFromParent(true);
        box_ = nullptr;
        stage_ = Done;
        return stage_;
    }
    default: return stage_;
    }
}

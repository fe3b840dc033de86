/*
 * Keeps one guide node, made on first use, and dresses it anew for each message. A prompt records
 * its step, has ResetDialog detach and refill the node, and then applies the lock list before
 * handing the node back. The node, the current step and the lock list are static, so all callers
 * share them and a new message replaces the one before. Odd directions bounce the bubble
 * vertically by an action alone; the two sideways tails also need a correction scheduled on the
 * guide.
 */
#include "widgets/NewerTaskGuide.h"

#include "base/Random.h"
#include "core/ClientTexts.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "widgets/WIslandTaskDialog.h"

#include <algorithm>

using namespace eng;

NewerTaskGuide* NewerTaskGuide::itseltPtr = nullptr;
unsigned NewerTaskGuide::m_iStep = NewerTaskGuide::kNone;
std::vector<unsigned> NewerTaskGuide::m_iLockFlag;

namespace {
constexpr Vec2 kPromptScale{0.9f, 0.9f};
constexpr Vec2 kUnscaled{1, 1};
constexpr float kBounceTime = 1, kBounceHeight = 30;
constexpr int kNormalTexts = 5;
constexpr unsigned kUp = 1, kLeftTail = 4, kRightTail = 14;

// At a content scale of 2, {518, 300} becomes (259, 150).
Vec2 points(Vec2 pixels) {
    return pixels * (1 / pq::ui::contentScale());
}
} // namespace

void NewerTaskGuide::Create() {
    if (itseltPtr) return;
    // Kept for the life of the process: the one reference is never given back.
    itseltPtr = new NewerTaskGuide();
    // Either child may fail to be made, so code that uses bubble() or button() has to check for
    // null. The bubble's z of 1 keeps it above the button.
    if (Ptr<WIslandTaskDialog> bubble = WIslandTaskDialog::node())
        itseltPtr->addChild(bubble, 1, kBubbleTag);
    if (Ptr<Node> button = pq::plistSprite(kButton)) itseltPtr->addChild(button, 0, kButtonTag);
}

WIslandTaskDialog* NewerTaskGuide::bubble() const {
    return dynamic_cast<WIslandTaskDialog*>(childByTag(kBubbleTag));
}

void NewerTaskGuide::ResetDialog(const std::string& text, Vec2 bubbleScale, Vec2 bubblePosition,
                                 unsigned direction, Vec2 buttonScale, Vec2 buttonPosition,
                                 bool buttonVisible) {
    // A node can have only one parent, so the guide is detached before the caller adds it
    // elsewhere. Passing false keeps it ready for use again.
    if (!itseltPtr)
        Create();
    else if (itseltPtr->parent())
        itseltPtr->removeFromParent(false);
    NewerTaskGuide& guide = *itseltPtr;

    // Undoes any mirroring left by the last message. This works only once the node exists, as the
    // flip calls do nothing without it.
    setFlipX(false);
    setFlipY(false);
    // Only an even direction schedules this again below, so an odd one runs without the
    // correction.
    guide.unschedule(&NewerTaskGuide::correctBounce);
    guide.direction_ = direction;

    if (WIslandTaskDialog* bubble = guide.bubble()) {
        bubble->setDirection(int(direction));
        bubble->setString(text);
        bubble->setScaleX(bubbleScale.x);
        bubble->setScaleY(bubbleScale.y);
        bubble->setPositionInPixels(bubblePosition);
        // The previous jump repeats forever and would go on moving the bubble alongside the new
        // one.
        bubble->stopAllActions();
        const float height = kBounceHeight / pq::ui::contentScale();
        // Direction 1 jumps up and the other odd ones jump down, by 30 pixels: 15 points at a
        // content scale of 2.
        if (direction % 2 == 1) {
            const float jump = direction == kUp ? height : -height;
            bubble->runAction(
                RepeatForever::create(JumpBy::create(kBounceTime, Vec2(0, 0), jump, 1)));
        } else {
            // Read after the bubble is placed and before its jump starts, because correctBounce
            // measures the bounce from this point.
            guide.resting_ = bubble->positionInPixels();
            bubble->runAction(
                RepeatForever::create(JumpBy::create(kBounceTime, Vec2(0, 0), height, 1)));
            guide.schedule(&NewerTaskGuide::correctBounce);
        }
    }
    if (Node* button = guide.button()) {
        button->setScaleX(buttonScale.x);
        button->setScaleY(buttonScale.y);
        button->setPosition(buttonPosition);
        button->setVisible(buttonVisible);
    }
}

NewerTaskGuide* NewerTaskGuide::Get(const std::string& text, Vec2 bubbleScale, Vec2 bubblePosition,
                                    unsigned direction, Vec2 buttonScale, Vec2 buttonPosition,
                                    bool buttonVisible) {
    ResetDialog(text, bubbleScale, bubblePosition, direction, buttonScale, buttonPosition,
                buttonVisible);
    return itseltPtr;
}

// Turns the height of the jump into a sideways shift. With a rest at (200, 100) and the bubble now
// at y 112, the offset is 12: direction 4 puts it at (188, 100) and direction 14 at (212, 100).
// Other directions are left as they are.
void NewerTaskGuide::correctBounce(float dt) {
    (void)dt;
    WIslandTaskDialog* dialog = bubble();
    if (!dialog) return;
    const Vec2 now = dialog->positionInPixels();
    const float offset = now.y - resting_.y;
    if (direction_ == kLeftTail)
        dialog->setPositionInPixels(Vec2(resting_.x - offset, resting_.y));
    else if (direction_ == kRightTail)
        dialog->setPositionInPixels(Vec2(resting_.x + offset, resting_.y));
}

NewerTaskGuide* NewerTaskGuide::prompt(unsigned step, const std::string& key, Vec2 bubbleAt,
                                       unsigned direction, Vec2 buttonScale, Vec2 buttonAt,
                                       bool applyLock) {
    // Set before checkLock, which looks up this step in the lock list.
    m_iStep = step;
    ResetDialog(lookupClientText(key), kPromptScale, points(bubbleAt), direction, buttonScale,
                points(buttonAt), false);
    if (applyLock) checkLock();
    return itseltPtr;
}

NewerTaskGuide* NewerTaskGuide::GetNormal() {
    // Picks a text from 1 to 5: a draw of 7 gives 1 + 2 = 3 and the key E_TASK_GUIDE_DIALOG3.
    const int which = 1 + int(pq::random().lrand48() % kNormalTexts);
    return prompt(kNormal, "E_TASK_GUIDE_DIALOG" + std::to_string(which), {518, 300}, 1, kUnscaled,
                  {0, 0}, true);
}

NewerTaskGuide* NewerTaskGuide::GetTaskFinish() {
    return prompt(kTaskFinish, "E_TASK_FINISH", {518, 300}, 1, kUnscaled, {631, 45}, true);
}

NewerTaskGuide* NewerTaskGuide::GetTaskReward() {
    return prompt(kTaskReward, "E_TEACH_DIALOG_33", {520, 350}, 3, kUnscaled, {0, 0}, true);
}

NewerTaskGuide* NewerTaskGuide::GetHaveMail() {
    return prompt(kHaveMail, "E_MAIL_HAVE_NEW", {440, 300}, 1, kUnscaled, {546, 45}, true);
}

NewerTaskGuide* NewerTaskGuide::GetOpenMail() {
    return prompt(kOpenMail, "E_MAIL_OPEN", {0, 0}, 3, {8, 1}, {345, 41}, true);
}

// The one prompt with an even direction, so its bubble swings to the left instead of bouncing up
// or down.
NewerTaskGuide* NewerTaskGuide::GetCloseMail() {
    return prompt(kCloseMail, "E_MAIL_CLOSE", {380, 670}, 4, kUnscaled, {345, 41}, false);
}

// The lock list is kept; locked steps stay locked until unlock or ClearLock.
void NewerTaskGuide::Clear() {
    if (!itseltPtr) return;
    if (itseltPtr->parent()) itseltPtr->removeFromParent(false);
    m_iStep = kNone;
}

// A step is listed at most once. Changing the list does not touch a guide already on screen; that
// takes a call to checkLock.
void NewerTaskGuide::lock(unsigned step) {
    if (!isLocked(step)) m_iLockFlag.push_back(step);
}

void NewerTaskGuide::unlock(unsigned step) {
    std::erase(m_iLockFlag, step);
}

void NewerTaskGuide::ClearLock() {
    m_iLockFlag.clear();
}

bool NewerTaskGuide::isLocked(unsigned step) {
    return std::find(m_iLockFlag.begin(), m_iLockFlag.end(), step) != m_iLockFlag.end();
}

// Sets the visibility both ways, so after an unlock this call brings a hidden guide back.
void NewerTaskGuide::checkLock() {
    if (itseltPtr) itseltPtr->setVisible(!isLocked(m_iStep));
}

namespace {
/// The bubble's picture.
Sprite* bubblePicture() {
    NewerTaskGuide* guide = NewerTaskGuide::guide();
    WIslandTaskDialog* bubble = guide ? guide->bubble() : nullptr;
    return bubble ? bubble->background() : nullptr;
}
} // namespace

void NewerTaskGuide::setFlipX(bool flip) {
    if (Sprite* picture = bubblePicture()) picture->setFlipX(flip);
}

void NewerTaskGuide::setFlipY(bool flip) {
    if (Sprite* picture = bubblePicture()) picture->setFlipY(flip);
}

// Gives 0 when the guide has no bubble.
int NewerTaskGuide::getLabelSize() {
    Create();
    WIslandTaskDialog* bubble = itseltPtr->bubble();
    return bubble ? bubble->labelSize() : 0;
}

void NewerTaskGuide::setLabelSize(int size) {
    Create();
    if (WIslandTaskDialog* bubble = itseltPtr->bubble()) bubble->setLabelSize(size);
}

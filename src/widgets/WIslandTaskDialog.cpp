/*
 * Builds the bubble in init() as a picture with the text label as its child, then pops it in when
 * it enters the node tree. Replacing the picture takes the label off the screen with it, so
 * initLabel() has to run afterwards; it reads the new picture's size and position. The pop ends in
 * onStart(), and the flag set there decides whether a label starts out visible.
 */
#include "widgets/WIslandTaskDialog.h"

#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"
#include "widgets/TaskBubbleRules.h"

using namespace eng;

namespace {
constexpr int kLabelSize = 16, kPortugueseLabelSize = 13;
/// The text area is narrower than the picture by this much (design units).
constexpr float kTextCut = 65;
constexpr float kTextX = 35;
constexpr Vec2 kPopAnchor{0.8f, 0};
constexpr float kPopStartScaleY = 0.1f;
// Factors of the bubble's own scale, 0.1 s each: the pop lasts 0.4 s and overshoots to 1.1 before
// it settles at 1.0.
constexpr float kPopSteps[] = {0.7f, 0.9f, 1.1f, 1.0f};
constexpr float kPopStepTime = 0.1f;

const std::string& language() {
    return WKVT_GLOBAL.language;
}
} // namespace

Ptr<WIslandTaskDialog> WIslandTaskDialog::node() {
    auto dialog = Ptr<WIslandTaskDialog>::adopt(new WIslandTaskDialog());
    if (!dialog->init()) return nullptr;
    return dialog;
}

bool WIslandTaskDialog::init() {
    if (!WDialog::init()) return false;
    // Set before initLabel(), which reads it for the font size.
    labelSize_ = language() == "pt" ? kPortugueseLabelSize : kLabelSize;
    initBackground(kUprightPicture, Vec2(0, 1));
    if (!background_) return false;
    initLabel();
    return true;
}

void WIslandTaskDialog::initBackground(const char* file, Vec2 anchor) {
    if (background_) background_->removeFromParent(true);
    background_ = pq::plistPicture(file);
    if (!background_) return;
    background_->setAnchorPoint(anchor);
    addChild(background_);
}

void WIslandTaskDialog::initLabel() {
    if (label_) label_->removeFromParent(true);
    // Without a picture the bubble stays without a label too, and setString() then does nothing.
    label_.reset();
    if (!background_) return;
    const Size picture = background_->contentSize();
    const bool portuguese = language() == "pt";
    // A picture 300 units wide gives a text box 235 wide. Only Portuguese fixes the height, to
    // that of the picture; the other languages pass 0.
    label_ = Label::create(kNoText, "Helvetica", float(2 * labelSize_),
                           Size(picture.width - kTextCut, portuguese ? picture.height : 0),
                           TextAlign::Left);
    label_->setAnchorPoint(portuguese ? Vec2(0, 0.8f) : Vec2(0, 0.5f));
    label_->setColor(kTextColour);
    const Vec2 at = background_->position();
    label_->setPosition(
        Vec2(at.x + kTextX, at.y + picture.height * pq::island::bubbleTextHeight(language())));
    // Before the bubble has popped in the text waits; a label rebuilt later shows at once.
    label_->setVisible(started_);
    background_->addChild(label_);
}

void WIslandTaskDialog::setString(const std::string& text) {
    if (label_) label_->setString(text);
}

// The rebuilt label starts with kNoText, so setString() has to follow.
void WIslandTaskDialog::setLabelSize(int size) {
    labelSize_ = size;
    initLabel();
}

void WIslandTaskDialog::setDirection(int code) {
    if (code == direction_) return;
    const pq::island::TailFamily family = pq::island::tailFamily(code);
    if (family == pq::island::TailFamily::None) return;
    if (family == pq::island::tailFamily(direction_)) {
        // Only the axis of the tail is touched: going from 1 to 3 sets the vertical flip and
        // leaves the horizontal one as it was.
        if (code == TailDown || code == TailUp) background_->setFlipY(code == TailUp);
        if (code == TailRight || code == TailLeft) background_->setFlipX(code == TailLeft);
    } else {
        const bool upright = family == pq::island::TailFamily::Upright;
        initBackground(upright ? kUprightPicture : kWidePicture, Vec2(0, 1));
        if (!background_) return;
        // The picture is new, so both axes are set: 3 flips vertically, 14 horizontally, 1 and 4
        // not at all.
        background_->setFlipY(code == TailUp);
        background_->setFlipX(code == TailLeft);
        initLabel();
    }
    direction_ = code;
}

void WIslandTaskDialog::autoAdaptDialog(bool a, bool b) {
    setDirection(pq::island::tailFromFlags(a, b));
}

void WIslandTaskDialog::onEnter() {
    // The plain layer's entry: this bubble is placed by its guide, not by a dialog position.
    WuiLayer::onEnter();
    setAnchorPoint(kPopAnchor);
    // Read from the width because the next line overwrites the height's scale. A bubble scaled to
    // 0.5 runs through 0.35, 0.45 and 0.55 back to 0.5.
    const float scale = this->scaleX();
    setScaleY(kPopStartScaleY);
    ActionList steps;
    for (float step : kPopSteps)
        steps.push_back(ScaleTo::create(kPopStepTime, step * scale));
    // Last in the sequence, so the text appears only when the bubble has its final size.
    steps.push_back(CallFunc::create([this] { onStart(); }));
    runAction(Sequence::create(std::move(steps)));
}

void WIslandTaskDialog::onStart() {
    started_ = true;
    if (label_) label_->setVisible(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

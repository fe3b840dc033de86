#include "ui/WDialog.h"

#include "base/Log.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/BubbleLayout.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {
constexpr const char* kFont = "Helvetica";
/// The picture size the fitted layout scales against, in pixels.
constexpr float kReferenceWidth = 290, kReferenceHeight = 182;
/// The fitted bubble's speech area is this much wider and higher than its text, in pixels.
constexpr float kFitMargin = 30;
/// The unfitted text area is this much narrower than the picture, in pixels.
constexpr float kUnfittedCut = 80;

/// Where a bubble picture speaks: its rounded body inside the outline, away from the tail, as
/// insets from the picture's edges in reference pixels.
struct BodyInsets {
    float left, bottom, right, top;
};
/// Box 1 has its tail at the bottom, box 2 a shallower one at the right; a mirror moves the
/// tail over.
constexpr BodyInsets kBoxOneBody{6, 42, 6, 6};
constexpr BodyInsets kBoxTwoBody{6, 6, 26, 6};

/// The body of the picture of a fitted kind (0 box 1, 1 box 1 mirrored vertically, 2 box 2
/// mirrored horizontally, 3 box 2).
constexpr BodyInsets fittedBody(int kind) {
    switch (kind) {
    case 0: return kBoxOneBody;
    case 1: return {kBoxOneBody.left, kBoxOneBody.top, kBoxOneBody.right, kBoxOneBody.bottom};
    case 2: return {kBoxTwoBody.right, kBoxTwoBody.bottom, kBoxTwoBody.left, kBoxTwoBody.top};
    default: return kBoxTwoBody;
    }
}
constexpr float kPopSteps[] = {0.7f, 0.9f, 1.1f, 1.0f};
constexpr float kPopStepTime = 0.1f;
constexpr float kPopStartScale = 0.1f;
constexpr Vec2 kPopAnchor{0.8f, 0};
} // namespace

Ptr<WDialog> WDialog::node() {
    auto dialog = Ptr<WDialog>::adopt(new WDialog());
    if (!dialog->init()) return nullptr;
    return dialog;
}

bool WDialog::init() {
    const std::string& language = pq::ui::language();
    fontSize_ = (language == "en" || language == "ja") ? 13 : language == "pt" ? 12 : 15;
    pictureScale_ = Vec2(1, 1);
    return true;
}

const std::string& WDialog::shownText() const {
    static const std::string none = kNoText;
    return textIndex_ < texts_.size() ? texts_[textIndex_] : none;
}

float WDialog::labelFontSize() const {
    return pq::ui::doubledFontSize(float(fontSize_));
}

void WDialog::setPicture(Sprite* picture) {
    if (picture_ && picture_ != picture) picture_->removeFromParent(true);
    picture_ = picture;
}

void WDialog::autoAdaptDialog(bool flip, bool second) {
    bodyKind_ = -1;
    if (!picture_) {
        picture_ = pq::plistPicture(second ? kBoxTwo : kBoxOne);
        bodyKind_ = second ? (flip ? 2 : 3) : (flip ? 1 : 0);
    }
    if (!picture_) {
        pq::logWarn("ui", "speech bubble without a picture: not laid out");
        return;
    }
    picture_->setAnchorPoint(Vec2(0, 1));
    picture_->setPosition(Vec2(0, 0));
    if (!picture_->parent()) addChild(picture_);
    if (flip) {
        if (second)
            picture_->setFlipX(true);
        else
            picture_->setFlipY(true);
    }

    const pq::BubbleLayout layout =
        pq::bubbleLayout(pq::bubbleShape(flip, second), pq::ui::language(), pq::ui::guideStep(),
                         pq::ui::guideRunning(), storyMode_);
    const float s = pq::ui::contentScale();
    const Size picture = picture_->contentSize();
    textIndex_ = 0;
    if (label_) label_->removeFromParent(true);
    label_ = Label::create(shownText(), kFont, labelFontSize(),
                           Size(layout.widthFactor * picture.width - layout.widthCut / s,
                                layout.heightFactor * picture.height),
                           TextAlign::Left);
    label_->setColor(kTextColour);
    label_->setAnchorPoint(Vec2(0, 0.5f));
    label_->setPositionInPixels(Vec2(layout.labelX, layout.labelYFraction * picture.height * s));
    label_->setVisible(false);
    label_->setScaleX(layout.labelScale.x);
    label_->setScaleY(layout.labelScale.y);
    picture_->addChild(label_);
    picture_->setScaleX(layout.pictureScale.x);
    picture_->setScaleY(layout.pictureScale.y);
    picture_->setPositionInPixels(layout.pictureOffset);
}

void WDialog::newAutoAdapt(int kind, float extra, bool fit) {
    if (kind < 0 || kind > 3) {
        pq::logWarn("ui", "speech bubble of kind ", kind, " ignored");
        return;
    }
    const float s = pq::ui::contentScale();
    if (picture_) picture_->removeFromParent(true);
    picture_ = pq::plistPicture(kind < 2 ? kBoxOne : kBoxTwo);
    if (!picture_) {
        pq::logWarn("ui", "speech bubble without a picture: not laid out");
        return;
    }
    if (kind == 1) picture_->setFlipY(true);
    if (kind == 2) picture_->setFlipX(true);
    picture_->setAnchorPoint(Vec2(0, 0));
    textIndex_ = 0;
    if (label_) label_->removeFromParent(true);

    if (fit) {
        label_ = Label::create(shownText(), kFont, labelFontSize(),
                               Size(extra + kReferenceWidth / s, 0), TextAlign::Left);
        label_->setColor(kTextColour);
        label_->setAnchorPoint(Vec2(0, 0));
        // The picture is scaled so that its body, not the whole picture with its tail, holds
        // the text with a margin all round: however many lines the text takes, it stays inside.
        const Size text = label_->contentSize();
        const BodyInsets body = fittedBody(kind);
        const float bodyWidth = (kReferenceWidth - body.left - body.right) / s;
        const float bodyHeight = (kReferenceHeight - body.bottom - body.top) / s;
        const float sx = (text.width + kFitMargin / s) / bodyWidth;
        const float sy = (text.height + kFitMargin / s) / bodyHeight;
        picture_->setScaleX(sx);
        picture_->setScaleY(sy);
        label_->setScaleX(1 / sx);
        label_->setScaleY(1 / sy);
        pictureScale_ = Vec2(sx, sy);
        // In the picture's own (unscaled) space: the body's corner, then half the margin.
        const float half = kFitMargin / 2;
        label_->setPositionInPixels(Vec2(body.left + half / sx, body.bottom + half / sy));
    } else {
        const Size picture = picture_->contentSize();
        label_ = Label::create(shownText(), kFont, labelFontSize(),
                               Size(picture.width - kUnfittedCut / s, 0), TextAlign::Left);
        label_->setAnchorPoint(Vec2(0, 0));
        const Size text = label_->contentSize();
        label_->setPosition(
            Vec2((picture.width - text.width) / 2, (picture.height - text.height) / 2));
    }
    addChild(picture_);
    picture_->addChild(label_);
}

void WDialog::holdTextInBody(float margin) {
    if (!picture_ || !label_ || !label_->parent()) return;
    const Size size = picture_->contentSize();
    if (size.height <= 0) return;
    // The body's lower and upper edge in the picture's own space.
    const BodyInsets insets = bodyKind_ >= 0 ? fittedBody(bodyKind_) : BodyInsets{0, 0, 0, 0};
    const float perReference = size.height / kReferenceHeight;
    const float low = insets.bottom * perReference;
    const float high = size.height - insets.top * perReference;
    if (high <= low) return;
    // The text as it stands now, in the picture's space.
    const float sy = picture_->scaleY();
    const float text = label_->contentSize().height;
    const float shown = text * std::fabs(label_->scaleY());
    const float anchor = label_->anchorPoint().y;
    const float bottom = label_->position().y - anchor * shown;
    const float room = sy != 0 ? margin / std::fabs(sy) : margin;
    if (bottom - room >= low && bottom + shown + room <= high) return;
    // Grown so that the body holds the text and the margins; the label undoes the scale.
    const float grown = std::max(std::fabs(sy), (text + 2 * margin) / (high - low));
    const float middle = (low + high) / 2;
    label_->setPosition(Vec2(label_->position().x, middle + (anchor - 0.5f) * text / grown));
    setBgScaleY(grown);
}

void WDialog::setBgScaleX(float s) {
    if (!picture_ || s == 0) return;
    picture_->setScaleX(s);
    if (label_) label_->setScaleX(1 / s);
}

void WDialog::setBgScaleY(float s) {
    if (!picture_ || s == 0) return;
    picture_->setScaleY(s);
    if (label_) label_->setScaleY(1 / s);
}

void WDialog::onEnter() {
    WuiLayer::onEnter();
    setPosition(position_);
    setAnchorPoint(kPopAnchor);
    setScale(kPopStartScale * restScale_);
    ActionList steps;
    for (float scale : kPopSteps)
        steps.push_back(ScaleTo::create(kPopStepTime, scale * restScale_));
    steps.push_back(CallFunc::create([this] { onStart(); }));
    runAction(Sequence::create(std::move(steps)));
}

void WDialog::onStart() {
    if (label_) label_->setVisible(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

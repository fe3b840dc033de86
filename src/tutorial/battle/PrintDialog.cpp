/*
 * Types a spoken line onto a strip: the label gets the whole text at once, and a ticker lets more
 * of its bytes show. start() sets the state to Typing, the ticker or showWhole() sets it to Shown,
 * and clear() sets it back to Idle. While a line is on show, shown_ is a prefix of text_, and its
 * length in bytes is what the label reveals. The nodes are built once and then shown or hidden,
 * except the text label, which is replaced when its width changes.
 */
#include "tutorial/battle/PrintDialog.h"

#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/RevealLabel.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"

#include <cmath>

namespace {

constexpr eng::Color4B kStripStart{123, 123, 123, 153}, kStripEnd{40, 40, 40, 153};
constexpr float kStripWidth = 480, kStripHeight = 230;
constexpr float kChineseDrop = -70, kOtherDrop = -60;
constexpr float kTextWidth = 576, kTextHeight = 192;
constexpr eng::Vec2 kNameAt{-330, 130};
constexpr eng::Color3B kNameInk{255, 255, 0};
constexpr eng::Vec2 kHeroPortraitAt{-400, 0}, kMonsterPortraitAt{400, 0};
constexpr eng::Vec2 kHeroMarkerAt{300, -30}, kMonsterMarkerAt{-400, -30};

bool chinese(const std::string& language) {
    return language == "zh-Hans" || language == "zh-Hant";
}

// Gives a font size for the content scale: 20 stays 20 at scale 2 and becomes 40 at any other.
float scaled(float sizeAtTwo) {
    return eng::Director::instance().contentScaleFactor() == 2 ? sizeAtTwo : sizeAtTwo * 2;
}

} // namespace

eng::Ptr<PrintDialog> PrintDialog::node() {
    return eng::Ptr<PrintDialog>::adopt(new PrintDialog());
}

void PrintDialog::onEnter() {
    eng::Layer::onEnter();
    init();
}

float PrintDialog::labelFontSize(bool portugueseSmaller) const {
    const std::string& language = WKVT_GLOBAL.language;
    if (chinese(language)) return scaled(20);
    return scaled(portugueseSmaller && language == "pt" ? 16 : 18);
}

void PrintDialog::init() {
    // Both onEnter() and start() lead here, and a node can enter the stage again; a second build
    // would add the children twice.
    if (built_) return;
    built_ = true;
    const eng::Director& director = eng::Director::instance();
    const float s = director.contentScaleFactor();
    const eng::Size win = director.winSizeInPixels();
    // A window relatively wider than the design stretches the strip with it.
    const float f = win.width / win.height > 960.0f / 640.0f ? win.width / 960.0f : 1.0f;
    // The width is that of one half. A window of 1136 x 640 has a ratio of 1.775, above 1.5, so f
    // is about 1.18 and a half is 568 pixels, or 284 points at scale 2. At 960 x 640 it is 240
    // points.
    const float width = kStripWidth * f / s, height = kStripHeight / s;

    background_ = eng::Node::create();
    eng::Ptr<eng::LayerGradient> left =
        eng::LayerGradient::create(kStripStart, kStripEnd, eng::Vec2(1, 0));
    left->setContentSize(eng::Size(width, height));
    left->setPosition(eng::Vec2(-width / 2, 0));
    background_->addChild(left);
    eng::Ptr<eng::LayerGradient> right =
        eng::LayerGradient::create(kStripStart, kStripEnd, eng::Vec2(-1, 0));
    right->setContentSize(eng::Size(width, height));
    right->setPosition(eng::Vec2(width / 2, 0));
    background_->addChild(right);
    background_->setPosition(
        eng::Vec2(-width / 2, chinese(WKVT_GLOBAL.language) ? kChineseDrop : kOtherDrop));
    background_->setVisible(false);
    addChild(background_, 0, 0);

    makeTextLabel(kTextWidth, labelFontSize(true));

    nameLabel_ = eng::Label::create("", "Helvetica", s == 2 ? 24 : 48);
    nameLabel_->setColor(kNameInk);
    nameLabel_->setAnchorPoint(eng::Vec2(0, 0.5f));
    nameLabel_->setPosition(kNameAt);
    nameLabel_->setVisible(false);
    addChild(nameLabel_, 1, 0);

    // The marker exists for Japanese alone, and only if its animation is found, so other methods
    // test marker_ before using it.
    if (WKVT_GLOBAL.language == "ja") {
        marker_ = WAnimationManagerQox::GetSampleAnimation("teach3", "teach03", 0.1f);
        if (marker_) {
            marker_->setPosition(kHeroMarkerAt);
            marker_->playRepeat();
            marker_->setVisible(false);
            addChild(marker_, 1, 0);
        }
    }
}

void PrintDialog::setLabelWidth(float width) {
    // A label of another width has the one size for every language but Chinese.
    makeTextLabel(width, labelFontSize(false));
}

// Swaps the label for a new one with the same visibility and the same number of revealed bytes.
// While Idle the new label is empty, because text_ still holds the last line after clear().
void PrintDialog::makeTextLabel(float width, float fontSize) {
    const float s = eng::Director::instance().contentScaleFactor();
    bool visible = false;
    if (textLabel_) {
        visible = textLabel_->isVisible();
        textLabel_->removeFromParent();
    }
    // The line being typed goes on in the new width, as far as it had come.
    textLabel_ =
        eng::RevealLabel::create(state_ == Idle ? std::string() : text_, "Helvetica", fontSize,
                                 eng::Size(width / s, kTextHeight / s), eng::TextAlign::Left);
    textLabel_->setRevealed(shown_.size());
    textLabel_->setVisible(visible);
    addChild(textLabel_, 1, 0);
}

void PrintDialog::start(const std::string& text, eng::Node* portrait, const std::string& name,
                        bool heroSide) {
    if (!text.empty()) text_ = text;
    if (text_.empty()) return;
    if (!built_) init();
    // An earlier line may still be typing, so its ticker goes before a new one is scheduled.
    stopTicker();
    state_ = Typing;
    shown_.clear();
    textLabel_->setString(text_);
    schedule(&PrintDialog::PrintUpdate, 1.0f / kTicksPerSecond);

    // The former speaker is taken off only if it is another node and still hangs in this box.
    if (eng::Node* old = portrait_.get(); old && old != portrait && old->parent() == this)
        old->removeFromParent(false);
    portrait_ = portrait;
    nameLabel_->setString(name);
    nameLabel_->setVisible(true);
    textLabel_->setVisible(true);
    background_->setVisible(true);
    if (marker_) marker_->setVisible(true);
    if (portrait) {
        // The absolute value keeps a figure that speaks twice from being flipped back: a scale of
        // 0.8 or -0.8 ends as 0.8 on the hero side and -0.8 on the monster side.
        const float sx = std::fabs(portrait->scaleX());
        portrait->setScaleX(heroSide ? sx : -sx);
        portrait->setPosition(heroSide ? kHeroPortraitAt : kMonsterPortraitAt);
        // A figure that already has a parent is moved and turned but stays under that parent.
        if (!portrait->parent()) addChild(portrait, 0, 0);
    }
    if (marker_) marker_->setPosition(heroSide ? kHeroMarkerAt : kMonsterMarkerAt);
}

// Counts bytes of UTF-8. For "abé!", 5 bytes with none shown, a step of 3 would end inside the
// two-byte é, so it grows to 4. The next call returns the remaining 1, and the one after that 0.
size_t PrintDialog::nextStep(const std::string& text, size_t shown) {
    if (shown >= text.size()) return 0;
    if (text.size() - shown <= kStepBytes) return text.size() - shown;
    size_t end = shown + kStepBytes;
    // A continuation byte would leave half a character on the label: go on to the next start.
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return end - shown;
}

void PrintDialog::PrintUpdate(float) {
    // The state turns to Shown one tick after the last bytes appear: seven one-byte characters
    // take steps of 3, 3 and 1, and the fourth tick ends the typing.
    if (shown_ == text_) {
        state_ = Shown;
        stopTicker();
        return;
    }
    shown_.append(text_, shown_.size(), nextStep(text_, shown_.size()));
    textLabel_->setRevealed(shown_.size());
}

void PrintDialog::showWhole() {
    shown_ = text_;
    if (textLabel_) textLabel_->setRevealed(shown_.size());
    stopTicker();
    state_ = Shown;
}

void PrintDialog::stopTicker() {
    unschedule(&PrintDialog::PrintUpdate);
}

// Leaves text_ as it is, so that start() with an empty text can still replay the line.
void PrintDialog::clear() {
    stopTicker();
    state_ = Idle;
    shown_.clear();
    // Before the build there is nothing to hide and no portrait, since start() builds before it
    // stores one.
    if (!built_) return;
    textLabel_->setString("");
    nameLabel_->setVisible(false);
    textLabel_->setVisible(false);
    background_->setVisible(false);
    if (marker_) marker_->setVisible(false);
    // The figure belongs to its fighter: it leaves the box without being cleaned up.
    if (eng::Node* figure = portrait_.get(); figure && figure->parent() == this)
        figure->removeFromParent(false);
    portrait_.reset();
}

/*
 * Builds a two-digit countdown from two sprites that share one ten-frame strip, so showing a digit
 * means picking the frame of the same number. Both factories end in one constructor, whose two
 * flags choose how the strip is cut and whether low times force full opacity. The constructor
 * makes both digits, and the methods after it use them without a null check.
 */
#include "battle/scenes/hud/WHudTime.h"

#include "core/kvt_global.h"

namespace {

eng::Ptr<WCharacter> digit(WAnimationNode* strip, eng::Vec2 at) {
    eng::Ptr<WCharacter> d = WCharacter::node();
    d->AddAnimationToDict(0, strip);
    d->setAnimation(0);
    d->setPosition(at);
    return d;
}

} // namespace

eng::Ptr<WHudTime> WHudTime::node() {
    return eng::Ptr<WHudTime>::adopt(new WHudTime(false, true));
}

eng::Ptr<WBossHudTime> WBossHudTime::node() {
    return eng::Ptr<WBossHudTime>::adopt(new WBossHudTime());
}

WHudTime::WHudTime(bool pingPong, bool opaqueLastSeconds) : opaqueLastSeconds_(opaqueLastSeconds) {
    const std::string sheet = WKVT_GLOBAL.getLocalResFile(kDigitStrip);
    // Frames 0 to 9 show the digits either way; the ping-pong cut adds them backwards after.
    eng::Ptr<WAnimationNode> strip =
        pingPong
            ? WCharacter::AnimationWithFileCircle(sheet, 10, kDigitWidth, kDigitHeight, 0, 0, 0)
            : WCharacter::AnimationWithFile(sheet, 10, kDigitWidth, kDigitHeight, 0, 0, 0);
    units_ = digit(strip, eng::Vec2(24, 0));
    tens_ = digit(strip, eng::Vec2(-24, 0));
    addChild(units_, 0, 0);
    addChild(tens_, 0, 0);
}

// For 47 the units show frame 7 and the tens frame 4; 5 shows as 05. The value is stored before
// the range check, so after 120 getTime returns 120 while the digits keep their last picture.
void WHudTime::setTime(int t) {
    time_ = t;
    if (t < 0 || t > 99) return;
    units_->setDisplayFrameWithAnimationName(0, static_cast<size_t>(t % 10));
    tens_->setDisplayFrameWithAnimationName(0, static_cast<size_t>(t / 10));
    // The last seconds always show, whatever lies beneath.
    if (opaqueLastSeconds_ && t <= 3) setOpacity(255);
}

void WHudTime::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    units_->setOpacity(opacity);
    tens_->setOpacity(opacity);
}

eng::Vec2 WHudTime::getHudTimePosition() const {
    eng::Vec2 world = convertToWorldSpace(tens_->position());
    eng::Vec2 local = parent() ? parent()->convertToNodeSpace(world) : world;
    const eng::Size size = tens_->contentSize();
    // The position marks the anchor, so the anchor's share of the size comes off: an anchor of 0.5
    // and a width of 54 move x by 27.
    return eng::Vec2(local.x - tens_->anchorPoint().x * size.width,
                     local.y - tens_->anchorPoint().y * size.height);
}

eng::Size WHudTime::getHudTimeSize() const {
    return eng::Size(tens_->contentSize().width + units_->contentSize().width,
                     tens_->contentSize().height);
}

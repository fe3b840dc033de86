/*
 * Draws a number with two digit nodes that share one animation of digit frames. The constructor
 * creates and places both; setNum() then only switches frames, moves the units and shows or hides
 * the tens.
 */
#include "ui/WBNum.h"

using namespace eng;

namespace {
constexpr int kDigitsAnimation = 0;
}

WBNum::WBNum(std::string_view sheet, int count, int frameWidth, int frameHeight, int gapX, int gapY)
    : frameWidth_(float(frameWidth)) {
    autorelease();
    Ptr<WAnimationNode> digits =
        WCharacter::AnimationWithFile(sheet, count, frameWidth, frameHeight, gapX, gapY, 0);
    Ptr<WCharacter> units = WCharacter::node(), tens = WCharacter::node();
    for (WCharacter* digit : {units.get(), tens.get()}) {
        digit->AddAnimationToDict(kDigitsAnimation, digits);
        digit->setDisplayFrameWithAnimationName(kDigitsAnimation, 0);
        addChild(digit);
    }
    // The digits' positions lie one frame width apart around the node's origin: a width of 20 puts
    // the units at 10 and the tens at -10.
    units->setPositionInPixels(Vec2(frameWidth_ / 2, 0));
    tens->setPositionInPixels(Vec2(-frameWidth_ / 2, 0));
    units_ = units;
    tens_ = tens;
}

WBNum::~WBNum() = default;

void WBNum::setNum(int n) {
    if (n < 0 || n > kMax) return;
    // For 47 the units show frame 7 and the tens frame 4.
    units()->setDisplayFrameWithAnimationName(kDigitsAnimation, size_t(n % 10));
    tens()->setDisplayFrameWithAnimationName(kDigitsAnimation, size_t(n / 10));
    if (n <= 9) {
        // The number's own x, as the layouts that use it expect.
        units()->setPositionInPixels(Vec2(positionInPixels().x, 0));
        tens()->setVisible(false);
    } else {
        // Undoes the move made for an earlier single digit.
        units()->setPositionInPixels(Vec2(frameWidth_ / 2, 0));
        tens()->setVisible(true);
    }
}

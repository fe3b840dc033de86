/*
 * Computes the bar's two ends from the view and content rectangles, lays the three pieces between
 * them, and runs the fade as a small state machine. The owner sets the dragging and released
 * states; adjust moves on from released to fading to idle by itself. The horizontal bar replaces
 * the placement and the visibility rule but shares the fade.
 */
#include "ui/zrQoxScrollLine.h"

#include "ui/Pictures.h"
#include "ui/zrQoxScroll.h"

#include <algorithm>

namespace {

eng::Ptr<eng::Node> piece(const char* image) {
    eng::Ptr<eng::Node> node = pq::plistSprite(image);
    // A missing picture leaves an empty piece, so the bar's arithmetic still holds.
    if (!node) node = eng::Node::create();
    // Positions below are therefore the lower left corners of the pieces.
    node->setAnchorPoint(eng::Vec2(0, 0));
    return node;
}

float height(const eng::Ptr<eng::Node>& n) {
    return n->contentSize().height;
}
float width(const eng::Ptr<eng::Node>& n) {
    return n->contentSize().width;
}

} // namespace

zrQoxScrollLine::zrQoxScrollLine()
    : container_(eng::Node::create()), top_(piece(kTopImage)), middle_(piece(kMiddleImage)),
      end_(piece(kEndImage)) {
    container_->addChild(top_);
    container_->addChild(middle_);
    container_->addChild(end_);
    container_->setVisible(false);
}

zrQoxScrollLine::~zrQoxScrollLine() = default;

zrQoxScrollLineHorizontal::zrQoxScrollLineHorizontal() {
    // The middle piece needs no hiding of its own: the container starts hidden, and
    // showsWhileDragging never lets it appear.
    top_->setVisible(false);
    end_->setVisible(false);
}

void zrQoxScrollLine::adjust(const eng::Rect& view, const eng::Rect& content, eng::Vec2 offset,
                             bool visible) {
    place(view, content, offset);
    advanceFade(content, visible);
    // Saved only after advanceFade, which compares this call's origin and time with those of the
    // previous call. Saved earlier, the content would always seem to stand still for 0 ms.
    contentOrigin_ = content.origin;
    lastAdjust_ = zrQoxGetCurrentTime();
}

void zrQoxScrollLine::place(const eng::Rect& view, const eng::Rect& content, eng::Vec2 offset) {
    const float viewH = view.size.height, contentH = content.size.height;
    float length = viewH, range = 0;
    if (contentH > viewH) {
        // The bar is to the view as the view is to the content: a view of 400 over content of 1600
        // gives a length of 100 and a range of 1200.
        length = viewH * viewH / contentH;
        range = contentH - viewH;
    }
    const float capW = width(top_), capTopH = height(top_), endH = height(end_);
    const float minLength = capTopH + endH;
    // Raised to the two caps' height before the travel viewH - length is worked out, so a
    // lengthened bar still ends at the view's bottom.
    length = std::max(length, minLength);

    const float top = view.maxY();
    float over = content.maxY() - top; // how far the content's top stands above the view's
    // With the sizes above, content scrolled up by 600 gives 600 / 1200 * 300 = 150, so the bar
    // runs from 150 to 250 below the view's top. When the content fits, range is 0 and over stays
    // in plain points, which also avoids a division by zero.
    if (range != 0) over = over / range * (viewH - length);
    // Each end is held inside the view on its own, so dragging the content past its limit squeezes
    // the bar against that edge.
    float barTop = std::max(std::min(top, top - over), view.minY());
    float barBottom = std::max(std::min(top, top - length - over), view.minY());
    // A squeezed bar keeps room for both caps: it grows back away from the edge it is pressed
    // against.
    if (barTop - barBottom < minLength) {
        if (barTop >= top)
            barBottom = barTop - minLength;
        else
            barTop = barBottom + minLength;
    }

    // One cap's width stays free between the bar and the view's right edge.
    const float x = view.maxX() - 2 * capW - offset.x;
    end_->setPosition(x, barBottom - offset.y);
    middle_->setPosition(x, barBottom + endH - offset.y);
    const float midH = height(middle_);
    // The middle fills what the caps leave: a bar of 100 with two caps of 10 and a picture of 8 is
    // scaled by 10. An empty piece has no height to divide by.
    middle_->setScaleY(midH > 0 ? (barTop - barBottom - minLength) / midH : 0);
    top_->setPosition(x, barTop - capTopH - offset.y);
}

void zrQoxScrollLineHorizontal::place(const eng::Rect& view, const eng::Rect& content,
                                      eng::Vec2 offset) {
    // The vertical placement mirrored: the top cap becomes the left one.
    const float viewW = view.size.width, contentW = content.size.width;
    float length = viewW, range = 0;
    if (contentW > viewW) {
        length = viewW * viewW / contentW;
        range = contentW - viewW;
    }
    const float capW = width(top_), capH = height(top_), endW = width(end_);
    const float minLength = capW + endW;
    length = std::max(length, minLength);

    const float left = view.minX();
    // Positive once the list has scrolled on, like the vertical value, but here it is added
    // because the bar moves towards larger x.
    float over = left - content.minX(); // how far the content's left stands left of the view's
    if (range != 0) over = over / range * (viewW - length);
    float barLeft = std::min(std::max(left, left + over), view.maxX());
    float barRight = std::min(std::max(left, left + length + over), view.maxX());
    if (barRight - barLeft < minLength) {
        if (barLeft <= left)
            barRight = barLeft + minLength;
        else
            barLeft = barRight - minLength;
    }

    const float y = view.maxY() - 2 * capH - offset.y;
    top_->setPosition(barLeft - offset.x, y);
    middle_->setPosition(barLeft + capW - offset.x, y);
    const float midW = width(middle_);
    middle_->setScaleX(midW > 0 ? (barRight - barLeft - minLength) / midW : 0);
    end_->setPosition(barRight - endW - offset.x, y);
}

void zrQoxScrollLine::advanceFade(const eng::Rect& content, bool visible) {
    switch (touchState_) {
    case kIdle: break;
    case kDragging:
        stillMs_ = 0;
        // The caller's wish counts only while dragging; after the release the bar keeps its last
        // visibility until the fade ends.
        container_->setVisible(showsWhileDragging(visible));
        for (auto* p : {top_.get(), middle_.get(), end_.get()})
            p->setOpacity(255);
        break;
    case kReleased:
        if (content.origin == contentOrigin_) {
            // Frames of 16 ms add up to 96 after six calls, which is not enough, and to 112 after
            // the seventh, which starts the fade. Any movement starts the count again.
            stillMs_ += int(zrQoxGetCurrentTime() - lastAdjust_);
            if (stillMs_ > kStillMs) touchState_ = kFading;
        } else {
            stillMs_ = 0;
        }
        break;
    case kFading: {
        int last = 0;
        for (auto* p : {top_.get(), middle_.get(), end_.get()}) {
            // From 255 the tenth step leaves 5 and the eleventh would give -20, so the value is
            // held at 0 before the narrowing cast. The last piece decides for all three, since
            // dragging sets them to the same opacity.
            last = int(p->opacity()) - kFadeStep;
            p->setOpacity(uint8_t(std::max(last, 0)));
        }
        if (last <= 0) {
            touchState_ = kIdle;
            container_->setVisible(false);
        }
        break;
    }
    }
}

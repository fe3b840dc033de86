/*
 * Shows a price in brackets as a label and draws a line across it whose length follows the size of
 * the number. node() starts with price 0, so the label exists from the beginning, and a new price
 * replaces it. draw takes the line's end from the kept price_ at each paint, so label and line
 * always show the same price.
 */
#include "economy/ledgementPrice.h"

#include "base/Format.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "ui/RadioMenuItems.h"

namespace {
constexpr float kLabelWidth = 520;
constexpr float kStrokeStart = 15, kStrokeY = 15;
constexpr eng::Color4B kStrokeColour{255, 0, 255, 255};

bool doubled() {
    return eng::Director::instance().contentScaleFactor() == 2;
}
} // namespace

eng::Ptr<ledgementPrice> ledgementPrice::node() {
    auto node = eng::Ptr<ledgementPrice>::adopt(new ledgementPrice());
    node->initLedgementPrice(0);
    return node;
}

// Three fixed ends: 99 gives 55, 100 gives 65 and 1000 gives 85, so the line from 15 is 40, 50 or
// 70 long.
float ledgementPrice::strokeEnd(int price) {
    if (price < 100) return 55;
    if (price < 1000) return 65;
    return 85;
}

void ledgementPrice::initLedgementPrice(int price) {
    price_ = price;
    if (label_) label_->removeFromParent();
    label_ = eng::Label::create(Format("( %d )", price), "Helvetica", doubled() ? 14 : 28,
                                eng::Size(kLabelWidth, doubled() ? 16 : 32), eng::TextAlign::Left);
    label_->setColor(pq::kPanelTextColor);
    label_->setAnchorPoint(eng::Vec2(0, 0));
    label_->setPosition(0, 0);
    addChild(label_);
    setContentSize(label_->contentSize());
}

void ledgementPrice::draw(eng::Renderer& renderer) {
    // The line goes under the children: the number is drawn over it.
    const eng::Vec2 line[2] = {{kStrokeStart, kStrokeY}, {strokeEnd(price_), kStrokeY}};
    renderer.drawLines(line, 2, doubled() ? 3 : 6, kStrokeColour, drawTransform());
}

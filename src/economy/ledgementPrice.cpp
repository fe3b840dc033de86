#include "economy/ledgementPrice.h"

#include "engine/Director.h"
#include "ui/Pictures.h"

#include <string>

namespace {
/// The size of the shop line's price text, so the two read as one line.
constexpr float kFontSize = 28;
constexpr eng::Color3B kFormerPriceColor{128, 112, 96};
/// Space between the price and the former price, pixels.
constexpr float kGap = 10;
} // namespace

eng::Ptr<ledgementPrice> ledgementPrice::node() {
    auto node = eng::Ptr<ledgementPrice>::adopt(new ledgementPrice());
    const float scale = eng::Director::instance().contentScaleFactor();
    node->label_ = eng::Label::create("0", "Helvetica", scale == 2 ? kFontSize / 2 : kFontSize);
    node->label_->setColor(kFormerPriceColor);
    node->label_->setAnchorPoint(eng::Vec2(0, 0));
    node->addChild(node->label_);
    node->stroke_ = pq::plistSprite(kStroke);
    if (node->stroke_) {
        node->stroke_->setAnchorPoint(eng::Vec2(0, 0.5f));
        node->addChild(node->stroke_, 1);
    }
    node->setPrice(0);
    return node;
}

void ledgementPrice::setPrice(int fullPrice) {
    price_ = fullPrice;
    label_->setString(std::to_string(fullPrice));
    const float gap = kGap / eng::Director::instance().contentScaleFactor();
    const eng::Size text = label_->contentSize();
    label_->setPosition(gap, 0);
    setContentSize(eng::Size(gap + text.width, text.height));
    if (!stroke_) return;
    const float width = stroke_->contentSize().width;
    stroke_->setPosition(gap, text.height / 2);
    if (width > 0) stroke_->setScaleX(text.width / width);
}

/*
 * Keeps the ticked state solely in the check item's enabled flag, which isChecked() reads inverted
 * and a touch flips. The layer does its own hit test, on the first touch of a set. setRadioText
 * reads the check's width when it is called, so the pictures belong in place before the text.
 */
#include "ui/WuiRadioButton.h"

#include "engine/Touch.h"
#include "ui/Pictures.h"

namespace pq {

eng::Rect nodeRect(const eng::Node* node) {
    eng::Rect rect(node->position(), node->contentSize());
    if (node->positionAtAnchor()) {
        const eng::Size s = node->contentSize();
        rect.origin = rect.origin - eng::Vec2(s.width * node->scaleX(), s.height * node->scaleY());
    }
    return rect;
}

} // namespace pq

WuiRadioButton::WuiRadioButton() {
    touchEnabled_ = true;
    check_ = eng::MenuItemSprite::create(eng::Node::create(), nullptr, nullptr,
                                         [](eng::MenuItem* item) { item->setEnabled(false); });
    addChild(check_);
    label_ = eng::Label::create(" ", "Helvetica", 20);
    addChild(label_);
}

eng::Ptr<WuiRadioButton> WuiRadioButton::node() {
    return eng::Ptr<WuiRadioButton>::adopt(new WuiRadioButton());
}

void WuiRadioButton::setRadioCheck(std::string_view normal, std::string_view selected) {
    eng::Ptr<eng::Node> n = pq::plistSprite(normal);
    // A normal picture that fails to load leaves the old one, while the ticked pictures are
    // replaced in any case.
    if (n) check_->setNormalImage(n);
    check_->setSelectedImage(pq::plistSprite(selected));
    check_->setDisabledImage(pq::plistSprite(selected));
}

void WuiRadioButton::setRadioText(std::string_view text, std::string_view font, float size) {
    removeChild(label_);
    label_ = eng::Label::create(text, font, size);
    const float checkWidth = check_->contentSize().width;
    label_->setPosition(label_->position() + eng::Vec2(checkWidth, 0));
    addChild(label_);
    const eng::Size l = label_->contentSize();
    // The check is stretched over the text so that touching the text flips it too: a check 30 wide
    // and a text 80 wide give 110.
    check_->setContentSize(eng::Size(checkWidth + l.width, l.height));
    setContentSize(check_->contentSize());
}

void WuiRadioButton::touchesBegan(const eng::TouchSet& touches) {
    if (!touches.empty() && pq::nodeRect(check_).contains(convertTouchToNodeSpace(touches.front())))
        check_->setEnabled(!check_->isEnabled());
    eng::Layer::touchesBegan(touches);
}

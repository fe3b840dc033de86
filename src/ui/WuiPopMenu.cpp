/*
 * Assembles a pop-up from three children: a menu made in the constructor, and a background and
 * sign that wait for build(). Both onEnter and setPositionInPixels call build(), so the background
 * image has to be set before whichever comes first; a later change to it is not drawn.
 */
#include "ui/WuiPopMenu.h"

#include "ui/Pictures.h"

#include <cmath>

WuiPopMenu::WuiPopMenu() : menu_(eng::Menu::create()) {
    addChild(menu_, 0, kMenuTag);
}

eng::Ptr<WuiPopMenu> WuiPopMenu::node() {
    return eng::Ptr<WuiPopMenu>::adopt(new WuiPopMenu());
}

void WuiPopMenu::addMenuItem(eng::MenuItem* item) {
    menu_->addChild(item);
}

void WuiPopMenu::alignItemsVerticallyWithPadding(float gap) {
    menu_->alignItemsVertically(gap);
}

void WuiPopMenu::build() {
    if (childByTag(kSignTag)) return;
    eng::Ptr<eng::Node> background = pq::plistSprite(background_);
    eng::Ptr<eng::Node> sign = pq::plistSprite(signImage_);
    if (!background) background = eng::Node::create();
    if (!sign) sign = eng::Node::create();
    const eng::Size b = background->contentSize(), s = sign->contentSize();
    setContentSize(eng::Size(b.width + 2 * s.width, b.height));
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    setPositionAtAnchor(true);
    background->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    background->setPosition(b.width * 0.5f + s.width, b.height * 0.5f);
    addChild(background, -1, kBackgroundTag);
    sign->setAnchorPoint(eng::Vec2(0, 1));
    sign->setPosition(0, contentSize_.height - s.height);
    addChild(sign, 0, kSignTag);
    menu_->setPosition(background->position());
}

void WuiPopMenu::onEnter() {
    build();
    eng::Layer::onEnter();
}

void WuiPopMenu::setPositionInPixels(eng::Vec2 point) {
    build();
    eng::Node* signNode = sign();
    const float h = contentSize_.height, signH = signNode->contentSize().height;
    // The sign's centre lies one and a half sign heights below the menu's top, so this puts it
    // level with the point: height 200, sign 20 and point 300 give y 230, top 330 and sign centre
    // 300.
    float y = point.y - h * 0.5f + 1.5f * signH;
    if (y - h * 0.5f - kBottomMargin < 0) {
        const float raised = std::trunc(h * 0.5f + kBottomMargin);
        signNode->setPosition(signNode->position() - eng::Vec2(0, raised - y));
        y = raised;
    }
    setPosition(point.x, y);
}

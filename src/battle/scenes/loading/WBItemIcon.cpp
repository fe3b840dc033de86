#include "battle/scenes/loading/WBItemIcon.h"

#include "engine/Director.h"

eng::Ptr<WBItemIcon> WBItemIcon::node() {
    auto row = eng::Ptr<WBItemIcon>::adopt(new WBItemIcon());
    return row;
}

void WBItemIcon::pushItemIcon(eng::Sprite* icon, eng::Sprite* grey) {
    if (!icon) return;
    icons_.emplace_back(icon);
    greys_.emplace_back(grey);
    addChild(icon, 0, 0);
    if (grey) {
        grey->setVisible(false);
        addChild(grey, 0, 0);
    }
    const float spacing = 4 * eng::Director::instance().contentScaleFactor();
    float total = 0;
    for (const auto& i : icons_)
        total += i->contentSize().width + spacing;
    float x = -total / 2;
    for (size_t k = 0; k < icons_.size(); ++k) {
        for (eng::Sprite* s : {icons_[k].get(), greys_[k].get()}) {
            if (!s) continue;
            s->setAnchorPoint(eng::Vec2(0, 0));
            s->setPosition(eng::Vec2(x, 0));
        }
        x += icons_[k]->contentSize().width + spacing;
    }
    setVisible(true);
}

void WBItemIcon::useIcon() {
    for (size_t k = 0; k < icons_.size(); ++k) {
        icons_[k]->setVisible(true);
        if (greys_[k]) greys_[k]->setVisible(false);
    }
}

void WBItemIcon::useNotIcon() {
    for (size_t k = 0; k < icons_.size(); ++k) {
        if (!greys_[k]) continue;
        greys_[k]->setVisible(true);
        icons_[k]->setVisible(false);
    }
}

void WBItemIcon::clearAllItems() {
    setVisible(false);
    icons_.clear();
    greys_.clear();
    removeAllChildren(true);
}

void WBItemIcon::setOpacity(uint8_t opacity) {
    eng::Sprite::setOpacity(opacity);
    for (const auto& child : children())
        child->setOpacity(opacity);
}

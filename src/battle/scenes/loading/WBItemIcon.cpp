/*
 * Lays a fighter's icons out as one row and swaps them for their grey versions, which works
 * because entry k of one vector belongs to entry k of the other, with null stored where an icon
 * has no grey.
 */
#include "battle/scenes/loading/WBItemIcon.h"

#include "engine/Director.h"

eng::Ptr<WBItemIcon> WBItemIcon::node() {
    auto row = eng::Ptr<WBItemIcon>::adopt(new WBItemIcon());
    return row;
}

void WBItemIcon::pushItemIcon(eng::Sprite* icon, eng::Sprite* grey) {
    if (!icon) return;
    m_icons.emplace_back(icon);
    m_greyIcons.emplace_back(grey);
    addChild(icon, 0, 0);
    if (grey) {
        grey->setVisible(false);
        addChild(grey, 0, 0);
    }
    const float spacing = 4 * eng::Director::instance().contentScaleFactor();
    // Each width counts with a trailing gap: two icons 40 wide with a spacing of 4 total 88, so
    // they start at -44 and 0.
    float total = 0;
    for (const auto& i : m_icons)
        total += i->contentSize().width + spacing;
    float x = -total / 2;
    for (size_t k = 0; k < m_icons.size(); ++k) {
        for (eng::Sprite* s : {m_icons[k].get(), m_greyIcons[k].get()}) {
            if (!s) continue;
            s->setAnchorPoint(eng::Vec2(0, 0));
            s->setPosition(eng::Vec2(x, 0));
        }
        x += m_icons[k]->contentSize().width + spacing;
    }
    setVisible(true);
}

void WBItemIcon::useIcon() {
    for (size_t k = 0; k < m_icons.size(); ++k) {
        m_icons[k]->setVisible(true);
        if (m_greyIcons[k]) m_greyIcons[k]->setVisible(false);
    }
}

void WBItemIcon::useNotIcon() {
    for (size_t k = 0; k < m_icons.size(); ++k) {
        // An icon without a grey version stays visible, so it leaves no gap.
        if (!m_greyIcons[k]) continue;
        m_greyIcons[k]->setVisible(true);
        m_icons[k]->setVisible(false);
    }
}

void WBItemIcon::clearAllItems() {
    setVisible(false);
    m_icons.clear();
    m_greyIcons.clear();
    removeAllChildren(true);
}

void WBItemIcon::setOpacity(uint8_t opacity) {
    eng::Sprite::setOpacity(opacity);
    for (const auto& child : children())
        child->setOpacity(opacity);
}

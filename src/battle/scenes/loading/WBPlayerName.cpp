/*
 * Builds a fighter's plate once, in create(), and afterwards only changes its health bar. The
 * badge, name and bar come from overlay::buildPlate(), while the tag line is parsed and added
 * here. A type in the tag's brackets selects both the tag's colour and its icon.
 */
#include "battle/scenes/loading/WBPlayerName.h"

#include "battle/scenes/loading/OverlayFrame.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "core/WUtil.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kTagWidth = 8;
constexpr eng::Color3B kShadow{0, 0, 0};

eng::Ptr<eng::Label> plateLabel(const std::string& text, eng::Color3B colour, eng::Vec2 at,
                                eng::Vec2 anchor) {
    // The font size halves at a content scale of 2, so the text keeps its size on screen.
    const float size = eng::Director::instance().contentScaleFactor() == 2 ? 13 : 26;
    eng::Ptr<eng::Label> label = eng::Label::create(text, "Helvetica", size);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

} // namespace

eng::Ptr<WBPlayerName> WBPlayerName::create(WHero* hero) {
    auto plate = eng::Ptr<WBPlayerName>::adopt(new WBPlayerName(hero));
    plate->build();
    return plate;
}

WBPlayerName::WBPlayerName(WHero* hero) : m_hero(hero) {}

WBPlayerName::~WBPlayerName() = default;

WBPlayerName::TagLine WBPlayerName::tagLineFor(const std::string& tag) {
    TagLine line;
    const size_t open = tag.find('[');
    const size_t close = open == std::string::npos ? open : tag.find(']', open);
    // A tag without a complete "[type]" is shown as it stands, as a plain tag.
    if (close == std::string::npos) {
        line.text = "[" + tag + "]";
        return line;
    }
    line.typed = true;
    // "[3]Foxes" gives type 3 and the text "[     Foxes]"; the spaces leave room for the icon, and
    // anything before the first bracket is dropped. Brackets without a number give type 0, which
    // still counts as typed but gets no icon.
    line.type = std::atoi(tag.substr(open + 1, close - open - 1).c_str());
    line.text = "[     " + WUtil::getLimitedString(tag.substr(close + 1), kTagWidth) + "]";
    return line;
}

void WBPlayerName::build() {
    if (!m_hero) return;
    const WHero* own = WBattleGlobal::shared().ownHero;
    const bool ally = own && m_hero->camp == own->camp;

    overlay::PlateParts parts = overlay::buildPlate(
        *this, m_hero->rebirthRank, m_hero->gradeValue, m_hero->accountName, ally ? kAlly : kEnemy,
        ally ? "gameResources/battle/hud/battle_hud_battleblood_blue.png"
             : "gameResources/battle/hud/battle_hud_battleblood_red.png");
    name_ = parts.name;
    m_bloodBar = parts.bar;

    // The tag comes from the fighter's name field; the plate's main name is accountName.
    if (m_hero->name.empty()) return;
    const TagLine line = tagLineFor(m_hero->name);
    // The black copy is added first and sits one unit to the right, so it shows as a shadow behind
    // the coloured text.
    addChild(plateLabel(line.text, kShadow, eng::Vec2(20, -55), eng::Vec2(0.5f, 0)), 0, 0);
    tag_ = plateLabel(line.text, line.typed ? kTagTyped : kTagPlain, eng::Vec2(19, -55),
                      eng::Vec2(0.5f, 0));
    addChild(tag_, 0, 0);
    if (line.typed)
        if (eng::Sprite* icon = LoadTypePng(line.type)) icon->setVisible(true);
}

void WBPlayerName::setLoadingPercent(float percent) {
    if (m_bloodBar) m_bloodBar->setPercentage(percent);
}

eng::Sprite* WBPlayerName::LoadTypePng(int type) {
    // The icon becomes a child of the tag label, so build() must have made that label first.
    if (type < 1 || type > 5 || !tag_) return nullptr;
    const std::string name = "gameResources/ui/property/property_" + std::to_string(type) + ".png";
    m_typeIcon = eng::Sprite::create(WUtil::GetAllFilePath(name));
    if (!m_typeIcon) return nullptr;
    m_typeIcon->setAnchorPoint(eng::Vec2(0, 0));
    m_typeIcon->setPosition(eng::Vec2(7, 0));
    m_typeIcon->setVisible(false);
    // The icon is added hidden, and the caller decides when to show it.
    tag_->addChild(m_typeIcon, 0, 0);
    return m_typeIcon.get();
}

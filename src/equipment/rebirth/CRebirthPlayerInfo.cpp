/*
 * Builds the card once in the constructor, then feeds it through small setters that each write to
 * a widget the card keeps. The setters can therefore be called in any order as soon as node()
 * returns. The avatar's figure comes from two places: the reply about the worn items and the
 * account's own actor data, which may not be there. The rising stars are moved by update(), which
 * is scheduled only between onEnter() and onExit().
 */
#include "equipment/rebirth/CRebirthPlayerInfo.h"

#include "core/Account.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "widgets/OnlineOwnerInfo.h"
#include "widgets/PlayerAnime.h"
#include "widgets/PlayerInfo.h"

using namespace eng;

namespace {
constexpr Color3B kWhite{255, 255, 255};
} // namespace

Ptr<CRebirthPlayerInfo> CRebirthPlayerInfo::node() {
    Ptr<CRebirthPlayerInfo> panel = Ptr<CRebirthPlayerInfo>::adopt(new CRebirthPlayerInfo());
    panel->setIsTouchEnabled(true, false);
    return panel;
}

CRebirthPlayerInfo::CRebirthPlayerInfo() {
    build();
}

CRebirthPlayerInfo::~CRebirthPlayerInfo() = default;

void CRebirthPlayerInfo::build() {
    if (Ptr<Node> back = pq::plistSprite("gameResources/ui/Rebirth/role_bg.png")) {
        back->setAnchorPoint(Vec2(0, 0));
        back->setPosition(Vec2(0, 0));
        addChild(back, 0);
        setContentSize(back->contentSize());
    }
    // The stars' glow, mirrored, fading out and in for ever.
    if (Ptr<Sprite> glow = RebirthSparkles::makeGlow()) {
        glow->setPosition(Vec2(14, 28));
        glow->setVisible(true);
        addChild(glow, 1);
    }
    level_ = PlayerLevel::node();
    level_->setPosition(Vec2(44, 390));
    addChild(level_, 2);
    // The font size halves at a content scale of 2 or more: 12 there, 24 below it.
    const float size = pq::ui::contentScale() >= 2 ? 12 : 24;
    name_ = Label::create("", "Helvetica", size);
    id_ = Label::create("0", "Helvetica", size);
    for (auto [label, at] : {std::pair{name_.get(), Vec2(100, 400)}, {id_.get(), Vec2(142, 362)}}) {
        label->setColor(kWhite);
        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(at);
        addChild(label, 2);
    }
    exp_ = PlayerExp::node();
    exp_->setExp(0, 0);
    exp_->setPosition(Vec2(90, 336));
    addChild(exp_, 2);
    avatar_ = PlayerAnime::node();
    // A tap on the player's own body opens the information panel while the shop popup is open.
    avatar_->touchOpensInfo = true;
    // Actor info can be null; the avatar then keeps the sex it was created with.
    if (const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get())
        avatar_->sex = role->sex;
    avatar_->setPosition(Vec2(20, 80));
    addChild(avatar_, 2);
    stars_.setCount(1);
    stars_.setRise(RebirthSparkles::kRebirthCardRise);
}

void CRebirthPlayerInfo::onEnter() {
    Layer_Frame::onEnter();
    scheduleUpdate();
}

void CRebirthPlayerInfo::onExit() {
    unscheduleUpdate();
    Layer_Frame::onExit();
}

void CRebirthPlayerInfo::update(float dt) {
    Layer_Frame::update(dt);
    const Size win = Director::instance().winSize();
    // The point is worked out on each frame from the window's centre. In a window of 960 by 640 it
    // is (480 - 425, 320 - 275) = (55, 45).
    stars_.step(dt, this, Vec2(win.width / 2 - 425, win.height / 2 - 275));
}

void CRebirthPlayerInfo::setPlayerInfo(int level, int rebirthRank, const std::string& name,
                                       int playerId, int exp, int expNeeded) {
    setPlayerLevel(level, rebirthRank);
    setPlayerName(name);
    setPlayerId(playerId);
    setPlayerExp(exp, expNeeded);
}

void CRebirthPlayerInfo::setPlayerLevel(int level, int rebirthRank) {
    level_->setLevel(level, rebirthRank);
}

void CRebirthPlayerInfo::setPlayerName(const std::string& name) {
    name_->setString(WUtil::getLimitedString(name, pq::ui::language() == "ja" ? 8 : 10));
}

void CRebirthPlayerInfo::setPlayerId(int id) {
    id_->setString(std::to_string(id));
}

void CRebirthPlayerInfo::setPlayerExp(int exp, int expNeeded) {
    exp_->setExp(exp, expNeeded);
}

void CRebirthPlayerInfo::setPlayerEquiment(int sex, const PlayerGetBodyEquipmentOk* worn) {
    (void)sex;
    // Leaving before ResetData() is what keeps the present look when there is no reply or no row
    // in it.
    if (!worn || worn->itemIds.empty()) return;
    std::vector<std::string> parts(worn->animeNames.begin(), worn->animeNames.end());
    // The look takes one figure for the whole outfit, so the rows are added up: 10, 20 and 5 give
    // 35.
    int proficiency = 0;
    for (int32_t value : worn->proficiencies)
        proficiency += value;
    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    PlayerAnimeProperty look;
    look.showWeapon = true;
    look.strengthenLevel = worn->getWeaponLevel();
    look.proficiency = proficiency;
    // Without actor info the VIP level, the tier and the double-experience mark stay at the
    // defaults of PlayerAnimeProperty.
    if (role) {
        look.vipLevel = role->vipLevel;
        look.qualifyingTier = role->qualifyingTier;
        look.doubleExpCard = role->doubleExpCard != 0;
    }
    // The order counts. The skill type is written after the reset and before appearSkillIcon(), so
    // the icon is chosen from the new type. If the reply yields no skill type, skillType stays as
    // ResetData() left it.
    avatar_->ResetData();
    if (const std::optional<int> skill = OnlineOwnerInfo::skillTypeOf(*worn))
        avatar_->skillType = *skill;
    avatar_->appearSkillIcon();
    avatar_->setAinmeShow(parts, look);
}

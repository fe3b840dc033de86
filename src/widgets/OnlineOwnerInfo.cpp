#include "widgets/OnlineOwnerInfo.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "widgets/PlayerAnime.h"
#include "widgets/PlayerInfo.h"

using namespace eng;

namespace {
constexpr Vec2 kLevelSignAt{49, 410};
constexpr Vec2 kNameAt{100, 420};
constexpr Vec2 kIdAt{100, 380};
constexpr Vec2 kExpCaptionAt{26, 350}, kExpAt{80, 350};
constexpr Vec2 kWeaponAt{20, 30};
/// The avatar stands centred on the card, moved left and up.
constexpr Vec2 kAvatarShift{-20, 60};
constexpr int kNameWidth = 9, kWeaponWidth = 15;
constexpr float kTextSize = 13;
constexpr const char* kWeaponKey = "E_FRIENDINFO_WEAPON";

Ptr<Label> whiteLabel(std::string_view text, Vec2 at) {
    auto label = Label::create(text, "Helvetica", pq::ui::doubledFontSize(kTextSize));
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(at);
    return label;
}
} // namespace

Ptr<OnlineOwnerInfo> OnlineOwnerInfo::node() {
    auto card = Ptr<OnlineOwnerInfo>::adopt(new OnlineOwnerInfo());
    if (!card->init()) return nullptr;
    return card;
}

bool OnlineOwnerInfo::init() {
    Ptr<Node> back = pq::plistSprite(kBackground);
    if (!back) return false;
    back->setAnchorPoint(Vec2(0, 0));
    addChild(back);
    setContentSize(back->contentSize());

    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    if (role) WuiHelper::addLevelSign(this, kLevelSignAt, role->level, 1, role->rebirthRank);
    name_ = whiteLabel(role ? WUtil::getLimitedString(role->playerName, kNameWidth) : "", kNameAt);
    addChild(name_);

    id_ = PlayerID::node();
    id_->setPosition(kIdAt);
    if (role) id_->setID(role->playerId);
    addChild(id_);

    if (Ptr<Node> caption = pq::plistSprite(kExpCaption)) {
        caption->setAnchorPoint(Vec2(0, 0));
        caption->setPosition(kExpCaptionAt);
        addChild(caption);
    }
    exp_ = PlayerExp::node();
    exp_->setPosition(kExpAt);
    if (role) exp_->setExp(role->exp, role->nextLevelExp);
    addChild(exp_);

    if (role) addAvatar(*role);

    weapon_ = whiteLabel("weapon", kWeaponAt);
    addChild(weapon_);
    return true;
}

void OnlineOwnerInfo::addAvatar(const AccountRoleActorLoginOk& role) {
    auto avatar = PlayerAnime::node();
    avatar->touchOpensInfo = true;
    avatar->sex = role.sex;
    const Size card = contentSize();
    avatar->setPosition(
        Vec2(card.width / 2 - PlayerAnime::kWidth / 2, card.height / 2 - PlayerAnime::kHeight / 2) +
        kAvatarShift);
    addChild(avatar);
    avatar_ = avatar;
    // The worn-equipment reply the bag screens keep; they clear it when they close, and then
    // the avatar shows the role record's own parts.
    const auto* body =
        dynamic_cast<const PlayerGetBodyEquipmentOk*>(WKVT_GLOBAL.account.equipmentList.get());
    const std::optional<int> skill = body ? skillTypeOf(*body) : std::nullopt;
    if (!skill) {
        avatar->ResetData();
        return;
    }
    avatar->skillType = *skill;
    avatar->appearSkillIcon();
    PlayerAnimeProperty property;
    property.showWeapon = true;
    property.strengthenLevel = body->getWeaponLevel();
    property.proficiency = role.weaponProficiency;
    property.vipLevel = role.vipLevel;
    property.qualifyingTier = role.qualifyingTier;
    property.doubleExpCard = role.doubleExpCard;
    avatar->setAinmeShow(body->getEquAnime(), property);
}

void OnlineOwnerInfo::setWeaponName(const std::string& name) {
    const std::string text = Format("%s:%s", lookupClientText(kWeaponKey), name);
    weapon_->setString(WUtil::getLimitedString(text, kWeaponWidth));
}

std::optional<int> OnlineOwnerInfo::skillTypeOf(const PlayerGetBodyEquipmentOk& body) {
    const auto& types = body.skillEffectTypes;
    const auto& ranks = body.skillEffectRanks;
    if (types.size() < 2 || ranks.size() < 2) return std::nullopt;
    return ranks[0] < ranks[1] ? types[1] : types[0];
}

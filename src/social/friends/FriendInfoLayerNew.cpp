/*
 * Builds the profile in stages: entering the stage lays out the fixed art and buttons and asks for
 * the profile and the tip texts, and the replies fill in the rest. The profile reply draws the
 * texts, stores the ranks the avatar needs and only then asks for the worn equipment, whose reply
 * dresses the avatar and makes the pet button and the slots. The tip texts are kept until a slot
 * or the pet is tapped. A picture download runs beside all this and is picked up by the per-frame
 * update. Entering again rebuilds the whole screen, so the node pointers and the slot records are
 * reset together.
 */
#include "social/friends/FriendInfoLayerNew.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/SinaWeiboDelegate.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "net/NetSocketConnection.h"
#include "protocol/Columns.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/task/TaskMessages.h"
#include "social/friends/FriendInfoTip.h"
#include "social/friends/FriendRules.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/CloseMenu.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/UiState.h"
#include "ui/UnchangedRoomUpdate.h"
#include "ui/WDialog.h"
#include "ui/WuiButtonBackgroundAni.h"
#include "ui/WuiHelper.h"
#include "ui/WuiLayerLockTouch.h"
#include "widgets/OptionalTeach.h"
#include "widgets/PetInfoTip.h"
#include "widgets/PlayerAnime.h"
#include "widgets/PlayerInfo.h"
#include "widgets/WornSlot.h"

using namespace eng;
namespace rules = pq::viewplayer;
namespace panel = pq::player;

namespace {
// The layer is laid out on 960 by 640, and positions are written as offsets from its centre: kCx -
// 340 is x 140 and kCy - 150 is y 170.
constexpr float kW = 960, kH = 640, kCx = kW / 2, kCy = kH / 2;
constexpr const char* kBackground = "gameResources/ui/bossmap/select_hurdle_bg.png";
constexpr const char* kTitle = "gameResources/ui/friend/player_information_title.png";
constexpr const char* kRolePanel = "gameResources/ui/property/property_role_po.png";
constexpr const char* kOkayPanel = "gameResources/ui/property/property_okay_po.png";
constexpr const char* kPersonalPanel = "gameResources/ui/property/property_personal_po.png";
constexpr const char* kStatPanel = "gameResources/ui/property/property_1po.png";
constexpr const char* kAddFriend = "gameResources/ui/friend/add_friend.png";
constexpr const char* kAddFriendSel = "gameResources/ui/friend/add_friend_sel.png";
constexpr const char* kAddFriendNot = "gameResources/ui/friend/add_friend_not.png";
constexpr const char* kShortcuts[3] = {"gameResources/ui/siphon/getStrongbutton.png",
                                       "gameResources/ui/siphon/getitemsbutton.png",
                                       "gameResources/ui/siphon/getshopbutton.png"};
// Offsets from the centre in the order of kShortcuts, so the buttons stand at x 530, 693 and 855.
constexpr float kShortcutX[3] = {50, 213, 375};
constexpr const char* kSlotBack = "gameResources/ui/shop/Item_icon_bg.png";
constexpr const char* kPowerDigits = "gameResources/ui/property/property_num.png";
constexpr const char* kWeibo = "gameResources/ui/sinaweibo/weibo.png";
constexpr const char* kWeiboSel = "gameResources/ui/sinaweibo/weibo_sel.png";
constexpr Color3B kKeyColour{255, 127, 0};
constexpr float kFont = 24;
constexpr float kSlotScale = 0.56f;
constexpr int kMusic = 2, kButtonSound = 3;
constexpr int kAddSuccessNotice = 37;
// These index kShortcuts, kShortcutX and shortcuts_ alike and are what onShortcut receives, so a
// change of order must be made in all of them.
constexpr int kShortcutStrengthen = 0, kShortcutBag = 1, kShortcutShop = 2;
/// The main guide's steps at the bag button and at the close button.
constexpr int kGuideBag = 16, kGuideBagDone = 17, kGuideClose = 19, kGuideCloseDone = 20;
/// The friends guide's novice-task interface and the mark its rows get.
constexpr int32_t kFriendsInterface = 21, kFriendsRowDone = -150;
// The hint shown here and the one handed back on closing share one slot, which is why the old
// dialog is removed before the next one is set.
constexpr int kHintSlot = 1, kHintHere = 6, kHintBack = 5, kHintBubbleTag = 100;
constexpr float kTipTallest = 520;
constexpr int kFriendsTag = 139;
/// What the bag is told when the view-player screen opens it.
constexpr int kBagEntrance = 7;

// Gives 0 while no role is loaded.
int32_t ownId() {
    const auto* role = WKVT_GLOBAL.account.actorInfo.get();
    return role ? role->playerId : 0;
}

// Without a role the level counts as 0, which keeps the strengthen shortcut disabled.
int ownLevel() {
    const auto* role = WKVT_GLOBAL.account.actorInfo.get();
    return role ? role->level : 0;
}

// With no running scene this gives None, so callers can compare tags without a null check of their
// own.
int runningTag() {
    Scene* scene = Director::instance().runningScene();
    return scene ? scene->tag() : pq::SceneTag::None;
}

// The rules give slot and statistic places relative to the centre; an offset of (10, -20) becomes
// (490, 300) on the layer.
Vec2 at(rules::SlotPoint offset) {
    return Vec2(kCx + static_cast<float>(offset.x), kCy + static_cast<float>(offset.y));
}

// Null when there is no hint object or it is of another type, so callers test the result.
OptionalTeach* hints() {
    return dynamic_cast<OptionalTeach*>(WKVT_GLOBAL.optionalTeach.get());
}

/// A key label ("key:", orange) and its value right after it, both anchored at the left middle.
void keyValue(Node* parent, const std::string& key, const std::string& value, Vec2 point) {
    Ptr<Label> left = Label::create(::Format("%s:", lookupClientText(key)), "Helvetica", kFont);
    left->setColor(kKeyColour);
    left->setAnchorPoint(Vec2(0, 0.5f));
    left->setPosition(point);
    parent->addChild(left, 2);
    Ptr<Label> right = Label::create(value, "Helvetica", kFont);
    right->setAnchorPoint(Vec2(0, 0.5f));
    // The value starts where the measured key ends, so a longer translation pushes it to the right
    // instead of running into it. A key at x 665 that is 80 wide puts its value at 745.
    right->setPosition(Vec2(point.x + left->contentSize().width, point.y));
    parent->addChild(right, 2);
}

// The result points into the given reply and lasts only as long as that does. A slot number
// outside the range gives null.
const std::vector<std::string>* slotTexts(const FriendLookEquipmentOk& details, int slot) {
    const std::vector<std::string>* lists[rules::kSlotCount] = {
        &details.slotTips0, &details.slotTips1, &details.slotTips2, &details.slotTips3,
        &details.slotTips4, &details.slotTips5, &details.slotTips6, &details.slotTips7};
    return slot >= 0 && slot < rules::kSlotCount ? lists[slot] : nullptr;
}
} // namespace

Ptr<FriendInfoLayerNew> FriendInfoLayerNew::node() {
    return Ptr<FriendInfoLayerNew>::adopt(new FriendInfoLayerNew());
}

Ptr<Scene> FriendInfoLayerNew::scene(int tag) {
    return pq::screenScene<FriendInfoLayerNew>(tag);
}

// The layer is anchored by its middle to the window's middle, so its fixed layout stays centred in
// a window of another size. The profile record exists from the start, empty, while the tip texts
// stay null until their reply comes.
FriendInfoLayerNew::FriendInfoLayerNew() : info_(std::make_unique<FriendCheckFriendInfoOk>()) {
    setContentSize(Size(kW, kH));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPositionAtAnchor(true);
    const pq::Size window = WUtil::GetWindowSize();
    setPosition(Vec2(window.width / 2, window.height / 2));
}

FriendInfoLayerNew::~FriendInfoLayerNew() {
    // The download thread is stopped and joined before anything it could touch goes.
    download_.cancel();
    // Sent from the destructor, so it goes out however the screen was taken away and not just
    // through the close button.
    pq::sendUnchangedRoomUpdate();
}

// Decides in initial() whether the screen gets the add-friend button or the shortcuts, so the
// viewed id must be set before the screen enters the stage.
bool FriendInfoLayerNew::ownPlayer() const {
    return playerId_ == ownId();
}

// ---- What it shows -------------------------------------------------------------------------

void FriendInfoLayerNew::onEnter() {
    // The music changes only when the view-player scene is the running one; laid over another
    // scene, the screen leaves the music alone.
    if (runningTag() == pq::SceneTag::ViewPlayer) WMusic::shareMusic().PlayBackGroundMusic(kMusic);
    // loadEquiment builds the slots only while this list is empty. Since initial() removes their
    // nodes, keeping the old records would leave the screen without slots after a second entry.
    slots_.clear();
    initial();
    auto info = std::make_unique<FriendCheckFriendInfo>();
    info->playerId = playerId_;
    Send(std::move(info), true, true);
    auto details = std::make_unique<FriendLookEquipment>();
    details->playerId = playerId_;
    Send(std::move(details), true, true);
    setIsTouchEnabled(true, true);
    InitProtocol();
    Layer_Frame::onEnter();
    // The per-frame update is what notices a finished picture download and moves the sparkles;
    // without it neither would happen.
    scheduleUpdate();
    WUtil::resetFPS();
}

void FriendInfoLayerNew::onExit() {
    Layer_Frame::onExit();
    // Pairs with the resetFPS call in onEnter, so the two have to stay balanced.
    WUtil::rollbackFPS();
}

void FriendInfoLayerNew::InitProtocol() {
    on<PlayerGetBodyEquipmentOk>([this](PlayerGetBodyEquipmentOk& worn) {
        // The reply names no owner: only the answer to this screen's own request is taken.
        if (!bodyPending_) return;
        // Cleared before the reply is used, so a further worn-equipment reply is ignored until
        // this screen asks again.
        bodyPending_ = false;
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        loadEquiment(worn);
    });
    on<FriendCheckFriendInfoOk>([this](FriendCheckFriendInfoOk& info) { onInfo(info); });
    // A refused request is dealt with in OnReceiveCallback, which enables the button again.
    // Success just shows a notice and leaves the button disabled.
    onErrorsOf<FriendAddFriend>();
    on<FriendAddFriendOk>([](FriendAddFriendOk&) { WuiHelper::showMessage(kAddSuccessNotice); });
    on<FriendLookEquipmentOk>([this](FriendLookEquipmentOk& details) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        // The texts are moved out of the reply and kept for later taps; until they arrive, tapping
        // a slot or the pet opens nothing.
        details_ = std::make_unique<FriendLookEquipmentOk>(std::move(details));
    });
}

void FriendInfoLayerNew::initial() {
    removeAllChildren();
    // The members hold references of their own, so they must be dropped along with the children. A
    // stale weibo_, for one, would keep loadPlayerImage from making the button again, and a stale
    // avatar_ would be dressed out of sight.
    slotBacks_ = {};
    shortcuts_ = {};
    addFriend_ = weibo_ = close_ = nullptr;
    petMenu_ = rebirthGlow_ = nullptr;
    avatar_ = nullptr;
    guideLock_ = guideGlow_ = guideBubble_ = nullptr;
    // The button callbacks carry this lifeline and test it before touching the screen, since a
    // callback may still be around when the screen is gone.
    const pq::WeakLifeline weak = lifeline();

    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(kCx, kCy), kBackground, 0, -1);
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(kCx, kCy + 270), kTitle, 0, 2);
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(kCx - 248, kCy - 35), kRolePanel, 0, 0);
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(kCx + 62, kCy + 178), kOkayPanel, 0, 0);
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(kCx + 315, kCy + 178), kPersonalPanel, 0, 0);
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(kCx + 212, kCy - 95), kStatPanel, 0, 0);

    if (!ownPlayer()) {
        addFriend_ = WuiHelper::addSingleButton(
            this, kAddFriend, kAddFriendSel, kAddFriendNot,
            [this, weak](MenuItem*) {
                if (pq::alive(weak)) onAddFriend();
            },
            Vec2(kCx + 200, kCy - 250), 2);
        // Whether the player is already a friend is not known yet, so the button stays hidden and
        // disabled until loadPlayerInfo has the profile reply.
        if (addFriend_) {
            addFriend_->setEnabled(false);
            addFriend_->setVisible(false);
        }
    } else {
        // The own shortcuts are built for their states and stay hidden.
        for (int i = 0; i < 3; ++i) {
            shortcuts_[static_cast<size_t>(i)] = WuiHelper::addSingleButton(
                this, kShortcuts[i], kShortcuts[i], kShortcuts[i],
                [this, weak, i](MenuItem*) {
                    if (pq::alive(weak)) onShortcut(i);
                },
                Vec2(kCx + kShortcutX[i], kCy - 250), 2);
        }
        // This can switch a button off but not back on, so the conditions below add up in whatever
        // order they run. With level 3 outside a battle, the strengthen button goes off at the
        // level test and the later calls with true leave it off.
        auto enable = [&](int i, bool on) {
            if (MenuItemSprite* button = shortcuts_[static_cast<size_t>(i)].get())
                button->setEnabled(button->isEnabled() && on);
        };
        // Strengthening needs level 5 or more, and it is the player's own level that counts.
        enable(kShortcutStrengthen, ownLevel() > 4);
        for (int i = 0; i < 3; ++i)
            enable(i, !inBattle_);
        // The bag is left out here: disallowed shortcuts disable strengthening and the shop, while
        // a battle disables all three.
        enable(kShortcutStrengthen, shortcutsAllowed_);
        enable(kShortcutShop, shortcutsAllowed_);
        for (auto& button : shortcuts_)
            if (button) button->setVisible(false);
    }

    close_ = pq::stemItem(pq::kCloseStem, false, [this, weak](MenuItem*) {
        if (pq::alive(weak)) onClose();
    });
    if (close_) {
        if (pq::ui::language() == "ja") pq::enlargeButton(close_.get(), 0.5f, 0.5f);
        Ptr<CloseMenu> menu = CloseMenu::create(close_);
        menu->setPosition(Vec2(kCx + 422, kCy + 278));
        addChild(menu, 2);
    }

    // Stands one layer behind the avatar and is kept so that loadEquiment can show it once the
    // rebirth rank is known to be above 0.
    if (Ptr<Sprite> glow = RebirthSparkles::makeGlow()) {
        glow->setPosition(Vec2(kCx - 355, kCy - 150));
        addChild(glow, 1);
        rebirthGlow_ = glow;
    }
    // The avatar starts undressed; its clothes and ranks come with the worn-equipment reply.
    avatar_ = PlayerAnime::node();
    avatar_->setScale(0.9f);
    avatar_->setPosition(Vec2(kCx - 340, kCy - 150));
    addChild(avatar_, 2);

    // The bag button exists only on the player's own profile, so this step adds nothing on another
    // player's. The two steps have different numbers, so at most one guide is put up.
    if (WKVT_GLOBAL.teachRunning && WKVT_GLOBAL.teachStep == kGuideBag && shortcuts_[kShortcutBag])
        addGuide(shortcuts_[kShortcutBag].get(), Size(140, 80), Size(120, 80), Vec2(64, 35),
                 Vec2(-170, 320), "E_TEACH_DIALOG_39", false);
    if (WKVT_GLOBAL.teachRunning && WKVT_GLOBAL.teachStep == kGuideClose && close_)
        addGuide(close_.get(), Size(70, 70), Size(70, 70), Vec2(35, 35), Vec2(-130, 0),
                 "E_TEACH_DIALOG_51", true);
    if (WKVT_GLOBAL.friendOrigin == pq::friends::kGuideViewPlayer)
        if (OptionalTeach* teach = hints()) {
            teach->removeCurrentDialog(kHintSlot);
            teach->setNextOptionalTeach(this, kHintHere, kHintSlot);
        }
}

void FriendInfoLayerNew::addGuide(Node* button, Size open, Size flash, Vec2 glowAt, Vec2 bubbleAt,
                                  const char* textKey, bool mirror) {
    // All three parts become children of the button, so their positions count from the button's
    // corner and they go when it goes. The lock lies above the bubble and the glow behind the
    // button's picture. They are also kept as members so that removeGuide can take them off while
    // the button stays.
    Ptr<WuiLayerLockTouch> lock = WuiLayerLockTouch::node();
    lock->setRect(Rect(Vec2(0, 0), open));
    button->addChild(lock, 3);
    guideLock_ = lock;
    Ptr<WuiButtonBackgroundAni> glow = WuiButtonBackgroundAni::node();
    glow->backGroundFlash(flash);
    glow->setPosition(glowAt);
    button->addChild(glow, -1);
    guideGlow_ = glow;
    Ptr<WDialog> bubble = WDialog::node();
    bubble->pushString(lookupClientText(textKey));
    bubble->setDialogPosition(bubbleAt);
    bubble->autoAdaptDialog(mirror, false);
    button->addChild(bubble, 1);
    guideBubble_ = bubble;
}

void FriendInfoLayerNew::removeGuide() {
    // Parts that are not up are skipped, so this may be called when no guide was shown.
    for (Ptr<Node>* guide : {&guideLock_, &guideGlow_, &guideBubble_})
        if (*guide) {
            (*guide)->removeFromParent();
            *guide = nullptr;
        }
}

bool FriendInfoLayerNew::OnReceiveCallback(AbstractData* message) {
    // Replies that are no errors go to the base class. An error ends the loading display first,
    // whichever request it answers, because no success handler will do it.
    if (!message->isError()) return Layer_Frame::OnReceiveCallback(message);
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    // onAddFriend disabled the button when it sent the request; a refusal gives the player another
    // try.
    if (message->main == FriendAddFriend::kMain && message->sub == FriendAddFriend::kSub &&
        addFriend_)
        addFriend_->setEnabled(true);
    // A failed request has no answer to wait for. Left set, the flag would make this screen take a
    // worn-equipment reply meant for someone else.
    if (message->main == PlayerGetBodyEquipment::kMain &&
        message->sub == PlayerGetBodyEquipment::kSub)
        bodyPending_ = false;
    return false;
}

void FriendInfoLayerNew::onInfo(const FriendCheckFriendInfoOk& info) {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    loadPlayerInfo(info);
    loadPlayerImage(info);
    *info_ = info;
    // loadEquiment reads these four and the rebirth rank set by loadPlayerImage, which is why the
    // worn equipment is asked for only after they are stored.
    proficiency_ = info.weaponProficiency;
    vipLevel_ = info.vipLevel;
    qualifyingTier_ = info.qualifyingTier;
    doubleExp_ = info.doubleExpCard;
    auto body = std::make_unique<PlayerGetBodyEquipment>();
    body->playerId = playerId_;
    // Raised before sending, so the answer finds it set however soon it comes.
    bodyPending_ = true;
    Send(std::move(body), true, true);
}

void FriendInfoLayerNew::loadPlayerInfo(const FriendCheckFriendInfoOk& info) {
    const std::string& language = pq::ui::language();
    Ptr<Label> name =
        Label::create(WUtil::getLimitedString(info.playerName, 10), "Helvetica", kFont);
    name->setAnchorPoint(Vec2(0, 0));
    name->setPosition(Vec2(kCx - 335, kCy + 193));
    addChild(name, 2);
    // The sign hangs on the name's place: the name stands at (145, 513), so the sign goes to (90,
    // 503).
    WuiHelper::addLevelSign(this, Vec2(name->position().x - 55, name->position().y - 10),
                            info.level, 1.0f, info.rebirthRank);
    Ptr<Label> id = Label::create(std::to_string(info.playerId), "Helvetica", kFont);
    id->setAnchorPoint(Vec2(0, 0));
    id->setPosition(Vec2(kCx - 285, kCy + 160));
    addChild(id, 2);

    keyValue(this, "E_FRIENDINFO_COMMUNITYNAME",
             WUtil::getLimitedString(info.communityName, rules::communityNameWidth(language)),
             Vec2(kCx + 185, kCy + 206));
    keyValue(this, "E_FRIENDINFO_NEW_JOB2", info.job, Vec2(kCx + 185, kCy + 178));
    keyValue(this, "E_FRIENDINFO_NEW_DESIGNATION",
             panel::titleForDisplay(info.title, lookupClientText("E_FRIENDINFO_NEW_NOTITLE")),
             Vec2(kCx + 185, kCy + 151));

    Ptr<Label> power = Label::create(::Format("%s:", lookupClientText("E_FRIENDINFO_NEW_COMBAT")),
                                     "Helvetica", kFont);
    power->setColor(kKeyColour);
    power->setAnchorPoint(Vec2(0, 0));
    // Portuguese starts 8 further left and is shrunk to 0.9, English is shrunk to 0.95 at the
    // common place, and other languages keep full size.
    power->setPosition(Vec2(language == "pt" ? kCx - 22 : kCx - 14, kCy + 190));
    if (language == "pt") power->setScale(0.9f);
    if (language == "en") power->setScale(0.95f);
    addChild(power, 2);
    // The digits are cut from a picture of cells 26 wide and 40 high beginning at 0, so the text
    // may hold only characters that picture has. The x offset is worked out from the number
    // itself.
    if (Ptr<LabelAtlas> digits = LabelAtlas::create(rules::combatPowerText(info.combatPower),
                                                    kPowerDigits, 26, 40, U'0')) {
        digits->setAnchorPoint(Vec2(0, 0.5f));
        digits->setPosition(
            Vec2(kCx + static_cast<float>(rules::combatPowerX(info.combatPower)), kCy + 153));
        addChild(digits, 2);
    }

    // The order is that of the statistic numbers in the rules: entry s is shown under statKey(s)
    // at statPosition(s). Entry 0 is hp and entry 11 the win rate, so moving a value here would
    // put it under another name.
    const int32_t values[rules::kStatCount] = {
        info.hp,         info.defence, info.crit, info.physical,  info.attackArea, info.attack,
        info.critResist, info.disrupt, info.luck, info.gameCount, info.winCount,   info.winRate};
    for (int s = 0; s < rules::kStatCount; ++s) {
        const std::string value =
            rules::statIsRate(s) ? panel::percentText(values[s]) : std::to_string(values[s]);
        keyValue(this, rules::statKey(s), value, at(rules::statPosition(s, language)));
    }

    // The button is missing on the own profile. For an existing friend it is shown but disabled.
    if (addFriend_) {
        addFriend_->setVisible(true);
        addFriend_->setEnabled(!info.isFriend);
    }
}

void FriendInfoLayerNew::loadPlayerImage(const FriendCheckFriendInfoOk& info) {
    // Stored before the early return below, because loadEquiment needs the rank for players
    // without a Weibo account too.
    rebirth_ = info.rebirthRank;
    Ptr<PlayerExp> exp = PlayerExp::node(1);
    exp->setExp(info.exp, info.nextLevelExp);
    exp->setPosition(Vec2(kCx - 340, kCy + 129));
    addChild(exp, 2);
    // The account is the first column and "0" means none; a missing column gives the same "0", so
    // both cases end here with only the experience bar added.
    const std::string account = pq::columnAt(info.weiboInfo, 0, std::string("0"));
    if (info.weiboInfo.empty() || account == "0") return;
    const pq::WeakLifeline weak = lifeline();
    // A button that is already there is kept, so a repeated reply changes the account and the
    // picture without stacking a second button.
    if (!weibo_)
        weibo_ = WuiHelper::addSingleButton(
            this, kWeibo, kWeiboSel, {},
            [this, weak](MenuItem*) {
                if (pq::alive(weak)) onWeibo();
            },
            Vec2(kCx - 383, kCy + 75), 2);
    weiboUserId_ = account;
    const std::string link = pq::columnAt(info.weiboIcon, 0, std::string("0"));
    // With no link, given as "0" or empty, the button keeps its stock picture.
    if (link != "0" && !link.empty()) GetWeiboIconCallBack(link);
}

void FriendInfoLayerNew::GetWeiboIconCallBack(const std::string& link) {
    download_.start(link);
}

void FriendInfoLayerNew::showDownloadedPicture() {
    // The download can finish when there is no button, after a rebuild for example; the picture is
    // then not put on.
    if (weibo_) download_.dressButton(*weibo_);
}

void FriendInfoLayerNew::loadEquiment(const PlayerGetBodyEquipmentOk& reply) {
    const pq::WeakLifeline weak = lifeline();
    // The pet button is replaced on every reply, while the slots are built only on the first one
    // after entering.
    if (petMenu_) {
        petMenu_->removeFromParent();
        petMenu_ = nullptr;
    }
    if (Ptr<MenuItemSprite> item = panel::makePetItem(reply.petId, [this, weak] {
            if (pq::alive(weak)) _openPetTip();
        })) {
        Ptr<Menu> menu = Menu::create({item});
        menu->setContentSize(item->contentSize());
        // _openPetTip reads this position back as the corner its tip starts from.
        menu->setPosition(Vec2(kCx - 300, kCy - 80));
        addChild(menu, 2, kPetMenuTag);
        petMenu_ = menu;
    }

    const std::vector<std::string> texts = panel::wornAnimeTexts(reply);
    if (avatar_) {
        // With nothing worn the sex column is not read, and the avatar keeps the sex it had.
        if (!texts.empty()) avatar_->sex = pq::columnAt(reply.sexes, 0);
        PlayerAnimeProperty property;
        // The weapon is hidden on the avatar, yet its strengthen level is still handed over with
        // the other properties.
        property.showWeapon = false;
        property.strengthenLevel = reply.getWeaponLevel();
        property.proficiency = proficiency_;
        property.vipLevel = vipLevel_;
        property.qualifyingTier = qualifyingTier_;
        property.doubleExpCard = doubleExp_;
        avatar_->setAinmeShow(texts, property);
    }

    if (slots_.empty()) {
        // The records must be in place before the loop, since addSlot skips a slot that has none.
        initItemInfo(reply);
        for (int s = 0; s < rules::kSlotCount; ++s)
            addSlot(s);
    }
    if (rebirth_ > 0) {
        if (rebirthGlow_) rebirthGlow_->setVisible(true);
        // The rank is used directly as the count, so rank 3 asks for three; update() then steps
        // them.
        sparkles_.setCount(rebirth_);
    }
}

void FriendInfoLayerNew::initItemInfo(const PlayerGetBodyEquipmentOk& reply) {
    const auto records = panel::slotRecords(reply, panel::partMap(panel::wornAnimeTexts(reply)));
    slots_.assign(records.begin(), records.end());
}

void FriendInfoLayerNew::addSlot(int slot) {
    const std::optional<rules::SlotPoint> offset = rules::getItemXYInfo(slot);
    // A slot without a place on the screen or without a record is left out altogether.
    if (!offset || static_cast<size_t>(slot) >= slots_.size()) return;
    const Vec2 p = at(*offset);
    // The background is kept for toViewEquipInfo, which measures it. If the picture cannot be had,
    // the slot still gets its item and marks.
    if (Ptr<Node> back = pq::plistSprite(kSlotBack)) {
        back->setScale(kSlotScale);
        back->setPosition(p);
        addChild(back, 1);
        slotBacks_[static_cast<size_t>(slot)] = back;
    }
    // The marks stand on the screen itself around the slot's place.
    panel::WornSlotLook look;
    look.pictureScale = 0.5f;
    look.discScale = 0.85f;
    look.discOffset = Vec2(2, -2);
    look.ringScale = 0.53f;
    look.digitsScale = 0.5f;
    look.digitsAt = Vec2(7, 15);
    look.digitsAtLong = Vec2(-2, 15);
    look.stoneStart = Vec2(-25, 23);
    look.stoneStep = 17;
    const pq::WeakLifeline weak = lifeline();
    panel::addWornSlot(this, p, slot, slots_[static_cast<size_t>(slot)], look, [this, weak, slot] {
        if (pq::alive(weak)) toViewEquipInfo(slot);
    });
}

// ---- What a touch does -----------------------------------------------------------------------

void FriendInfoLayerNew::removeTip() {
    // Item tips and the pet tip share this tag, and each opening removes the old one first, so at
    // most one is up.
    removeChildByTag(kTipTag);
}

bool FriendInfoLayerNew::touchBegan(Touch* touch) {
    // A touch that reaches the screen closes the open tip before it is passed on, so a tap on
    // another slot closes one tip and then opens the next.
    removeTip();
    return Layer_Frame::touchBegan(touch);
}

void FriendInfoLayerNew::openTip(Ptr<Node> tip, Vec2 p) {
    // The position is that of the tip's lower left corner, so a tall tip grows upwards. One 600
    // high is lowered by 80, which puts its top where that of a tip 520 high would be.
    if (!tip) return;
    tip->setAnchorPoint(Vec2(0, 0));
    tip->setPosition(p);
    addChild(tip, 4, kTipTag);
    // The tip sizes itself on entering the stage; a tall one is moved down.
    if (auto* item = dynamic_cast<FriendInfoTip*>(tip.get()))
        if (item->backgroundHeight() > kTipTallest)
            tip->setPosition(Vec2(p.x, p.y - (item->backgroundHeight() - kTipTallest)));
}

void FriendInfoLayerNew::toViewEquipInfo(int slot) {
    removeTip();
    if (!details_) return;
    const std::vector<std::string>* texts = slotTexts(*details_, slot);
    const std::optional<rules::SlotPoint> offset = rules::getItemXYInfo(slot);
    if (!texts || !offset) return;
    Ptr<FriendInfoTip> tip = FriendInfoTip::node();
    tip->initFriendInfoTip(*texts, slot == rules::kWeaponSlot);
    const Node* back = slotBacks_[static_cast<size_t>(slot)].get();
    // The content size ignores scaling, hence the factor in the line that uses it. With a height
    // of 128, also the fallback when there is no background, the tip starts at p.y + 15 - 71.68,
    // about 57 below the slot's centre.
    const float backHeight = back ? back->contentSize().height : 128;
    const Vec2 p = at(*offset);
    openTip(tip, Vec2(p.x + 15, p.y + 15 - kSlotScale * backHeight));
}

void FriendInfoLayerNew::_openPetTip() {
    removeTip();
    if (!details_ || !petMenu_) return;
    Ptr<PetInfoTip> tip = PetInfoTip::node();
    tip->initPetInfoTip(details_->petTips);
    tip->setAnchorPoint(Vec2(0, 0));
    addChild(tip, 4, kTipTag);
    // Built on entering: now its height keeps it inside the window.
    Vec2 p = petMenu_->position();
    // The pet stands at y 240. A tip 450 high would end at 690, above the 640 edge, so it moves to
    // 640 - 450 - 20 = 170. One 630 high would land at -10 and is held at 0.
    const float height = tip->panelHeight();
    if (p.y + height > kH) p.y = kH - height - 20;
    p.y = std::max(p.y, 0.0f);
    tip->setPosition(p);
}

void FriendInfoLayerNew::onWeibo() {
    SinaWeiboDelegate bridge;
    // The id is stored together with the making of the button in loadPlayerImage, so a tap finds
    // it set.
    bridge.viewWeiboInfo(weiboUserId_.c_str());
}

void FriendInfoLayerNew::onAddFriend() {
    removeTip();
    if (WKVT_GLOBAL.friendOrigin == pq::friends::kGuideViewPlayer) {
        if (OptionalTeach* teach = hints()) teach->removeCurrentDialog(kHintSlot);
        removeChildByTag(kHintBubbleTag);
        if (TaskTiroTaskOk* tasks = WKVT_GLOBAL.account.noviceTasks.get()) {
            // The two lists are read side by side, so the shorter one limits the loop if their
            // lengths differ.
            const size_t rows = std::min(tasks->taskIds.size(), tasks->interfaceIds.size());
            for (size_t row = 0; row < rows; ++row) {
                if (tasks->interfaceIds[row] != kFriendsInterface) continue;
                if (NetSocketConnection* connection = WKVT_GLOBAL.getConnection()) {
                    auto finish = std::make_unique<TaskTiroFinish>();
                    finish->taskId = tasks->taskIds[row];
                    connection->send(std::move(finish), false);
                }
                // The mark differs from the interface number looked for, so a finished row is not
                // found and reported again.
                tasks->interfaceIds[row] = kFriendsRowDone;
            }
        }
        // Ends the friends guide at the first tap, whatever the server answers; this block and the
        // hint in onClose are then skipped.
        WKVT_GLOBAL.friendOrigin = pq::friends::kGuideOver;
    }
    WMusic::shareMusic().PlaySound(kButtonSound);
    // Disabled at once so that a second tap cannot send the request again while the first is
    // unanswered.
    if (addFriend_) addFriend_->setEnabled(false);
    auto add = std::make_unique<FriendAddFriend>();
    add->playerId = playerId_;
    Send(std::move(add), true, false);
}

void FriendInfoLayerNew::onShortcut(int which) {
    removeTip();
    WMusic::shareMusic().PlaySound(kButtonSound);
    switch (which) {
    case kShortcutStrengthen: pq::navigation().strengthen.open(0); return;
    case kShortcutBag:
        if (WKVT_GLOBAL.teachRunning && WKVT_GLOBAL.teachStep == kGuideBag) {
            // The guide leaves the button and its step moves from 16 to 17 before the bag opens,
            // so a rebuilt screen does not show it again.
            removeGuide();
            WKVT_GLOBAL.teachStep = kGuideBagDone;
        }
        // The bag opens over the running scene, told this screen, which its close replaces.
        if (Scene* scene = Director::instance().runningScene())
            if (Ptr<Node> bag = pq::navigation().itemBag(this, kBagEntrance))
                scene->addChild(bag, 4, pq::PopupTag::SelfInfo);
        return;
    case kShortcutShop: pq::navigation().shop.open(pq::SceneTag::Shop); return;
    default: return;
    }
}

void FriendInfoLayerNew::onClose() {
    pq::logInfo("friends", "closing the view-player screen; the picture download is cancelled");
    download_.cancel();
    if (WKVT_GLOBAL.teachRunning && WKVT_GLOBAL.teachStep == kGuideClose) {
        removeGuide();
        WKVT_GLOBAL.teachStep = kGuideCloseDone;
    }
    // The next hint goes to the parent because this screen is about to leave. Without a parent the
    // old hint is removed and none follows.
    if (WKVT_GLOBAL.friendOrigin == pq::friends::kGuideViewPlayer)
        if (OptionalTeach* teach = hints()) {
            teach->removeCurrentDialog(kHintSlot);
            if (parent()) teach->setNextOptionalTeach(parent(), kHintBack, kHintSlot);
        }
    WMusic::shareMusic().PlaySound(kButtonSound);
    removeTip();
    // The friends screen below gets back the add-friend replies it gave this screen.
    if (Scene* scene = Director::instance().runningScene())
        if (auto* friends = dynamic_cast<Layer_Frame*>(scene->childByTag(kFriendsTag))) {
            friends->takeBack<FriendAddFriend>();
            friends->takeBack<FriendAddFriendOk>();
        }
    // The entrance code and the running scene together decide the way out. This comes last because
    // removing the screen may drop its last reference, after which no member may be touched.
    switch (rules::closeAction(entrance_, runningTag())) {
    case rules::CloseAction::ToIsland: pq::navigation().island.open(pq::SceneTag::Island); return;
    case rules::CloseAction::Remove: removeFromParent(); return;
    }
}

void FriendInfoLayerNew::update(float dt) {
    // The arrival is polled here, so the button is changed from the frame update and not from the
    // download thread.
    if (download_.takeArrived()) showDownloadedPicture();
    sparkles_.step(dt, this, Vec2(kCx - 317, kCy - 115));
}

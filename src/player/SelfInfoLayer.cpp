/*
 * Shows one player's panel: a scrolling column with name, level, avatar, worn items and
 * properties, with the bag and money beside it. onEnter builds the empty frame and asks for the
 * player's info; the first info reply fills the column and then asks for the worn equipment, whose
 * reply dresses the avatar and builds the pet button and slots. Values from the info reply are
 * stored in between because the equipment step reads them. Later info replies update only the name
 * and properties in place. Slot and pet tips share one tag, so the old tip is removed before a new
 * one opens.
 */
#include "player/SelfInfoLayer.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/FileData.h"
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
#include "engine/Touch.h"
#include "net/NetSocketConnection.h"
#include "player/PlayerPropertyLayer.h"
#include "protocol/Columns.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/room/RoomMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/CloseMenu.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/UnchangedRoomUpdate.h"
#include "ui/WDialog.h"
#include "ui/WuiButtonBackgroundAni.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollLayer.h"
#include "widgets/FriendGuide.h"
#include "widgets/OptionalTeach.h"
#include "widgets/PetInfoTip.h"
#include "widgets/PlayerAnime.h"
#include "widgets/PlayerInfo.h"
#include "widgets/PlayerMoney.h"
#include "widgets/WornSlot.h"
#include "widgets/WuiTeachLayerLockTouch.h"

#include <fstream>

using namespace eng;
namespace rules = pq::player;

namespace {
constexpr float kW = 960, kH = 640;
constexpr const char* kBackground = "gameResources/ui/bossmap/select_hurdle_bg.png";
constexpr const char* kTitle = "gameResources/ui/friend/player_bag_title.png";
constexpr const char* kBackdrop = "gameResources/ui/property/property_role_att.png";
constexpr const char* kIdCaption = "gameResources/ui/property/property_id.png";
constexpr const char* kExpCaption = "gameResources/ui/property/property_exp.png";
constexpr const char* kAvatarFrame = "gameResources/ui/property/property_role_po2.png";
constexpr const char* kSlotBack = "gameResources/ui/shop/Item_icon_bg.png";
constexpr const char* kWeibo = "gameResources/ui/sinaweibo/weibo.png";
constexpr const char* kWeiboSel = "gameResources/ui/sinaweibo/weibo_sel.png";
constexpr const char* kTipBack = "gameResources/ui/property/property_tip_bg.png";
// Much taller than the visible area; loadPlayerInfo fills it from the top down, starting at y
// 1072.
constexpr Size kColumn{417, 1102};
// Scales the slot background and everything hung on it, so buildSlots divides by it for marks that
// need a size of their own.
constexpr float kSlotScale = 0.56f;
constexpr float kStoneStep = 30.357f;
/// The gems in an item's holes, as large on screen as this.
constexpr float kStoneScale = 0.3f;
constexpr int kMusic = 2, kCloseSound = 3;
constexpr int kGuideStage = 17, kGuideDone = 20;
/// The friends guide's hint bubble on the panel and the step it moves on to at closing.
constexpr int kFriendHintSlot = 1, kFriendHintAfterPanel = 5;

Ptr<Label> whiteLabel(const std::string& text) {
    return Label::create(text, "Helvetica", 24);
}

/// The tip of a slot or the pet: its texts on a small board.
Ptr<Node> makeTip(const std::vector<std::string>& texts, bool weapon) {
    // Null when the board picture cannot be made; openTip then shows nothing.
    Ptr<Node> board = pq::plistSprite(kTipBack);
    if (!board) return nullptr;
    const Size size = board->contentSize();
    float y = size.height - 20;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i == 1) continue; // the picture name
        Ptr<Label> line = Label::create(texts[i], "Helvetica", i == 0 ? 24 : 20);
        line->setAnchorPoint(Vec2(0, 1));
        line->setPosition(Vec2(16, y));
        line->setColor(i == 0 ? (weapon ? Color3B{255, 200, 0} : Color3B{255, 255, 255})
                              : Color3B{230, 230, 230});
        board->addChild(line);
        y -= line->contentSize().height + 4;
        // The board does not grow with its texts, so lines that would start less than 10 above its
        // lower edge are left out.
        if (y < 10) break;
    }
    return board;
}

// Picks one of the reply's eight text lists without copying it, so the result lives only as long
// as `info`. A slot outside the range is clamped to the nearest list instead of reading past the
// table.
const std::vector<std::string>& slotTexts(const PlayerLookPlayerInfoOk& info, int slot) {
    const std::vector<std::string>* lists[rules::kSlotCount] = {
        &info.slotTips0, &info.slotTips1, &info.slotTips2, &info.slotTips3,
        &info.slotTips4, &info.slotTips5, &info.slotTips6, &info.slotTips7};
    return *lists[std::clamp(slot, 0, rules::kSlotCount - 1)];
}
} // namespace

Ptr<SelfInfoLayer> SelfInfoLayer::node() {
    auto panel = Ptr<SelfInfoLayer>::adopt(new SelfInfoLayer());
    if (!panel->init()) return nullptr;
    return panel;
}

// The panel is anchored at its middle and placed at the window's middle, so its children can use
// fixed 960 x 640 coordinates whatever the window size.
bool SelfInfoLayer::init() {
    setContentSize(Size(kW, kH));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPositionAtAnchor(true);
    const pq::Size window = WUtil::GetWindowSize();
    setPosition(Vec2(window.width / 2, window.height / 2));
    return true;
}

// The download is cancelled here as well as in onExitClick, because the panel can also go without
// its close button, for example together with its scene.
SelfInfoLayer::~SelfInfoLayer() {
    info_.reset();
    pq::sendUnchangedRoomUpdate();
    // The download thread must not call into a panel that is gone.
    download_.cancel();
}

void SelfInfoLayer::InitProtocol() {
    onErrorsOf<PlayerLookPlayerInfo>();
    on<PlayerLookPlayerInfoOk>([this](PlayerLookPlayerInfoOk& info) { onInfo(info); });
    on<PlayerGetBodyEquipmentOk>([this](PlayerGetBodyEquipmentOk& worn) {
        loadEquiment(worn);
        Account& account = WKVT_GLOBAL.account;
        account.equipmentList.reset();
        // The account keeps a copy of the worn equipment only while the panel has a bag; otherwise
        // it stays empty after each reply. The copy is in place before the bag list is told to
        // check what is worn.
        if (bag_) {
            account.equipmentList = std::make_unique<PlayerGetBodyEquipmentOk>(worn);
            if (auto* list = dynamic_cast<PanelBagList*>(bag_.get()))
                list->checkIsEquipMentTakeOn();
        }
    });
}

void SelfInfoLayer::onEnter() {
    // Set again at every entry, because initial() throws away all children and the next info reply
    // must then build the column anew instead of updating it.
    firstLoad_ = true;
    Scene* scene = Director::instance().runningScene();
    // The music changes only when the running scene is the panel's own; opened over another scene,
    // the panel leaves that scene's music alone.
    if (scene && scene->tag() == kTag) WMusic::shareMusic().PlayBackGroundMusic(kMusic);
    slots_.clear();
    initial();
    auto ask = std::make_unique<PlayerLookPlayerInfo>();
    ask->playerId = playerId_;
    Send(std::move(ask), true, false);
    setIsTouchEnabled(true, true);
    InitProtocol();
    Layer_Frame::onEnter();
    scheduleUpdate();
    // Paired with rollbackFPS in onExit; keep the two calls matched.
    WUtil::resetFPS();
}

void SelfInfoLayer::onExit() {
    Layer_Frame::onExit();
    WUtil::rollbackFPS();
}

void SelfInfoLayer::initial() {
    removeAllChildren();
    // The handles own their nodes, so removing the children does not clear them. Left set, they
    // would pass the null checks in onInfo and loadEquiment, and replies would be drawn on nodes
    // no longer on the panel.
    slotNodes_ = {};
    avatar_ = nullptr;
    name_ = nullptr;
    property_ = nullptr;
    weiboButton_ = nullptr;
    guideLock_ = guideGlow_ = guideBubble_ = nullptr;
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(kW / 2, kH / 2), kBackground, 0, 0);
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(kW / 2, kH / 2 + 270), kTitle, 0, 1);

    // Button and touch callbacks capture `this` and may be called after the panel is gone, so they
    // test the lifeline before touching any member.
    pq::WeakLifeline weak = lifeline();
    closeButton_ = pq::stemItem(pq::kCloseStem, false, [this, weak](MenuItem*) {
        if (pq::alive(weak)) onExitClick();
    });
    if (closeButton_) {
        if (pq::ui::language() == "ja") pq::enlargeButton(closeButton_, 0.5f, 0.5f);
        Ptr<CloseMenu> menu = CloseMenu::create(closeButton_);
        menu->setPosition(Vec2(kW / 2 + 422, kH / 2 + 278));
        addChild(menu, 2);
        closeMenu_ = menu;
    }

    backdrop_ = WuiHelper::addSprite(this, Vec2(0, 0), Vec2(10, 10), kBackdrop, 0, 1);
    const Size back = backdrop_ ? backdrop_->contentSize() : Size(437, 560);

    initScrollPanel(back);
    initMoney(back);
    initItemsPanel(back);
}

void SelfInfoLayer::initScrollPanel(const Size& back) {
    pq::WeakLifeline weak = lifeline();
    column_ = Layer::create();
    column_->setContentSize(kColumn);
    column_->setAnchorPoint(Vec2(0, 1));
    scroll_ = WuiScrollLayer::node();
    scroll_->setContentSize(Size(back.width + 20, back.height));
    scroll_->setPosition(Vec2(10, 10));
    // The clip area is 20 lower in height than the scroll area and starts at y 22: a 560 high
    // backdrop shows the column between 22 and 562.
    scroll_->setClipPosition(Vec2(10, 22));
    scroll_->setClipContentSize(Size(back.width + 20, back.height - 20));
    scroll_->setIsTouchEnabled(true);
    scroll_->setTouchCallBackFunc([this, weak](Touch* touch) {
        if (pq::alive(weak)) scrollMenuTouchCallback(touch);
    });
    scroll_->addChild(column_);
    addChild(scroll_, 2);
}

void SelfInfoLayer::initMoney(const Size& back) {
    Ptr<PlayerMoney> money = PlayerMoney::node();
    money->resetPosition(93);
    money->openTicksAnime();
    money->setPosition(Vec2(back.width + 70, 30));
    addChild(money, 5);
    money_ = money;
}

void SelfInfoLayer::initItemsPanel(const Size& back) {
    pq::WeakLifeline weak = lifeline();
    bag_ = nullptr;
    // Without its bag list the panel shows no bag.
    if (const auto& makeBag = pq::navigation().selfInfoBag; makeBag.filled()) {
        if (Ptr<Node> bag = makeBag()) {
            bag->setAnchorPoint(Vec2(0, 0));
            bag->setPosition(Vec2(back.width + 20, 62));
            addChild(bag, 1);
            // The bag comes as a plain node. One that is no PanelBagList is still shown, but it
            // never starts the closing guide and is not told about worn items.
            if (auto* list = dynamic_cast<PanelBagList*>(bag.get()))
                list->setNewTeachCallBackFunc([this, weak] {
                    if (pq::alive(weak)) initNewTeachToClose();
                });
            bag_ = bag;
        }
    }
}

void SelfInfoLayer::scrollMenuTouchCallback(Touch*) {
    removePopMenu();
}

bool SelfInfoLayer::OnReceiveCallback(AbstractData* message) {
    WNotifyManager* notices = WNotifyManager::shareNotifyManager();
    // Ended before the error check, so that a refused request does not leave the loading display
    // up.
    notices->EndShowLoading();
    if (message->isError()) return false;
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

// Takes the reply apart: `info` is moved into info_ halfway through, so everything that reads it
// has to come before that, and nothing may read it afterwards.
void SelfInfoLayer::onInfo(PlayerLookPlayerInfoOk& info) {
    if (firstLoad_) {
        loadPlayerInfo(info);
        loadPlayerImage(info);
    } else {
        if (property_) property_->updateData(&info);
        if (name_) name_->setString(WUtil::getLimitedString(info.playerName, 10));
    }
    // loadEquiment needs these four for the avatar, and its reply does not bring them. They are
    // therefore stored before the equipment is asked for.
    proficiency_ = info.weaponProficiency;
    vipLevel_ = info.vipLevel;
    qualifyingTier_ = info.qualifyingTier;
    doubleExp_ = info.doubleExpCard;
    info_ = std::make_unique<PlayerLookPlayerInfoOk>(std::move(info));
    // The property layer was last given a pointer to the caller's message or to the previous
    // info_, and neither can be used from here on. It has to be pointed at the stored copy at
    // once.
    if (property_) property_->setPlayerInfo(info_.get());
    // Only the first reply asks for the equipment; toRefreshPlayerInfo sends both requests itself,
    // so asking again here would double them.
    if (firstLoad_) {
        auto ask = std::make_unique<PlayerGetBodyEquipment>();
        ask->playerId = playerId_;
        Send(std::move(ask), true, false);
    }
    firstLoad_ = false;
}

void SelfInfoLayer::loadPlayerInfo(const PlayerLookPlayerInfoOk& info) {
    if (!column_) return;
    // `y` runs down the column, and each block lowers it by its own height plus a gap. A new block
    // goes between two of these steps and must lower `y` too, or the next one is drawn over it.
    float y = kColumn.height - 30;
    name_ = whiteLabel(WUtil::getLimitedString(info.playerName, 10));
    name_->setAnchorPoint(Vec2(0, 0.5f));
    name_->setPosition(Vec2(120, y));
    column_->addChild(name_);
    WuiHelper::addLevelSign(column_, Vec2(65, y), info.level, 1.0f, info.rebirthRank);
    y -= name_->contentSize().height + 5;

    Ptr<Node> idCaption =
        WuiHelper::addSprite(column_, Vec2(0, 0.5f), Vec2(120, y), kIdCaption, 0, 0);
    // Missing pictures get assumed sizes so that the layout holds: without the caption, the id
    // stands at x 120 + 40 + 5 = 165.
    const float idWidth = idCaption ? idCaption->contentSize().width : 40;
    Ptr<Label> id = whiteLabel(std::to_string(info.playerId));
    id->setAnchorPoint(Vec2(0, 0.5f));
    id->setPosition(Vec2(120 + idWidth + 5, y));
    column_->addChild(id);
    y -= idCaption ? idCaption->contentSize().height : 30;

    Ptr<Node> expCaption =
        WuiHelper::addSprite(column_, Vec2(0, 0.5f), Vec2(35, y), kExpCaption, 0, 0);
    Ptr<PlayerExp> exp = PlayerExp::node(1);
    exp->setExp(info.exp, info.nextLevelExp);
    exp->setPosition(Vec2(120, y));
    column_->addChild(exp);
    y -= (expCaption ? expCaption->contentSize().height : 30) - 10;

    avatarFrame_ = WuiHelper::addSprite(column_, Vec2(0, 1), Vec2(20, y), kAvatarFrame, 0, 1);
    const float frameHeight = avatarFrame_ ? avatarFrame_->contentSize().height : 400;
    avatar_ = PlayerAnime::node();
    avatar_->setScale(0.9f);
    // The frame hangs down from `y`, so this point is 90 below its middle: a 400 high frame puts
    // the avatar at y - 290.
    avatar_->setPosition(Vec2(110, y - frameHeight / 2 - 90));
    column_->addChild(avatar_, 2);
    if (Ptr<Sprite> flash = RebirthSparkles::makeGlow()) {
        flash->setPosition(avatar_->position());
        column_->addChild(flash, 3);
        rebirthFlash_ = flash;
    }

    y -= frameHeight + 20;
    property_ = PlayerPropertyLayer::node();
    property_->setPlayerInfo(&info);
    property_->setAnchorPoint(Vec2(0, 0));
    property_->setPosition(Vec2(0, y));
    column_->addChild(property_, 1);
    // Comes after the blocks are in the column, so that the scroll size is worked out from the
    // filled column.
    if (scroll_) scroll_->autoCalContentSize();
}

// Must follow loadPlayerInfo, whose avatar frame gives the button its height in the column.
void SelfInfoLayer::loadPlayerImage(const PlayerLookPlayerInfoOk& info) {
    // Stored ahead of the early return: loadEquiment needs the rank for the sparkles even when the
    // player has no Weibo account, which an account of "0" stands for.
    rebirth_ = info.rebirthRank;
    const std::string account = pq::columnAt(info.weiboInfo, 0, std::string("0"));
    if (account == "0" || !column_) return;
    pq::WeakLifeline weak = lifeline();
    const float frameY = avatarFrame_ ? avatarFrame_->position().y : kColumn.height - 150;
    weiboButton_ = WuiHelper::addSingleButton(
        column_, kWeibo, kWeiboSel, {},
        [this, weak](MenuItem*) {
            if (pq::alive(weak)) onCheckFriendWeiboInfo();
        },
        Vec2(kW / 2 - 380, frameY - 55), 2);
    weiboUserId_ = account;
    const std::string picture = pq::columnAt(info.weiboIcon, 0, std::string("0"));
    // Nothing is fetched without a button to put the picture on. The result is collected later by
    // update().
    if (weiboButton_ && picture != "0" && !picture.empty()) download_.start(picture);
}

bool SelfInfoLayer::downloading() const {
    return download_.running();
}

void SelfInfoLayer::showDownloadedPicture() {
    if (weiboButton_) download_.dressButton(*weiboButton_);
}

void SelfInfoLayer::onCheckFriendWeiboInfo() {
    SinaWeiboDelegate bridge;
    bridge.viewWeiboInfo(weiboUserId_.c_str());
}

// Runs for every equipment reply, not just the first, so it replaces what an earlier reply drew.
// The steps build on each other: the texts give the part map, the map gives the slot records, and
// buildSlots draws from those records.
void SelfInfoLayer::loadEquiment(const PlayerGetBodyEquipmentOk& reply) {
    if (!column_) return;
    pq::WeakLifeline weak = lifeline();
    // The pet button: the newest reply's pet replaces any earlier one.
    column_->removeChildByTag(kPetMenuTag);
    if (Ptr<MenuItemSprite> item = rules::makePetItem(reply.petId, [this, weak] {
            if (pq::alive(weak)) _openPetTip();
        })) {
        item->setContentSize(Size(100, 100));
        Ptr<Menu> menu = Menu::create({item});
        const float avatarY = avatar_ ? avatar_->position().y : 600;
        menu->setPosition(Vec2(kW / 2 - 330, avatarY + 50));
        column_->addChild(menu, 2, kPetMenuTag);
    }

    const std::vector<std::string> texts = rules::wornAnimeTexts(reply);
    // With no texts the avatar keeps its present look, while the slots below are still rebuilt.
    if (!texts.empty() && avatar_) {
        avatar_->sex = pq::columnAt(reply.sexes, 0);
        PlayerAnimeProperty property;
        property.showWeapon = true;
        property.strengthenLevel = reply.getWeaponLevel();
        property.proficiency = proficiency_;
        property.vipLevel = vipLevel_;
        property.qualifyingTier = qualifyingTier_;
        property.doubleExpCard = doubleExp_;
        avatar_->setAinmeShow(texts, property);
    }
    petId_ = reply.petId;
    parts_ = rules::partMap(texts);
    const auto records = rules::slotRecords(reply, parts_);
    // The old backgrounds leave the column first; buildSlots only adds, so they would otherwise
    // stay beneath the new ones.
    for (Ptr<Node>& slot : slotNodes_)
        if (slot) slot->removeFromParent();
    slotNodes_ = {};
    slots_.assign(records.begin(), records.end());
    buildSlots();
    if (rebirth_ > 0) {
        sparkles_.setCount(rebirth_);
        if (rebirthFlash_) rebirthFlash_->setVisible(true);
    }
}

// Null for a slot out of range or one whose background was not built; openTip takes that as
// nothing to show.
eng::Node* SelfInfoLayer::slotBackground(int slot) const {
    return slot >= 0 && slot < rules::kSlotCount ? slotNodes_[static_cast<size_t>(slot)].get()
                                                 : nullptr;
}

// Needs a record in slots_ for every slot. onEnter empties that list and loadEquiment fills it
// right before calling this.
void SelfInfoLayer::buildSlots() {
    const Vec2 frame = avatarFrame_ ? avatarFrame_->position() : Vec2(20, 700);
    // The frame is anchored at its top edge, so this height is halfway down it: a top at 700 and a
    // height of 400 give 500. The slot offsets count from here.
    const float frameBottom =
        frame.y - (avatarFrame_ ? avatarFrame_->contentSize().height : 400) / 2;
    pq::WeakLifeline weak = lifeline();
    for (int s = 0; s < rules::kSlotCount; ++s) {
        Ptr<Node> back = pq::plistSprite(kSlotBack);
        if (!back) continue;
        const rules::SlotOffset at = rules::slotOffset(s);
        back->setScale(kSlotScale);
        back->setPosition(Vec2(std::trunc(frame.x + static_cast<float>(at.x)),
                               std::trunc(frameBottom + static_cast<float>(at.y))));
        column_->addChild(back, 2);
        slotNodes_[static_cast<size_t>(s)] = back;
        // The marks hang on the background, in its scaled space.
        const Size size = back->contentSize();
        // Undoes the background's scale for the marks on it. 1 / 0.56 is about 1.79, so the disc
        // gets a scale of about 1.52 and ends at 0.85 within the column.
        const float inverse = 1 / kSlotScale;
        rules::WornSlotLook look;
        look.discScale = 0.85f * inverse;
        look.digitsScale = 0.5f * inverse;
        look.digitsAt = look.digitsAtLong = Vec2(0, 15 * inverse);
        look.digitsCentred = true;
        look.placeholderScale = inverse;
        look.stoneStart = Vec2(25 - size.width / 2, 35);
        look.stoneStep = kStoneStep;
        look.stoneScale = kStoneScale * inverse;
        // The callback captures `s` by value, so each slot keeps its own number after the loop has
        // moved on.
        rules::addWornSlot(back, Vec2(size.width / 2, size.height / 2), s,
                           slots_[static_cast<size_t>(s)], look, [this, weak, s] {
                               if (pq::alive(weak)) toViewEquipInfo(s);
                           });
    }
}

void SelfInfoLayer::removePopMenu() {
    removeChildByTag(kTipTag);
}

void SelfInfoLayer::openTip(Ptr<Node> tip, Node* anchor, Vec2 offset) {
    if (!tip || !anchor || !anchor->parent()) return;
    // The anchor's position is in its parent's space, the scrolling column. Going through world
    // space puts the tip beside the slot or button wherever the column is scrolled to.
    const Vec2 world = anchor->parent()->convertToWorldSpace(anchor->position());
    Vec2 at = convertToNodeSpace(world) + offset;
    tip->setAnchorPoint(Vec2(0, 0));
    // A tip may size itself only once it is on the stage: add it first, then keep it on screen.
    addChild(tip, 4, kTipTag);
    const float top = WUtil::GetWindowSize().height;
    const float height = tip->contentSize().height;
    // With a top of 640, a 300 high tip at y 400 would reach 700, so it moves down to 320. A 700
    // high tip would then land at -80, and the next line holds it at 0.
    if (at.y + height > top) at.y = top - 20 - height;
    at.y = std::max(at.y, 0.0f);
    tip->setPosition(at);
}

void SelfInfoLayer::toViewEquipInfo(int slot) {
    removePopMenu();
    // Before the first info reply there are no texts to show, so a tap merely closes the open tip.
    if (!info_ || slot < 0 || slot >= rules::kSlotCount) return;
    Node* back = slotBackground(slot);
    // All slots use the same background picture and scale, so the first one's height serves for
    // every slot.
    Node* first = slotBackground(0);
    // A slot's tip stands a little right of its slot and about level with its top.
    const Vec2 offset(15, 15 - kSlotScale * (first ? first->contentSize().height : 0));
    const std::vector<std::string>& texts = slotTexts(*info_, slot);
    const bool weapon = slot == rules::kWeaponSlot;
    // Without the worn-item tip the panel shows the texts on a plain board.
    const auto& wornItemTip = pq::navigation().wornItemTip;
    Ptr<Node> tip = wornItemTip.filled() ? wornItemTip(texts, weapon) : nullptr;
    // The plain board also steps in when the worn-item tip is available but returns null.
    openTip(tip ? tip : makeTip(texts, weapon), back, offset);
}

// The button is looked up by tag because each equipment reply replaces it. Without a pet button
// the lookup gives null and no tip opens.
void SelfInfoLayer::_openPetTip() {
    removePopMenu();
    if (!info_ || !column_) return;
    Ptr<PetInfoTip> tip = PetInfoTip::node();
    tip->initPetInfoTip(info_->petTips);
    // The pet's tip stands right at its button.
    openTip(tip, column_->childByTag(kPetMenuTag), Vec2(0, 0));
}

bool SelfInfoLayer::touchBegan(Touch* touch) {
    removePopMenu();
    return Layer_Frame::touchBegan(touch);
}

// The downloaded picture is put on the button from here, in the frame update, and not from the
// download thread, because nodes are to be changed only on the thread that draws them.
void SelfInfoLayer::update(float dt) {
    if (download_.takeArrived()) showDownloadedPicture();
    // The stars start at the avatar, a little to its right.
    if (column_ && avatar_) sparkles_.step(dt, column_.get(), avatar_->position() + Vec2(20, 0));
}

void SelfInfoLayer::refreshVipIcon(int vip) {
    if (vip == vipLevel_) return;
    // Stored even when there is no avatar yet, since loadEquiment passes it on when it dresses
    // one.
    vipLevel_ = vip;
    if (avatar_) avatar_->showVipIcon(vip);
}

void SelfInfoLayer::toRefreshPlayerInfo() {
    auto info = std::make_unique<PlayerLookPlayerInfo>();
    info->playerId = playerId_;
    Send(std::move(info), true, false);
    auto worn = std::make_unique<PlayerGetBodyEquipment>();
    worn->playerId = playerId_;
    Send(std::move(worn), true, true);
}

// Does nothing unless the guide is running at its closing step and there is a close button. The
// three nodes are kept in members so that onExitClick can take them off again.
void SelfInfoLayer::initNewTeachToClose() {
    if (!WKVT_GLOBAL.teachRunning || WKVT_GLOBAL.teachStep != kGuideStage || !closeButton_) return;
    // Lock, glow and bubble hang on the close button, the glow beneath its picture.
    MenuItemSprite* close = closeButton_.get();
    const Size size = close->contentSize();
    Ptr<WuiTeachLayerLockTouch> lock = WuiTeachLayerLockTouch::node();
    lock->setRect(Rect(0, 0, 70, 70));
    close->addChild(lock, WuiTeachLayerLockTouch::kUsualZOrder);
    guideLock_ = lock;
    Ptr<WuiButtonBackgroundAni> glow = WuiButtonBackgroundAni::node();
    glow->backGroundFlash(Size(130, 130));
    glow->setPosition(Vec2(size.width / 2, size.height / 2));
    close->addChild(glow, -1);
    guideGlow_ = glow;
    Ptr<WDialog> bubble = WDialog::node();
    bubble->pushString(lookupClientText("E_TEACH_DIALOG_51"));
    bubble->setDialogPosition(Vec2(-220, 0));
    bubble->autoAdaptDialog(false, false);
    close->addChild(bubble, 1);
    guideBubble_ = bubble;
}

// The hints need parent(), so they are handled while the panel is still attached.
void SelfInfoLayer::onExitClick() {
    download_.cancel();
    if (WKVT_GLOBAL.teachRunning && WKVT_GLOBAL.teachStep == kGuideStage) {
        for (Ptr<Node>* guide : {&guideLock_, &guideGlow_, &guideBubble_})
            if (*guide) {
                (*guide)->removeFromParent();
                *guide = nullptr;
            }
        WKVT_GLOBAL.teachStep = kGuideDone;
    }
    // The friends guide goes on over the screen beneath; its stage stays where it is.
    if (WKVT_GLOBAL.friendOrigin == pq::friends::kGuideViewPlayer && parent())
        if (auto* hints = dynamic_cast<OptionalTeach*>(WKVT_GLOBAL.optionalTeach.get())) {
            hints->removeCurrentDialog(kFriendHintSlot);
            hints->setNextOptionalTeach(parent(), kFriendHintAfterPanel, kFriendHintSlot);
        }
    WMusic::shareMusic().PlaySound(kCloseSound);
    removePopMenu();
    // Stays last: leaving the parent may release the final reference to the panel, so no member
    // may be used after it.
    removeFromParent();
}

/*
 * Runs the battle room: its seats, its buttons, the map choice and the wait for a match. The room
 * record in the account state is the one source for what is drawn; a RoomEnterRoomOk replaces it
 * and reBuildRoom redraws from it. InitData builds the screen from the record at hand, and
 * InitProtocol registers the replies. Presses mostly send a request and let the next update change
 * the picture. Starting locks the buttons under a countdown until a pairing, a refusal or an error
 * ends it. The seat, the countdown and the owner's menu are small widgets that report back to the
 * room.
 */
#include "rooms/Scene_Room.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/ClientTexts.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/TalkingDataInterface.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "protocol/Columns.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/map/MapMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/task/TaskMessages.h"
#include "rooms/RoomCalls.h"
#include "rooms/RoomPlayer.h"
#include "rooms/RoomRules.h"
#include "rooms/Room_Map.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/UiHooks.h"
#include "ui/WDialog.h"
#include "ui/WuiHelper.h"
#include "widgets/PlayerInfo.h"

#include <algorithm>

namespace {

constexpr const char* kFont = "Helvetica";
constexpr const char* kRoomUi = "gameResources/ui/room/";
constexpr const char* kCaptainMark = "gameResources/ui/challenge/king_captain.png";
constexpr int kRoomMusic = 2;
constexpr int kRoomChannel = 3;
constexpr int kBattleChannel = 5;
constexpr int kRoomPage = 3;
constexpr int kSelfInfoTag = 109;
/// Back from a battle's rewards the level-up popup comes over everything.
constexpr int kLevelUpZOrder = 200;
/// The seats are light paper: names and levels read in a dark tone.
const eng::Color3B kSeatText{52, 21, 1};
constexpr float kAvatarScale = 0.7f;
constexpr float kLevelBadgeScale = 0.9f;
/// The seat picture's rim, which a name keeps inside of, and one line of the name at its
/// larger size.
constexpr float kSeatRim = 10, kSeatNameHeight = 34;

std::string roomPicture(std::string_view name) {
    return kRoomUi + std::string(name);
}

// Under the frame's global menu, so that the return button stays on top of the bar.
constexpr int kSystemBarZ = 0;
constexpr int kSkillHintTag = 999;
/// The guided steps of the room: the loadout button, then the start button.
constexpr int kLoadoutStep = 9;

/// The ready and start buttons' glow: eight frames the caption picture sits on, reaching past
/// the button's own size.
constexpr const char* kButtonGlow = "gameResources/ui/animation_button/button_6.png";
const eng::Size kButtonGlowFrame{320, 186};
const eng::Vec2 kButtonGlowAt{-43, -50};
constexpr float kButtonGlowDelay = 0.2f;
constexpr const char* kReadyCaption = "button_2_readyAni_Nor.png";
constexpr const char* kStartCaption = "button_2_startgameAni_Nor.png";
constexpr int kStartStep = 12;

/// The guided step at the loadout button; its highlight is also the loadout hint's flash.
TeachStepLook loadoutStepLook() {
    const std::string& language = WKVT_GLOBAL.language;
    TeachStepLook look;
    look.open = eng::Rect(180, 120, 207, 73);
    look.highlight = "gameResources/ui/teach/light_button5.png";
    look.highlightFrame = language == "en"   ? eng::Size(318, 135)
                          : language == "ko" ? eng::Size(325, 165)
                                             : eng::Size(316, 185);
    // The English frame is drawn narrower: 318 at 0.8 comes to about 254. The loadout hint reads
    // the same scale from this look, so a change here affects both.
    look.highlightScaleX = language == "en" ? 0.8f : 1;
    look.highlightAt = eng::Vec2(280, 160);
    look.text = "E_TEACH_DIALOG_28";
    look.bubbleAt = eng::Vec2(50, 380);
    look.bubbleScaleY = 0.7f;
    // Over the seats, which the bubble overlaps.
    look.bubbleZ = 3;
    return look;
}

/// The animated face of the ready or start button: the glow with the caption on it, sized as
/// the caption.
eng::Ptr<eng::Node> animatedFace(const char* caption) {
    eng::Ptr<eng::Node> face = pq::plistSprite(roomPicture(caption));
    if (!face) return nullptr;
    if (eng::Ptr<eng::Node> glow =
            pq::sheetLoop(kButtonGlow, 8, kButtonGlowFrame, kButtonGlowDelay, false)) {
        glow->setAnchorPoint(eng::Vec2(0, 0));
        glow->setPosition(kButtonGlowAt);
        // As a child of the caption the glow does not add to its size, so the button keeps the
        // caption's measures. The depth of -1 draws it behind the words. From its corner at -43,
        // -50 a frame of 320 by 186 reaches to 277, 136.
        face->addChild(glow, -1);
    }
    return face;
}

} // namespace

using namespace pq::rooms::calls;
using pq::rooms::hintLevelLimit;
using pq::rooms::ownLevel;

// ---------------------------------------------------------------------------------------------
// Seats

eng::Ptr<UI_RoomSeat> UI_RoomSeat::itemWithTarget(Callback callback) {
    auto seat = eng::Ptr<UI_RoomSeat>::adopt(new UI_RoomSeat());
    seat->setCallback(std::move(callback));
    seat->build();
    return seat;
}

// Creates the seat's parts once, with title, level and avatar hidden; the setters later only fill
// and show them. The depths keep the order: picture 0, avatar 1, texts and level 2, status mark 3.
// The picture comes first because its size becomes the seat's size, which the name's box depends
// on.
void UI_RoomSeat::build() {
    SetBackGround(roomPicture("team_a.png"));
    const bool english = WKVT_GLOBAL.language == "en";
    // One line inside the seat's rim, as wide as its place allows on both sides: a longer name
    // shrinks, then ends in an ellipsis.
    const eng::Vec2 nameAt(78, 288);
    // (Without the seat's picture the name goes without a box.)
    const float nameHalf =
        std::max(0.0f, std::min(nameAt.x, contentSize().width - nameAt.x) - kSeatRim);
    // A seat 156 wide gives 78 on both sides, less the rim of 10, so half is 68 and the box is 136
    // wide. A seat 200 wide gives the same box, since the smaller side, the left one, decides.
    name_ =
        eng::Label::create("", kFont, english ? 24 : 28, eng::Size(2 * nameHalf, kSeatNameHeight),
                           eng::TextAlign::Center, eng::VerticalAlign::Center);
    name_->setColor(kSeatText);
    name_->setPosition(nameAt);
    addChild(name_, 2);
    title_ = eng::Label::create("", kFont, 20);
    title_->setAnchorPoint(eng::Vec2(0.5f, 0));
    title_->setPosition(eng::Vec2(77, 245));
    title_->setVisible(false);
    addChild(title_, 2);
    // The level badge may be missing, which is why setPlayerLevel tests for it.
    if ((level_ = PlayerLevel::node())) {
        level_->setAnchorPoint(eng::Vec2(0, 0));
        level_->setPosition(eng::Vec2(60, 210));
        level_->setScale(kLevelBadgeScale);
        level_->setVisible(false);
        addChild(level_, 2);
    }
    anime_ = PlayerAnime::node();
    anime_->setPosition(eng::Vec2(-40, -24));
    anime_->setScale(kAvatarScale);
    anime_->setVisible(false);
    addChild(anime_, 1);
}

void UI_RoomSeat::setAnimeSex(int sex) {
    anime_->sex = sex;
}

// The skill type is set before the parts are shown and the skill icon is added last. The sex is
// not a parameter: setSeatData passes it through setAnimeSex before it calls this.
void UI_RoomSeat::setAnime(const std::vector<std::string>& parts,
                           const PlayerAnimeProperty& property, int skillType) {
    anime_->skillType = skillType;
    anime_->setAinmeShow(parts, property);
    anime_->appearSkillIcon();
    anime_->setScale(kAvatarScale);
    anime_->setVisible(true);
}

void UI_RoomSeat::disableAnime() {
    anime_->setVisible(false);
}

bool UI_RoomSeat::animeShown() const {
    return anime_->isVisible();
}

// Replaces the picture and takes over its size as the seat's size. The status mark is placed by
// that size, so this has to come before setSeatStatus. If the new picture cannot be loaded the old
// one is already gone, and the seat keeps its former size.
void UI_RoomSeat::SetBackGround(const std::string& path) {
    if (picture_) picture_->removeFromParent();
    picture_ = pq::plistSprite(path);
    if (!picture_) return;
    picture_->setAnchorPoint(eng::Vec2(0, 0));
    setContentSize(picture_->contentSize());
    addChild(picture_, 0);
}

// Drops the old mark and sets the one for the new status. ready_ is true only for a seat that is
// marked ready; the owner's and the captain's seats count as not ready here. Empty seats carry
// their mark in the middle, the others at the lower edge.
void UI_RoomSeat::setSeatStatus(int status) {
    ready_ = false;
    status_ = status;
    if (mark_) mark_->removeFromParent();
    mark_ = nullptr;
    const eng::Size size = contentSize();
    const char* picture = nullptr;
    eng::Vec2 anchor(0.5f, 0);
    eng::Vec2 at(size.width / 2, 0);
    switch (status) {
    case pq::rooms::SeatEmpty:
        picture = "waitting_red.png";
        anchor = eng::Vec2(0.5f, 0.5f);
        at = eng::Vec2(size.width / 2, size.height / 2);
        break;
    case pq::rooms::SeatReady:
        picture = "ready.png";
        ready_ = true;
        break;
    case pq::rooms::SeatOwner: picture = "owner.png"; break;
    case pq::rooms::SeatCaptain:
        // The team challenge's captain wears the challenge's own word.
        mark_ = pq::plistSprite(kCaptainMark);
        if (!mark_) return;
        mark_->setAnchorPoint(anchor);
        // The Japanese mark stands 7 units higher than the others.
        mark_->setPosition(eng::Vec2(size.width / 2, WKVT_GLOBAL.language == "ja" ? 7 : 0));
        addChild(mark_, 3);
        return;
    default: return; // locked and waiting seats show no mark
    }
    mark_ = pq::plistSprite(roomPicture(picture));
    if (!mark_) return;
    mark_->setAnchorPoint(anchor);
    mark_->setPosition(at);
    addChild(mark_, 3);
}

// The text is cut to a limit of 6 for Japanese and 8 otherwise before the label's box shrinks what
// is still too wide.
void UI_RoomSeat::setPlayerName(const std::string& name) {
    name_->setString(WUtil::getLimitedString(name, WKVT_GLOBAL.language == "ja" ? 6 : 8));
}

// Level 0 stands for no player and hides the badge without changing the value it last showed.
void UI_RoomSeat::setPlayerLevel(int level, int rank) {
    if (!level_) return;
    level_->setVisible(level != 0);
    if (level != 0) level_->setLevel(level, rank);
}

// The element picture hangs on the title's label, so the old one is removed first, or it would
// stay when the next title has none. An empty title hides the label altogether.
void UI_RoomSeat::setPlayerTitle(const std::string& title) {
    if (element_) element_->removeFromParent();
    element_ = nullptr;
    if (title.empty()) {
        title_->setVisible(false);
        return;
    }
    const pq::rooms::Title parsed = pq::rooms::parseTitle(title);
    const std::string text = WUtil::getLimitedString(parsed.text, 8);
    if (!parsed.bracketed) {
        title_->setString("[" + text + "]");
        title_->setColor(eng::Color3B{0, 0, 0});
    } else {
        // The five spaces leave room for the element picture. With the text "Hero" and type 3 this
        // reads "[     Hero]" with property_3.png in the gap, while a title without brackets reads
        // "[Hero]" in black. A type outside 1 to 5 keeps the gap but shows no picture.
        title_->setString("[     " + text + "]");
        title_->setColor(eng::Color3B{168, 26, 221});
        if (parsed.elementType >= 1 && parsed.elementType <= 5) {
            element_ = pq::plistSprite(
                Format("gameResources/ui/property/property_%d.png", parsed.elementType));
            if (element_) {
                element_->setAnchorPoint(eng::Vec2(0, 0));
                element_->setPosition(eng::Vec2(7, 0));
                element_->setScale(0.7f);
                title_->addChild(element_);
            }
        }
    }
    title_->setVisible(true);
}

// Returns the seat to empty, with the waiting mark on it. setSeatData calls this before it fills a
// seat, so that nothing of the previous player remains when the new record has less to show.
void UI_RoomSeat::clean() {
    setPlayerName("");
    setPlayerLevel(0, 0);
    setPlayerTitle("");
    setSeatStatus(pq::rooms::SeatEmpty);
    disableAnime();
}

// ---------------------------------------------------------------------------------------------
// Countdown

eng::Ptr<RoomCountDown> RoomCountDown::node() {
    auto layer = eng::Ptr<RoomCountDown>::adopt(new RoomCountDown());
    layer->setIsTouchEnabled(true, false);
    const pq::Size window = WUtil::GetWindowSize();
    layer->setContentSize(eng::Size(window.width, window.height));
    return layer;
}

// The digits are created on the first call and reused afterwards. If their picture cannot be
// loaded nothing is drawn, but the seconds go on, because RefreshTime counts without them.
void RoomCountDown::show() {
    if (!digits_) {
        digits_ = eng::LabelAtlas::create("", roomPicture("count_down_number.png"), 102, 150, U'0');
        if (!digits_) return;
        digits_->setColor(eng::Color3B{255, 0, 0});
        digits_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        addChild(digits_);
    }
    digits_->setString(Format("%d", seconds_));
    const eng::Size size = contentSize();
    digits_->setPosition(eng::Vec2(size.width / 2, size.height / 2));
}

void RoomCountDown::onEnter() {
    // The countdown takes every touch: the room's buttons and seats below wait.
    setIsTouchEnabled(true, true);
    WuiLayer::onEnter();
    show();
    schedule(&RoomCountDown::RefreshTime, 1.0f);
}

// Once the countdown has left the screen its timer is gone too, so one that is removed early does
// not report itself as finished.
void RoomCountDown::onExit() {
    unschedule(&RoomCountDown::RefreshTime);
    WuiLayer::onExit();
}

// Each call schedules the next one itself, and the call that goes below 0 does not. Starting at 2
// the screen shows 2, 1 and 0, and the third tick calls finished_, so the wait lasts one second
// longer than the number it starts from.
void RoomCountDown::RefreshTime(float) {
    unschedule(&RoomCountDown::RefreshTime);
    --seconds_;
    if (seconds_ >= 0) {
        show();
        schedule(&RoomCountDown::RefreshTime, 1.0f);
        return;
    }
    // The room removes the countdown from its callback: it stays alive until the call is over.
    eng::Ptr<RoomCountDown> self(this);
    if (finished_) {
        // The callback runs from a copy, so it stays whole even if finished_ is replaced or
        // cleared while it is running.
        auto finished = finished_;
        finished(this);
    }
}

// ---------------------------------------------------------------------------------------------
// Owner menu

eng::Ptr<RoomOwnerFunc> RoomOwnerFunc::node() {
    auto menu = eng::Ptr<RoomOwnerFunc>::adopt(new RoomOwnerFunc());
    menu->setIsTouchEnabled(true, false);
    return menu;
}

void RoomOwnerFunc::InitData() {
    // Any negative seat is brought to the single value -1: -5 becomes -1, and 3 stays 3.
    seat_ = seat_ < 0 ? -1 : seat_;
    if (auto background = pq::plistSprite(roomPicture("room_popmenu_bg.png"))) {
        background->setAnchorPoint(eng::Vec2(0, 0));
        setContentSize(background->contentSize());
        addChild(background);
    }
    // Builds one entry with its words centred on it and gives it the tag that ClickButton reads.
    // Without its pictures the entry is null and is left out of the menu below.
    auto make = [this](int tag, const char* label) {
        auto item =
            pq::plistItem(roomPicture("room_menuitem_1.png"), roomPicture("room_menuitem_2.png"),
                          "", [this](eng::MenuItem* sender) { onClickButton(sender); });
        if (!item) return item;
        item->setTag(tag);
        if (auto words = pq::plistSprite(roomPicture(label))) {
            const eng::Size size = item->contentSize();
            words->setPosition(eng::Vec2(size.width / 2, size.height / 2));
            item->addChild(words, 1);
        }
        return item;
    };
    auto view = make(ViewButton, "view_info_text.png");
    auto kick = make(KickButton, "kicked_out_text.png");
    std::vector<eng::Ptr<eng::MenuItem>> items;
    if (view) items.push_back(view);
    if (kick) items.push_back(kick);
    menu_ = eng::Menu::create(items);
    menu_->alignItemsVertically();
    const eng::Size size = contentSize();
    // The background has set the menu's size above, so half of that size centres the entries on
    // it.
    menu_->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    addChild(menu_, 1);
}

void RoomOwnerFunc::onEnter() {
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

// The touch is brought into the menu's own coordinates, where the lower left corner is 0, 0.
// Points on the border count as inside.
bool RoomOwnerFunc::touchBegan(eng::Touch* touch) {
    const eng::Vec2 local = convertToNodeSpace(touch->location());
    const eng::Size size = contentSize();
    if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height)
        return Layer_Frame::touchBegan(touch);
    // A touch elsewhere closes the menu and goes no further.
    close();
    // The menu may already be destroyed here, so nothing after close() may use a member.
    return true;
}

// The parent may hold the last reference, so one is kept here until the removal has finished.
void RoomOwnerFunc::close() {
    eng::Ptr<RoomOwnerFunc> self(this);
    removeFromParent(true);
}

// A refused kick shows a text and sends nothing. Viewing a player passes on whether the running
// scene is something other than the two kinds of room; with no running scene the tag counts as 0.
// Closing must stay the last step, since it can destroy the menu.
void RoomOwnerFunc::ClickButton(eng::MenuItem* item) {
    click();
    if (item->tag() == KickButton) {
        if (kickRefused_)
            fade(lookupClientText("E_ROOM_PLAYER_IS_VIP"));
        else
            sendKick();
    } else if (item->tag() == ViewButton) {
        const eng::Scene* scene = running();
        const int tag = scene ? scene->tag() : 0;
        viewPlayer(playerId_, tag != pq::SceneTag::Room && tag != pq::SceneTag::BossmapRoom);
    }
    close();
}

// A kick is the same message as leaving, only with another player's seat in it; compare sendQuit.
// A challenge team is named by its own id and needs no room record. Without a challenge and
// without a record nothing is sent.
void RoomOwnerFunc::sendKick() {
    const RoomEnterRoomOk* room = WKVT_GLOBAL.account.enterRoomReply.get();
    if (challenge_) {
        auto kick = std::make_unique<ChallengeQuitRoom>();
        kick->teamId = challengeTeam_;
        kick->seatIndex = seat_;
        Send(std::move(kick), true, false);
    } else if (room) {
        auto kick = std::make_unique<RoomQuitRoom>();
        kick->roomId = room->roomId;
        kick->seatIndex = seat_;
        Send(std::move(kick), true, false);
    }
}

// ---------------------------------------------------------------------------------------------
// The room

eng::Ptr<eng::Scene> Scene_Room::scene(int tag) {
    return pq::screenScene<Scene_Room>(tag);
}

eng::Ptr<Scene_Room> Scene_Room::node() {
    auto layer = eng::Ptr<Scene_Room>::adopt(new Scene_Room());
    layer->setIsTouchEnabled(true, false);
    return layer;
}

// The record belongs to the account state and is replaced by each room update. The pointer is only
// good for the current call; one kept in a member or a callback would be left dangling. It is null
// when there is no room.
const RoomEnterRoomOk* Scene_Room::room() const {
    return WKVT_GLOBAL.account.enterRoomReply.get();
}

int32_t Scene_Room::roomId() const {
    const RoomEnterRoomOk* record = room();
    return record ? record->roomId : 0;
}

UI_RoomSeat* Scene_Room::seat(int index) const {
    return index >= 0 && static_cast<size_t>(index) < seats_.size()
               ? seats_[static_cast<size_t>(index)].get()
               : nullptr;
}

// Searches the row of room buttons by tag, and not the server mode menu. One item changes its tag
// between ready, cancel and start, so a null for one of these also says that the button has
// another role at the moment.
eng::MenuItem* Scene_Room::button(int tag) const {
    if (!buttonMenu_) return nullptr;
    for (const auto& child : buttonMenu_->children())
        if (child->tag() == tag) return dynamic_cast<eng::MenuItem*>(child.get());
    return nullptr;
}

// The test for a positive id keeps a record with owner 0 from matching a player whose own id is
// still 0. A true answer also means that the record exists, which checkIsCanStart relies on.
bool Scene_Room::isOwner() const {
    const RoomEnterRoomOk* record = room();
    return record && record->ownerId == ownId() && ownId() > 0;
}

void Scene_Room::onEnter() {
    WuiHelper::setPageId(kRoomPage);
    WuiHelper::setParentPageId(kRoomPage);
    Layer_Frame::onEnter();
    WMusic::shareMusic().PlayBackGroundMusic(kRoomMusic);
    WUtil::setFPS();
}

void Scene_Room::onExit() {
    EnableAllButton(true);
    WMusic::shareMusic().StopBackGroundMusic();
    WUtil::resetFPS();
    Layer_Frame::onExit();
}

// Builds the screen from the record if there is one; without it the seats stay blank, and the room
// number and the mode sign are left out. The seats and buttons come before the steps that change
// them. Replies may arrive later and redraw parts of this.
void Scene_Room::InitData() {
    kvt_global& g = WKVT_GLOBAL;
    WuiHelper::addBackGround(this, "gameResources/ui/room/room_bg");
    if (g.teachRunning) {
        // Checked on each frame because the tutorial may only reach the start step while the room
        // is already open.
        schedule(&Scene_Room::updateToShowBeginGame);
        if (g.teachStep == kLoadoutStep) loadoutStep_.show(this, loadoutStepLook());
    }
    const RoomEnterRoomOk* record = room();
    init_Seat(record ? record->seatCount : kSeats);
    init_Advertisement(record && record->startMode == pq::rooms::RandomStart);
    init_RoomButton(record && pq::rooms::ownReady(*record, ownId()));
    if (record) init_RoomID(record->roomId);
    init_Channel();
    init_BattleMode();
    InitSysButton();
    InitCloseButton();
    protocolGetPlayerInfo();
    // A map list kept from before is used at once. Otherwise it is requested, and the
    // MapGetMapListOk handler builds the map button and then listens for room updates.
    if (const auto& maps = WKVT_GLOBAL.account.mapList) {
        init_MapButton(*maps);
        subscribeRoomUpdates();
    } else {
        Send(std::make_unique<MapGetMapList>(), true, true);
    }
    Send(std::make_unique<PlayerGetPlayerSkill>(), true, false);
    setInivteButton();
    schedule(&Scene_Room::watchLevelUp);
}

// Polls until a waiting level-up popup has been shown and then takes itself off the schedule.
void Scene_Room::watchLevelUp(float) {
    if (pq::rooms::showPendingLevelUp(kLevelUpZOrder)) unschedule(&Scene_Room::watchLevelUp);
}

void Scene_Room::enterRoomChannel() {
    auto channel = std::make_unique<ChatChangeChannel>();
    channel->location = kRoomChannel;
    Send(std::move(channel), true, false);
}

void Scene_Room::InitProtocol() {
    enterRoomChannel();
    on<MapGetMapListOk>([this](MapGetMapListOk& maps) {
        // The account state takes over this message for later rooms. Clearing the flag keeps the
        // sender of the callback from deleting it as well.
        maps.autoDelete = false;
        WKVT_GLOBAL.account.mapList.reset(&maps);
        init_MapButton(maps);
        subscribeRoomUpdates();
    });
    on<RoomQuitRoomOk>([this](RoomQuitRoomOk& left) { roomLeft(left.kicked); });
    on<RoomMakePair>([this](RoomMakePair&) { pairingBegun(); });
    on<RoomMakePairOk>([this](RoomMakePairOk& paired) {
        kvt_global& g = WKVT_GLOBAL;
        pairingDone(std::make_unique<RoomMakePairOk>(paired));
        const auto& tasks = g.account.noviceTasks;
        if (g.teachRunning && tasks && tasks->getEnableTeach() == -1) g.teachRunning = false;
    });
    on<RoomMakePairFail>([this](RoomMakePairFail&) { pairingRefused(); });
    on<PlayerGetPlayerInfoOk>([this](PlayerGetPlayerInfoOk& info) { onPlayerInfo(info); });
    on<PlayerGetPlayerPropOk>([this](PlayerGetPlayerPropOk& props) { onProps(props); });
    on<PlayerGetPlayerSkillOk>([this](PlayerGetPlayerSkillOk& skills) {
        // Bit 1 of loadoutFlags_ stands for full skills and bit 2 for full props, so 3 means both
        // are complete. With the flags at 2, a full skill reply gives 3 and any other leaves 2.
        // The props are asked for only now, so that onProps finds the skill bit already up to
        // date.
        loadoutFlags_ = skills.onIsPropFull() ? (loadoutFlags_ | 1) : (loadoutFlags_ & ~1);
        Send(std::make_unique<PlayerGetPlayerProp>(), true, false);
    });
    if (WKVT_GLOBAL.account.mapList) subscribeRoomUpdates();
    // The owner's free-start room takes over the map the owner chose last.
    const RoomEnterRoomOk* record = room();
    const int chosen = WKVT_GLOBAL.account.chosenMap;
    // Only an owner in a room without random start may choose the map, and -1 in chosenMap means
    // that none was chosen. The message carries the map and the current server mode; the other
    // settings are filled with -1.
    if (record && isOwner() && record->startMode != pq::rooms::RandomStart && chosen != -1) {
        auto update = std::make_unique<RoomUpdateRoom>();
        update->roomId = record->roomId;
        update->battleMode = -1;
        update->playerNumMode = -1;
        update->password = "-1";
        update->mapId = chosen;
        update->ownerId = -1;
        update->startMode = -1;
        update->serverMode = record->serverMode;
        Send(std::move(update), true, false);
    }
}

// Rebuilds the seat menu from nothing and limits the count to 0 through kSeats, so an odd value in
// the record cannot create too many. Each seat's tag is its index, which onClickSeat uses to look
// into the columns of the record.
void Scene_Room::init_Seat(int count) {
    seats_.clear();
    if (seatMenu_) seatMenu_->removeFromParent();
    seatMenu_ = eng::Menu::create();
    addChild(seatMenu_, 1);
    for (int i = 0; i < std::clamp(count, 0, kSeats); ++i) {
        auto one =
            UI_RoomSeat::itemWithTarget([this](eng::MenuItem* sender) { _onClickSeat(sender); });
        one->setTag(i);
        seatMenu_->addChild(one, 0, i);
        seats_.push_back(one);
    }
    seatMenu_->alignItemsHorizontally(4);
    seatMenu_->setPosition(eng::Vec2(470, 380));
    setSeatData();
}

// Redraws the seats from the record. Each one is cleaned first, so a player who left does not
// shine through. Columns that are shorter than the seat count give a default instead of failing,
// such as an empty name or level 0.
void Scene_Room::setSeatData() {
    const RoomEnterRoomOk* record = room();
    if (!record) return;
    const int teamSize = std::max(0, record->seatCount) / 2;
    for (int i = 0; i < static_cast<int>(seats_.size()); ++i) {
        UI_RoomSeat* one = seats_[static_cast<size_t>(i)].get();
        one->clean();
        one->setVisible(true);
        // The upper half of the seats is team B: with 6 seats, 0 to 2 get team A's picture and 3
        // to 5 team B's. In the mixed mode there are no sides, and team A's picture is used
        // throughout.
        const bool teamB = i >= teamSize && record->battleMode != pq::rooms::Mixed;
        one->SetBackGround(roomPicture(teamB ? "team_b.png" : "team_a.png"));
        if (!pq::rooms::seatShown(*record, i)) {
            one->setVisible(false);
            continue;
        }
        const pq::rooms::SeatStatus status = pq::rooms::seatStatus(*record, i);
        // A locked seat gets its own picture and goes no further, as there is no player to show on
        // it.
        if (status == pq::rooms::SeatLocked) {
            one->SetBackGround(roomPicture("team_lock.png"));
            one->setSeatStatus(status);
            continue;
        }
        one->setSeatStatus(status);
        if (status == pq::rooms::SeatEmpty) continue;
        one->setPlayerName(pq::columnAt(record->names, i, std::string()));
        one->setPlayerTitle(pq::columnAt(record->titles, i, std::string()));
        one->setPlayerLevel(pq::columnAt(record->levels, i, 0),
                            pq::columnAt(record->rebirthRanks, i, 0));
        one->setAnimeSex(pq::columnAt(record->sexes, i, 0));
        PlayerAnimeProperty extras;
        extras.showWeapon = true;
        extras.strengthenLevel = pq::columnAt(record->strengthenLevel, i, 0);
        extras.proficiency = pq::columnAt(record->weaponProficiency, i, -1);
        extras.vipLevel = pq::columnAt(record->vipLevel, i, 0);
        extras.qualifyingTier = pq::columnAt(record->qualifyingTier, i, 0);
        extras.doubleExpCard = pq::columnAt(record->doubleExp, i, false);
        one->setAnime(pq::rooms::seatAvatarParts(*record, i), extras,
                      pq::rooms::seatSkillType(*record, i));
    }
    // Hidden seats keep their places, so team A stays where it is in a one-team room.
    seatMenu_->alignItemsHorizontally(0);
}

void Scene_Room::init_Advertisement(bool show) {
    if (!show) return;
    // The remainder is 0, 1 or 2, so the pictures run from ad1.png to ad3.png: a random 5 leaves 2
    // and shows ad3.png.
    const int ad = pq::random().lrand48() % 3 + 1;
    if (auto picture = pq::plistSprite(Format("%sui/ad/ad%d.png", "gameResources/", ad))) {
        picture->setPosition(eng::Vec2(720, 380));
        addChild(picture, 1);
    }
}

void Scene_Room::init_RoomID(int roomId) {
    if (auto sign = pq::plistSprite(roomPicture("roomId.png"))) {
        sign->setAnchorPoint(eng::Vec2(0, 0.5f));
        sign->setPosition(eng::Vec2(40, 603));
        addChild(sign, 1);
    }
    auto number =
        eng::LabelAtlas::create(Format("%d", roomId), roomPicture("room_number.png"), 22, 33, U'0');
    if (!number) return;
    number->setAnchorPoint(eng::Vec2(0, 0.5f));
    number->setPosition(eng::Vec2(130, 603));
    addChild(number, 1);
    roomNumber_ = number;
}

void Scene_Room::init_Channel() {
    if (!(channelSign_ = pq::plistSprite(roomPicture("channel_2.png")))) return;
    channelSign_->setPosition(eng::Vec2(WUtil::GetWindowSize().width / 2 - 70, 603));
    addChild(channelSign_, 1);
    setChannelData();
}

// The picture's number is one above the channel's: channel 2 shows channel_3.png. The new picture
// is loaded before the old one is removed, so the sign stays if loading fails, and it takes over
// the old position.
void Scene_Room::setChannelData() {
    const RoomEnterRoomOk* record = room();
    eng::Node* sign = channelSign_.get();
    if (!record || !sign) return;
    const char* band = nullptr;
    switch (record->channel) {
    case 1: band = "channel_2.png"; break;
    case 2: band = "channel_3.png"; break;
    case 3: band = "channel_4.png"; break;
    default: return; // keeps the picture
    }
    eng::Ptr<eng::Node> picture = pq::plistSprite(roomPicture(band));
    if (!picture) return;
    picture->setPosition(sign->position());
    sign->removeFromParent();
    channelSign_ = picture;
    addChild(channelSign_, 1);
}

void Scene_Room::init_BattleMode() {
    const RoomEnterRoomOk* record = room();
    if (!record) return;
    const char* mode = nullptr;
    switch (record->battleMode) {
    case pq::rooms::Athletics: mode = "gameResources/ui/room/Competitive.png"; break;
    case pq::rooms::Resurrection: mode = "gameResources/ui/room/Resurrection.png"; break;
    case pq::rooms::Mixed: mode = "gameResources/ui/room/mix.png"; break;
    case pq::rooms::Guild: mode = "gameResources/ui/community_war/community_war.png"; break;
    // Other modes have no sign, and the place stays empty.
    default: return;
    }
    if (!(modeSign_ = pq::plistSprite(mode))) return;
    modeSign_->setAnchorPoint(eng::Vec2(1, 0.5f));
    modeSign_->setPosition(eng::Vec2(WUtil::GetWindowSize().width - 190, 603));
    addChild(modeSign_, 1);
}

void Scene_Room::InitCloseButton() {
    // The item gets no callback of its own; onClickGlobalMenu recognises its press by the tag.
    auto back = pq::plistItem("gameResources/ui/common/return.png",
                              "gameResources/ui/common/return_sel.png",
                              "gameResources/ui/common/return_not.png", nullptr);
    if (!back) return;
    back->setAnchorPoint(eng::Vec2(0, 0.5f));
    addGlobalItem(back.get(), kReturnButton, 808, 46);
}

void Scene_Room::setCloseButtonData(bool enabled) {
    setSysButtonData(enabled);
    if (eng::MenuItem* back = getGlobalMenuItemByTag(kReturnButton)) back->setEnabled(enabled);
}

void Scene_Room::setOkButton(int) {}

void Scene_Room::upDateMap(int) {}

// Turns an existing button into another one in place. The tag decides what onClickButton does with
// the next press, and the pictures are exchanged to match. The item stays in its menu, so the row
// needs no new alignment. A picture that cannot be loaded leaves the former one in use.
void Scene_Room::retag(eng::MenuItem* item, int tag, const char* normal, const char* selected,
                       const char* disabled, bool animated) {
    auto* sprite = dynamic_cast<eng::MenuItemSprite*>(item);
    if (!sprite) return;
    sprite->setTag(tag);
    if (animated) {
        if (auto n = animatedFace(normal)) sprite->setNormalImage(n.get());
    } else if (auto n = pq::plistSprite(roomPicture(normal))) {
        sprite->setNormalImage(n.get());
    }
    glowUnderNeighbours(sprite, animated);
    if (auto s = pq::plistSprite(roomPicture(selected))) sprite->setSelectedImage(s.get());
    if (auto d = pq::plistSprite(roomPicture(disabled))) sprite->setDisabledImage(d.get());
}

// Works through the parent's drawing order, so the item must already be in a menu; without a
// parent nothing happens. That is why init_RoomButton calls this only after the menu has been
// created.
void Scene_Room::glowUnderNeighbours(eng::MenuItem* item, bool animated) {
    // The glow reaches past the button's sides: the buttons beside it stay drawn over it.
    if (eng::Node* row = item->parent()) row->reorderChild(item, animated ? -1 : 0);
}

// Creates the invite, loadout and ready buttons, always starting from ready. setReadyButton then
// turns that one into cancel if the player is ready, and setRoomButtonData, which must come last,
// may turn it into the owner's start button.
void Scene_Room::init_RoomButton(bool ready) {
    std::vector<eng::Ptr<eng::MenuItem>> items;
    for (auto [tag, stem] : {std::pair{InviteButton, "Invitation"},
                             {LoadoutButton, "skill"},
                             {ReadyButton, "ready"}}) {
        auto item = pq::plistItem(roomPicture(std::string(stem) + "_nor.png"),
                                  roomPicture(std::string(stem) + "_sel.png"),
                                  roomPicture(std::string(stem) + "_not.png"),
                                  [this](eng::MenuItem* sender) { _onClickButton(sender); });
        if (!item) continue;
        item->setTag(tag);
        if (tag == ReadyButton)
            if (eng::Ptr<eng::Node> face = animatedFace(kReadyCaption))
                item->setNormalImage(face.get());
        items.push_back(item);
    }
    buttonMenu_ = eng::Menu::create(items);
    buttonMenu_->alignItemsHorizontally(5);
    if (eng::MenuItem* item = button(ReadyButton)) glowUnderNeighbours(item, true);
    buttonMenu_->setPosition(eng::Vec2(330, 160));
    addChild(buttonMenu_, 2);
    setReadyButton(ready);
    if (serverModeShown()) {
        std::vector<eng::Ptr<eng::MenuItem>> modes;
        for (auto [tag, picture] : {std::pair{ThisServerButton, "the_service.png"},
                                    {CrossServerButton, "inter_service.png"}}) {
            const std::string path = roomPicture(picture);
            auto item = pq::plistItem(path, path, path,
                                      [this](eng::MenuItem* sender) { _onClickButton(sender); });
            if (!item) continue;
            item->setTag(tag);
            modes.push_back(item);
        }
        // The two entries are not aligned and lie on the same spot; showServerMode makes just one
        // of them visible.
        serverMenu_ = eng::Menu::create(modes);
        serverMenu_->setPosition(eng::Vec2(846, 160));
        addChild(serverMenu_, 2);
        showServerMode(room() ? room()->serverMode : 0);
    }
    setRoomButtonData();
}

// The switch between servers is offered only in a random-start room of the two listed modes,
// outside the tutorial, and with a cross level above 0. Without an island state the level counts
// as 0 and the switch is not offered.
bool Scene_Room::serverModeShown() const {
    const kvt_global& g = WKVT_GLOBAL;
    const RoomEnterRoomOk* record = room();
    const auto& tasks = g.account.noviceTasks;
    const int cross = g.islandState ? g.islandState->getCrossLevel() : 0;
    return record && !g.teachRunning && !(tasks && tasks->getEnableTeach() == -1) &&
           record->startMode == pq::rooms::RandomStart &&
           (record->battleMode == pq::rooms::Athletics ||
            record->battleMode == pq::rooms::Resurrection) &&
           cross > 0;
}

// Mode 1 shows the cross-server entry, and any other value the one for this server. Without the
// menu it returns before roomValue is written, so the room update handler sets that value itself.
void Scene_Room::showServerMode(int mode) {
    if (!serverMenu_) return;
    const bool cross = mode == 1;
    for (const auto& child : serverMenu_->children()) {
        if (child->tag() == CrossServerButton) child->setVisible(cross);
        if (child->tag() == ThisServerButton) child->setVisible(!cross);
    }
    WKVT_GLOBAL.roomValue = cross ? 1 : 0;
}

// The tag changes first, because the enabling below looks buttons up by their new tag. When the
// player is ready, cancel is enabled after everything else has been disabled; the other way round
// it would be locked too, and the player could not take the readiness back.
void Scene_Room::setReadyButton(bool ready) {
    if (ready) {
        if (eng::MenuItem* item = button(ReadyButton))
            retag(item, CancelButton, "Unpreparing_nor.png", "Unpreparing_sel.png",
                  "Unpreparing_not.png");
        EnableAllButton(false);
        EnableButton(CancelButton, true);
    } else {
        if (eng::MenuItem* item = button(CancelButton))
            retag(item, ReadyButton, kReadyCaption, "ready_sel.png", "ready_not.png", true);
        EnableAllButton(true);
    }
}

// Gives the owner a start button once. If there is one already, or the player is not the owner,
// only the check for starting is left to do, and that returns at once for a player who is not the
// owner.
void Scene_Room::setRoomButtonData() {
    if (!isOwner() || button(StartButton)) {
        checkIsCanStart();
        return;
    }
    const RoomEnterRoomOk* record = room();
    const kvt_global& g = WKVT_GLOBAL;
    const bool quickDuel = record && record->battleMode == pq::rooms::Athletics &&
                           g.room.playerNumberMode == 1 &&
                           g.room.startMode == pq::rooms::RandomStart;
    // A one-on-one random owner readies first: only the cancel button becomes the start
    // button, still looking ready. Elsewhere the owner's ready button is the start button.
    eng::MenuItem* item = button(CancelButton);
    // In the one-on-one case item stays the cancel button, which is null until the owner has
    // readied, so nothing changes before then.
    if (!quickDuel && button(ReadyButton)) item = button(ReadyButton);
    if (item) {
        if (quickDuel)
            retag(item, StartButton, kReadyCaption, "ready_sel.png", "ready_not.png", true);
        else
            retag(item, StartButton, kStartCaption, "startgame_sel.png", "startgame_dis.png", true);
    }
    checkIsCanStart();
}

void Scene_Room::EnableButton(int tag, bool enabled) {
    if (eng::MenuItem* item = button(tag)) item->setEnabled(enabled);
}

// Locks or frees the room's controls. Disabling names of buttons that do not exist has no effect,
// so both the ready and the cancel tag can be passed. Only an owner outside random start gets the
// map choice back.
void Scene_Room::EnableAllButton(bool enabled) {
    const RoomEnterRoomOk* record = room();
    EnableButton(LoadoutButton, enabled);
    if (isOwner()) {
        EnableButton(StartButton, enabled);
        if (record && record->startMode != pq::rooms::RandomStart) mapChange_ = enabled;
    } else {
        mapChange_ = false;
        EnableButton(ReadyButton, enabled);
        EnableButton(CancelButton, enabled);
    }
    setSysButtonData(enabled);
    setCloseButtonData(enabled);
    // Inviting follows the record and not the enabled argument: it can stay open while the rest is
    // locked. AddCountDown therefore disables it separately afterwards.
    setInivteButton();
}

void Scene_Room::setInivteButton() {
    const RoomEnterRoomOk* record = room();
    EnableButton(InviteButton, record && pq::rooms::inviteOpen(*record));
}

// Frees the controls first and then takes the start button back if the record does not allow a
// start. The record can be used without a test, because isOwner() is only true when there is one.
bool Scene_Room::checkIsCanStart() {
    if (!isOwner()) return false;
    EnableAllButton(true);
    const bool can = pq::rooms::canStart(*room());
    if (!can) EnableButton(StartButton, false);
    return can;
}

// The record must already be replaced when this runs, since the seats, the buttons and the map are
// read from it again.
void Scene_Room::reBuildRoom() {
    setSeatData();
    setRoomButtonData();
    if (const auto& maps = WKVT_GLOBAL.account.mapList) setMapButtonData(*maps);
}

// A button that exists is only refreshed. None is created while the server mode switch is offered,
// which stands in the same area, nor when no entry is found for the map.
void Scene_Room::init_MapButton(const MapGetMapListOk& maps) {
    if (serverModeShown() || getGlobalMenuItemByTag(kMapButton)) {
        setMapButtonData(maps);
        return;
    }
    const RoomEnterRoomOk* record = room();
    const int entry = pq::rooms::mapEntryFor(maps, record ? record->mapId : 0);
    if (entry < 0) return; // no maps: no map button
    const std::string& picture = maps.mapImages[static_cast<size_t>(entry)];
    auto normal = pq::rooms::mapFace(picture, false);
    if (!normal) return;
    auto item = eng::MenuItemSprite::create(normal.get(), pq::rooms::mapFace(picture, false).get(),
                                            pq::rooms::mapFace(picture, true).get());
    addGlobalItem(item.get(), kMapButton, 800, 160);
    setMapButtonData(maps);
}

void Scene_Room::setMapButtonData(const MapGetMapListOk& maps) {
    auto* item = dynamic_cast<eng::MenuItemSprite*>(getGlobalMenuItemByTag(kMapButton));
    const RoomEnterRoomOk* record = room();
    const int entry = pq::rooms::mapEntryFor(maps, record ? record->mapId : 0);
    if (item && entry >= 0) {
        const std::string& picture = maps.mapImages[static_cast<size_t>(entry)];
        if (auto n = pq::rooms::mapFace(picture, false)) item->setNormalImage(n.get());
        if (auto s = pq::rooms::mapFace(picture, false)) item->setSelectedImage(s.get());
        if (auto d = pq::rooms::mapFace(picture, true)) item->setDisabledImage(d.get());
    }
    // Set even when there is no map button, so the permission follows the record after each
    // update.
    mapChange_ = isOwner() && record && record->startMode != pq::rooms::RandomStart;
}

// The cases are tried in order: a closed seat does nothing, a free one is moved to, the player's
// own opens the self panel, and another player's opens the owner's menu or just the player's view.
// A ready player is held in place, except the owner.
void Scene_Room::onClickSeat(eng::MenuItem* item) {
    click();
    const RoomEnterRoomOk* record = room();
    const int i = item->tag();
    if (!record || !pq::columnAt(record->seatOpen, i, false)) return;
    const int32_t self = ownId();
    const int own = pq::rooms::ownSeat(*record, self);
    // Ready players cannot move, and a player in no seat has nothing to move.
    if (own < 0 || (pq::rooms::ownReady(*record, self) && !isOwner())) return;
    const int32_t id = pq::columnAt(record->playerIds, i, 0);
    // An id of 0 or below marks a free seat, and the press asks the server to move there; the
    // picture changes only with the next room update.
    if (id <= 0) return moveToSeat(own, i);
    if (id == self) {
        if (auto panel = pq::navigation().selfInfoPanel(self))
            if (eng::Scene* scene = running()) scene->addChild(panel, 0, kSelfInfoTag);
        return;
    }
    if (isOwner()) return openOwnerMenu(item, i, id);
    viewSeatPlayer(id);
}

void Scene_Room::viewSeatPlayer(int32_t playerId) {
    viewPlayer(playerId, false);
}

eng::Ptr<RoomOwnerFunc> Scene_Room::newOwnerMenu() {
    return RoomOwnerFunc::node();
}

void Scene_Room::moveToSeat(int own, int target) {
    sendForRoom<RoomUpdateSeat>(
        [&](RoomUpdateSeat& move) {
            move.seatIndex = own;
            move.targetSeat = target;
        },
        true);
}

// A kick is refused for a protected seat whose VIP level is above the owner's: an owner at 3
// cannot remove a player at 5, while one at 5 can. The menu is told the seat before it is added to
// the screen, and it opens at the seat's upper left corner, converted from the seat's coordinates
// to the room's.
void Scene_Room::openOwnerMenu(eng::MenuItem* seat, int index, int32_t playerId) {
    const RoomEnterRoomOk* record = room();
    if (!record) return;
    eng::Ptr<RoomOwnerFunc> menu = newOwnerMenu();
    const bool refused = pq::columnAt(record->vipProtected, index, false) &&
                         ownVip() < pq::columnAt(record->vipLevel, index, 0);
    menu->setSeat(index, playerId, refused);
    const eng::Vec2 top = seat->convertToWorldSpace(eng::Vec2(0, seat->contentSize().height));
    addChild(menu, ownerMenuZ_);
    menu->setPosition(convertToNodeSpace(top));
}

void Scene_Room::onClickButton(eng::MenuItem* item) {
    click();
    const RoomEnterRoomOk* record = room();
    if (!record) return;
    switch (item->tag()) {
    case InviteButton: return inviteFriend();
    case LoadoutButton:
        hideSkillHint();
        // Opening the loadout completes step 9 of the tutorial and moves it on to 10.
        if (WKVT_GLOBAL.teachRunning && WKVT_GLOBAL.teachStep == kLoadoutStep) {
            loadoutStep_.remove();
            WKVT_GLOBAL.teachStep = kLoadoutStep + 1;
        }
        if (auto loadout = pq::navigation().skillPropSetting())
            if (eng::Scene* scene = running()) scene->addChild(loadout, 20);
        return;
    case StartButton:
        if (!isOwner()) return;
        hideSkillHint();
        // The buttons are locked and the countdown is up before the request goes out, so a second
        // press cannot send another one.
        pairingBegun();
        return sendMakePair();
    case ReadyButton:
    case CancelButton: {
        const int own = pq::rooms::ownSeat(*record, ownId());
        if (own < 0) return; // in no seat: nothing to change
        // The new state is the opposite of the record's and is shown at once, before the server
        // has confirmed it. The next room update draws the confirmed state on the seat.
        const bool ready = !pq::rooms::ownReady(*record, ownId());
        setReadyButton(ready);
        return sendReady(own, ready);
    }
    case ThisServerButton:
    case CrossServerButton: {
        if (!isOwner()) return;
        // The visible entry names the current mode, so pressing it asks for the other one:
        // this-server leads to 1, which is cross-server, and cross-server leads back to 0. The
        // remaining settings are copied from the record.
        const int mode = item->tag() == ThisServerButton ? 1 : 0;
        showServerMode(mode);
        auto update = std::make_unique<RoomUpdateRoom>();
        update->roomId = record->roomId;
        update->battleMode = record->battleMode;
        update->playerNumMode = record->playerNumMode;
        update->password = "";
        update->mapId = record->mapId;
        update->ownerId = record->ownerId;
        update->startMode = record->startMode;
        update->serverMode = mode;
        Send(std::move(update), true, false);
        return;
    }
    default: return;
    }
}

void Scene_Room::inviteFriend() {
    // The picker may answer when the room is already gone, so the callback tests the lifeline
    // before it uses the room.
    pq::WeakLifeline alive = lifeline();
    auto picker = pq::navigation().friendPicker([this, alive](int id, const std::string&) {
        if (!pq::alive(alive)) return;
        sendInvite(id);
        fade(lookupClientText("E_ROOM_SENDINVITE"));
    });
    if (picker) addChild(picker, pickerZ_);
}

void Scene_Room::sendInvite(int32_t playerId) {
    sendForRoom<RoomInvite>([&](RoomInvite& invite) { invite.playerId = playerId; });
}

// At the tutorial's start step this also takes the prompt's bubble away and begins the tracked
// event. The server mode comes from the record, which means the value the server last sent.
void Scene_Room::sendMakePair() {
    const RoomEnterRoomOk* record = room();
    if (!record) return;
    kvt_global& g = WKVT_GLOBAL;
    if (g.teachRunning && g.teachStep == kStartStep) {
        startPrompt_.removeBubble();
        TalkingDataInterface::shareTalkingDataInterface()->beginEvent(g.teachBeginGameEvent);
    }
    sendForRoom<RoomMakePair>([&](RoomMakePair& pair) { pair.serverMode = record->serverMode; });
}

void Scene_Room::sendReady(int seat, bool ready) {
    sendForRoom<RoomGameReady>([&](RoomGameReady& message) {
        message.seatIndex = seat;
        message.ready = ready;
    });
}

void Scene_Room::sendQuit(int seat) {
    sendForRoom<RoomQuitRoom>([&](RoomQuitRoom& quit) { quit.seatIndex = seat; });
}

// The return button only asks to leave; the hall opens when RoomQuitRoomOk arrives. For the map
// the reasons against choosing are tested from the general to the passing one, so the player reads
// the one that really stands in the way, and the map list opens only if none applies.
void Scene_Room::onClickGlobalMenu(eng::MenuItem* item) {
    click();
    const RoomEnterRoomOk* record = room();
    if (item->tag() == kReturnButton) {
        if (record) sendQuit(pq::rooms::ownSeat(*record, ownId()));
        return;
    }
    if (item->tag() != kMapButton || !record) return;
    if (record->startMode == pq::rooms::RandomStart)
        fade(lookupClientText("E_ROOM_RANDOMMODECANNOTSELECTMAP"));
    else if (!isOwner())
        fade(lookupClientText("E_ROOM_CLIENTCANNOTSELECTMAP"));
    else if (!mapChange_)
        fade(lookupClientText("E_ROOM_DISABLESELECTMAP"));
    else if (eng::Scene* scene = running())
        scene->addChild(Room_Map::node(), 20);
}

// Clears the chat and any older countdown away first, so that there is never more than one. The
// guild's number of seconds has to be set before the countdown is added, because it draws its
// first value on entering.
void Scene_Room::AddCountDown() {
    if (eng::Node* chat = WKVT_GLOBAL.account.chatNode()) chat->removeFromParent();
    RemoveCountDown();
    countDown_ = RoomCountDown::node();
    const RoomEnterRoomOk* record = room();
    if (record && record->battleMode == pq::rooms::Guild)
        countDown_->setSeconds(RoomCountDown::kGuildSeconds);
    pq::WeakLifeline alive = lifeline();
    countDown_->registryCallback([this, alive](RoomCountDown* sender) {
        if (pq::alive(alive)) onPopWinFinish(sender);
    });
    const eng::Size size = contentSize();
    const eng::Size own = countDown_->contentSize();
    // The countdown is centred in the width less 140: with both 960 wide, x is -70, which moves
    // the number 70 to the left of the middle.
    countDown_->setPosition(
        eng::Vec2((size.width - 140 - own.width) / 2, (size.height - own.height) / 2));
    addChild(countDown_, 10, kCountDownTag);
    EnableButton(InviteButton, false);
}

// May be called when there is no countdown, as the error and refusal paths do. Removing it also
// ends its timer.
void Scene_Room::RemoveCountDown() {
    if (!countDown_) return;
    countDown_->removeFromParent(true);
    countDown_ = nullptr;
}

// Reached when the seconds run out without a pairing or a refusal. The request is not withdrawn
// here, so a pairing that arrives later still starts the battle.
void Scene_Room::onPopWinFinish(RoomCountDown* sender) {
    if (sender && sender->tag() == kCountDownTag) RemoveCountDown();
    // Only the way out opens again; the rest waits for the room's next update.
    if (eng::MenuItem* back = getGlobalMenuItemByTag(kReturnButton)) back->setEnabled(true);
}

void Scene_Room::pairingBegun() {
    EnableAllButton(false);
    EnableButton(StartButton, false);
    AddCountDown();
}

void Scene_Room::pairingDone(std::unique_ptr<AbstractData> pairing) {
    // The loading scene, which opens before the handler returns, takes this copy: the message
    // itself stays the frame's until the handler is done with it.
    pairing_ = std::move(pairing);
    EnableAllButton(false);
    EnableButton(StartButton, false);
    RemoveCountDown();
    gameStart();
}

// Undoes what pairingBegun did, so the owner can change the room or start again.
void Scene_Room::pairingRefused() {
    RemoveCountDown();
    EnableAllButton(true);
    fade(lookupClientText("E_ROOM_TEAMFAIL"));
}

void Scene_Room::roomLeft(bool kicked) {
    if (kicked) fade(lookupClientText("E_ROOM_KICK"));
    leaveRoom();
}

void Scene_Room::leaveRoom() {
    pq::navigation().hall.open(pq::SceneTag::Hall);
}

void Scene_Room::gameStart() {
    // The controls are freed again before leaving.
    EnableAllButton(true);
    auto channel = std::make_unique<ChatChangeChannel>();
    channel->location = kBattleChannel;
    Send(std::move(channel), true, false);
    // Hands the stored pairing over, and pairing_ is empty afterwards; pairingDone has to fill it
    // before each call.
    pq::navigation().pvpLoading(std::move(pairing_));
}

bool Scene_Room::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        // A failed invitation says nothing about the match, so a running countdown and the locked
        // buttons stay. Any other error may mean that a request was turned down, and the room is
        // opened again. Either way the message is not passed on to Layer_Frame.
        if (!(message->main == RoomInvite::kMain && message->sub == RoomInvite::kSub)) {
            RemoveCountDown();
            EnableAllButton(true);
        }
        endLoading();
        return false;
    }
    endLoading();
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void Scene_Room::subscribeRoomUpdates() {
    on<RoomEnterRoomOk>([this](RoomEnterRoomOk& update) {
        kvt_global& g = WKVT_GLOBAL;
        update.autoDelete = false;
        // Ownership moves to the account state, and the previous record is dropped, so pointers
        // taken from room() before this are no longer good. It has to happen before reBuildRoom,
        // which would otherwise draw the old room once more.
        g.account.enterRoomReply.reset(&update);
        reBuildRoom();
        upDateMap(update.mapId);
        setInivteButton();
        if (serverMenu_) showServerMode(update.serverMode);
        g.roomValue = update.serverMode;
    });
}

// The reply is copied into the account's own data if that exists, and the seats are drawn again
// afterwards.
void Scene_Room::onPlayerInfo(PlayerGetPlayerInfoOk& info) {
    kvt_global& g = WKVT_GLOBAL;
    if (g.account.actorInfo) info.tranferToAccountRoleActorLoginOk(*g.account.actorInfo);
    setSeatData();
}

// An id of 0 among the counted rows is an open slot. The ids 5, 0, 7 clear bit 2 and turn flags of
// 3 into 1, which brings up the hint; 5, 6, 7 turn 1 into 3 and take it away. skillHintShown_ lets
// the hint change only when the state does, so repeated replies do not stack bubbles.
void Scene_Room::onProps(const PlayerGetPlayerPropOk& props) {
    const size_t n = pq::rowsPresent(props.count, props.ids.size());
    const bool empty = std::find(props.ids.begin(), props.ids.begin() + static_cast<long>(n), 0) !=
                       props.ids.begin() + static_cast<long>(n);
    loadoutFlags_ = empty ? (loadoutFlags_ & ~2) : (loadoutFlags_ | 2);
    if (!WKVT_GLOBAL.teachRunning && ownLevel() <= hintLevelLimit()) {
        if (!skillHintShown_ && loadoutFlags_ != 3) {
            addSkillButtonEffect();
            skillHintShown_ = true;
        } else if (skillHintShown_ && loadoutFlags_ == 3) {
            RemoveSkillButtonEffect();
            skillHintShown_ = false;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// System bar, guided steps and the loadout hint

void Scene_Room::InitSysButton() {
    // Without the hook a note is logged and the room goes on without the bar; setSysButtonData
    // copes with its absence.
    if (!pq::uiHooks().systemBar) return pq::logMissingHook("systemBar");
    if ((systemBar_ = pq::uiHooks().systemBar())) addChild(systemBar_, kSystemBarZ);
}

void Scene_Room::setSysButtonData(bool enabled) {
    // The bar's buttons sit in its menus, its own chat button in its global menu.
    if (!systemBar_) return;
    for (const auto& child : systemBar_->children()) {
        if (!dynamic_cast<eng::Menu*>(child.get())) continue;
        for (const auto& item : child->children())
            if (auto* button = dynamic_cast<eng::MenuItem*>(item.get()))
                button->setEnabled(enabled);
    }
}

// Runs on each frame but shows the prompt only once, when the tutorial has reached the start step.
void Scene_Room::updateToShowBeginGame(float) {
    kvt_global& g = WKVT_GLOBAL;
    if (startPromptShown_ || !g.teachRunning || g.teachStep != kStartStep) return;
    startPromptShown_ = true;
    TeachStepLook look;
    look.open = eng::Rect(g.language == "en" ? 430 : 410, 120, 228, 94);
    look.text = "E_TEACH_DIALOG_31";
    look.bubbleAt = eng::Vec2(250, 385);
    look.bubbleScaleY = 0.7f;
    look.bubbleZ = 3;
    startPrompt_.show(this, look);
}

// Swaps the loadout button's normal picture for the flashing one and adds a bubble under a tag of
// its own. hideSkillHint and RemoveSkillButtonEffect find the bubble by that tag.
void Scene_Room::addSkillButtonEffect() {
    const TeachStepLook look = loadoutStepLook();
    auto* loadout = dynamic_cast<eng::MenuItemSprite*>(button(LoadoutButton));
    if (!loadout) return;
    if (eng::Ptr<eng::Node> flash =
            pq::sheetLoop(look.highlight, 3, look.highlightFrame, 0.1f, false)) {
        if (look.highlightScaleX != 1) flash->setScaleX(look.highlightScaleX);
        loadout->setNormalImage(flash.get());
    }
    auto bubble = WDialog::node();
    bubble->pushString(lookupClientText("E_SKILL_DIALOG"));
    bubble->setDialogPosition(eng::Vec2(50, 450));
    bubble->autoAdaptDialog(false, false);
    addChild(bubble, zOrder() + 1, kSkillHintTag);
}

// Only hides the bubble. The flash and skillHintShown_ stay until onProps sees a complete loadout,
// so a look into the loadout does not bring up a second bubble.
void Scene_Room::hideSkillHint() {
    if (eng::Node* bubble = childByTag(kSkillHintTag)) bubble->setVisible(false);
}

// Puts the still picture back on the loadout button and removes the bubble, also when
// hideSkillHint has hidden it before.
void Scene_Room::RemoveSkillButtonEffect() {
    if (auto* loadout = dynamic_cast<eng::MenuItemSprite*>(button(LoadoutButton)))
        if (auto normal = pq::plistSprite(roomPicture("skill_nor.png")))
            loadout->setNormalImage(normal.get());
    removeChildByTag(kSkillHintTag);
}

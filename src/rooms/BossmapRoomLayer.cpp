/*
 * Fits the shared room screen, Scene_Room, to boss-map rooms. The server's latest room record is
 * kept in WKVT_GLOBAL, and refreshView turns it into view_, the general form that the shared code
 * reads through room(). A new record is stored first and then redrawn by reBuildRoom, while the
 * player's actions go out as boss-map messages through the send methods. Pairing leads to
 * gameStart, which hands its result to the loading screen.
 */
#include "rooms/BossmapRoomLayer.h"

#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/Columns.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "rooms/BossmapInfo.h"
#include "rooms/BossmapRules.h"
#include "rooms/RoomCalls.h"
#include "rooms/RoomRules.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/WuiHelper.h"

using namespace pq::rooms::calls;

namespace {

constexpr const char* kFont = "Helvetica";
constexpr float kTitleFont = 36;
/// The map's title ends at this distance from the window's right edge, keeps this far from the
/// room's number and is one line of its size high.
constexpr float kModeTitleRightClear = 190, kModeTitleGap = 20, kModeTitleHeight = 44;
/// The friend picker stands over everything in the room; the owner's menu just over the seats.
constexpr int kPickerZ = 100, kOwnerMenuZ = 1;

// Fetched anew by each method that needs it, because the handler for a new record destroys the old
// one and a stored pointer would dangle.
const BossmapRoomEnterRoomOk* keptRoom() {
    return dynamic_cast<const BossmapRoomEnterRoomOk*>(WKVT_GLOBAL.account.bossmapEnterReply.get());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The owner's menu

eng::Ptr<BossMapRoomOwnerFunc> BossMapRoomOwnerFunc::node() {
    auto menu = eng::Ptr<BossMapRoomOwnerFunc>::adopt(new BossMapRoomOwnerFunc());
    menu->setIsTouchEnabled(true, false);
    return menu;
}

// A kick is the same message as leaving, only with the seat of another player: the menu's seat
// instead of one's own.
void BossMapRoomOwnerFunc::sendKick() {
    const BossmapRoomEnterRoomOk* room = keptRoom();
    if (!room) return;
    auto kick = std::make_unique<BossmapRoomQuitRoom>();
    kick->roomId = room->roomId;
    kick->seatIndex = seat();
    Send(std::move(kick), true, false);
}

// ---------------------------------------------------------------------------------------------
// The room

eng::Ptr<eng::Scene> BossmapRoomLayer::scene(int tag) {
    return pq::screenScene<BossmapRoomLayer>(tag);
}

BossmapRoomLayer::BossmapRoomLayer() {
    pickerZ_ = kPickerZ;
    ownerMenuZ_ = kOwnerMenuZ;
}

eng::Ptr<BossmapRoomLayer> BossmapRoomLayer::node() {
    auto layer = eng::Ptr<BossmapRoomLayer>::adopt(new BossmapRoomLayer());
    layer->setIsTouchEnabled(true, false);
    // Fills view_ right away, so that room() can answer before InitData has run.
    layer->refreshView();
    return layer;
}

const BossmapRoomEnterRoomOk* BossmapRoomLayer::bossmapRoom() const {
    return keptRoom();
}

// Points into this layer's own copy, whose contents change with each refreshView. Null means that
// no room record is kept.
const RoomEnterRoomOk* BossmapRoomLayer::room() const {
    return hasView_ ? &view_ : nullptr;
}

// Without a record view_ keeps its old contents, so it may be read only when hasView_ is true.
void BossmapRoomLayer::refreshView() {
    const BossmapRoomEnterRoomOk* record = keptRoom();
    hasView_ = record != nullptr;
    if (record) view_ = pq::rooms::asRoomRecord(*record);
}

bool BossmapRoomLayer::isOwner() const {
    const BossmapRoomEnterRoomOk* record = keptRoom();
    // An own id of 0 or less never counts as owner, even if the record's owner id were the same
    // number.
    return record && ownId() > 0 && record->ownerId == ownId();
}

void BossmapRoomLayer::onEnter() {
    Scene_Room::onEnter();
    WuiHelper::setPageId(kPage);
    WuiHelper::setParentPageId(kPage);
    // Back from a boss battle the player may have levelled up: the room shows it, as the
    // player-versus-player room does.
    schedule(&BossmapRoomLayer::watchLevelUp);
}

// view_ is refreshed first because the ready state is read from it. init_RoomID comes before
// init_BattleMode, which measures the room's number to find the space left for its title. Without
// a record the screen is still built, with kSeats seats and no number.
void BossmapRoomLayer::InitData() {
    refreshView();
    setIsTouchEnabled(true, true);
    WuiHelper::addBackGround(this, "gameResources/ui/room/room_bg");
    const BossmapRoomEnterRoomOk* record = keptRoom();
    init_Seat(record ? record->seatCount : kSeats);
    init_Advertisement(true);
    init_RoomButton(hasView_ && pq::rooms::ownReady(view_, ownId()));
    if (record) init_RoomID(record->roomId);
    init_Channel();
    init_BattleMode();
    InitSysButton();
    InitCloseButton();
    init_MapButton();
    protocolGetPlayerInfo();
}

void BossmapRoomLayer::InitProtocol() {
    enterRoomChannel();
    on<BossmapRoomEnterRoomOk>([this](BossmapRoomEnterRoomOk& update) {
        // The account takes over the message itself, not a copy. Clearing autoDelete keeps it from
        // being deleted after the dispatch as well, and reset then frees the record held before.
        // reBuildRoom must come last, since it reads the stored record.
        update.autoDelete = false;
        WKVT_GLOBAL.account.bossmapEnterReply.reset(&update);
        reBuildRoom();
    });
    on<BossmapRoomQuitRoomOk>([this](BossmapRoomQuitRoomOk& left) { roomLeft(left.kicked); });
    on<BossmapRoomMakePair>([this](BossmapRoomMakePair&) { pairingBegun(); });
    on<BossmapRoomMakePairFail>([this](BossmapRoomMakePairFail&) { pairingRefused(); });
    on<BossmapRoomMakePairOk>([this](BossmapRoomMakePairOk& paired) {
        // pairingDone takes ownership, while this message still belongs to the dispatch, so it
        // gets a copy.
        pairingDone(std::make_unique<BossmapRoomMakePairOk>(paired));
    });
    on<PlayerGetPlayerInfoOk>([this](PlayerGetPlayerInfoOk& info) { onPlayerInfo(info); });
    // The worn equipment answers nothing here.
    on<PlayerGetBodyEquipmentOk>([](PlayerGetBodyEquipmentOk&) {});
}

// reBuildRoom does not redo this label, so a new record leaves it as InitData made it. In a window
// 960 wide it is centred at x 410.
void BossmapRoomLayer::init_Channel() {
    const BossmapRoomEnterRoomOk* record = keptRoom();
    if (title_) title_->removeFromParent();
    title_ = eng::Label::create(record ? record->value14 : std::string(), kFont, kTitleFont);
    title_->setPosition(eng::Vec2(WUtil::GetWindowSize().width / 2 - 70, 603));
    addChild(title_, 1);
}

void BossmapRoomLayer::init_BattleMode() {
    const BossmapRoomEnterRoomOk* record = keptRoom();
    if (modeTitle_) modeTitle_->removeFromParent();
    // Without a record the method returns early, and the pointer would otherwise still hold the
    // label just removed.
    modeTitle_ = nullptr;
    if (!record) return;
    const std::string text =
        record->bossmapName + "(" + pq::rooms::difficultyText(record->difficulty, false) + ")";
    // It has the top band from the room's number to its right end: a longer title shrinks,
    // then ends in an ellipsis, rather than run over the number.
    const float right = WUtil::GetWindowSize().width - kModeTitleRightClear;
    // In a window 960 wide the title ends at 770. A room number ending at 300 makes `left` 320 and
    // the box 450 wide; without a number the box starts at the window's edge.
    const float left = roomNumber_ ? roomNumber_->boundingBox().maxX() + kModeTitleGap : 0;
    modeTitle_ =
        eng::Label::create(text, kFont, kTitleFont, eng::Size(right - left, kModeTitleHeight),
                           eng::TextAlign::Right, eng::VerticalAlign::Center);
    modeTitle_->setAnchorPoint(eng::Vec2(1, 0.5f));
    modeTitle_->setPosition(eng::Vec2(right, 603));
    addChild(modeTitle_, 1);
}

void BossmapRoomLayer::init_MapButton() {
    // The button is made once. Its enabled state is set here for the first time and later by
    // EnableAllButton, under the same owner rule.
    if (getGlobalMenuItemByTag(kMapButton)) return;
    const std::string normal = "gameResources/ui/bossmap/change_difficulty.png";
    auto item = pq::plistItem(normal, "gameResources/ui/bossmap/change_difficulty_sel.png", normal,
                              nullptr);
    if (!item) return;
    addGlobalItem(item.get(), kMapButton, 800, 160);
    item->setEnabled(isOwner());
}

// The view is renewed before anything is drawn from it. The mode title is redone too, since a new
// record may bring another difficulty.
void BossmapRoomLayer::reBuildRoom() {
    refreshView();
    setSeatData();
    setRoomButtonData();
    init_BattleMode();
}

// Renews the view itself, so a call that does not come through reBuildRoom also fills the seats
// from the latest record.
void BossmapRoomLayer::setSeatData() {
    refreshView();
    Scene_Room::setSeatData();
}

void BossmapRoomLayer::EnableAllButton(bool enabled) {
    Scene_Room::EnableAllButton(enabled);
    EnableButton(InviteButton, enabled);
    // Switching all buttons on must not give the difficulty button to a guest, so the owner check
    // applies here as well. The button may not exist yet, hence the null test.
    if (eng::MenuItem* change = getGlobalMenuItemByTag(kMapButton))
        change->setEnabled(enabled && isOwner());
}

// The room's requests, with the boss-map family's messages.
void BossmapRoomLayer::sendInvite(int32_t playerId) {
    // The function captures its arguments by reference, here and in the senders below, so it has
    // to run before sendForRoom returns.
    sendForRoom<BossmapRoomInvite>([&](BossmapRoomInvite& invite) { invite.playerId = playerId; });
}

void BossmapRoomLayer::sendMakePair() {
    sendForRoom<BossmapRoomMakePair>([](BossmapRoomMakePair&) {});
}

void BossmapRoomLayer::sendReady(int seat, bool ready) {
    sendForRoom<BossmapRoomGameReady>([&](BossmapRoomGameReady& message) {
        message.seatIndex = seat;
        message.ready = ready;
    });
}

void BossmapRoomLayer::sendQuit(int seat) {
    sendForRoom<BossmapRoomQuitRoom>([&](BossmapRoomQuitRoom& quit) { quit.seatIndex = seat; });
}

void BossmapRoomLayer::moveToSeat(int own, int target) {
    // Without the loading notice, unlike the room's.
    sendForRoom<BossmapRoomUpdateSeat>([&](BossmapRoomUpdateSeat& move) {
        move.seatIndex = own;
        move.targetSeat = target;
    });
}

// Gives the shared room code the menu whose kick is sent as a boss-map message.
eng::Ptr<RoomOwnerFunc> BossmapRoomLayer::newOwnerMenu() {
    return BossMapRoomOwnerFunc::node();
}

void BossmapRoomLayer::viewSeatPlayer(int32_t playerId) {
    // Given only the player: the view keeps its social shortcuts.
    viewPlayer(playerId, true);
}

void BossmapRoomLayer::leaveRoom() {
    pq::navigation().selectBossmap.open(pq::SceneTag::SelectBossmap);
}

void BossmapRoomLayer::onClickGlobalMenu(eng::MenuItem* item) {
    if (item->tag() != kMapButton) return Scene_Room::onClickGlobalMenu(item);
    click();
    const BossmapRoomEnterRoomOk* record = keptRoom();
    if (!record) return;
    // Checked again although the button is disabled for guests, because the owner in the record
    // can change after the button was last set.
    if (!isOwner()) return fade(lookupClientText("E_NO_CHANGE_DIFFICULTY"));
    eng::Scene* scene = running();
    if (!scene) return;
    auto popup = BossmapInfo::node();
    // The map and the difficulty have to be set before the popup is added, since entering asks for
    // that map and the choices then mark that difficulty. No stars are set: in a room the popup
    // takes them from the record.
    popup->setMapId(record->bossmapId);
    popup->setContext(BossmapInfo::ChangeDifficulty);
    popup->setDifficulty(record->difficulty);
    // Only one such popup stands on the scene at a time; an earlier one is removed first.
    scene->removeChildByTag(kInfoTag);
    scene->addChild(popup, 1, kInfoTag);
}

void BossmapRoomLayer::gameStart() {
    EnableAllButton(true);
    // The pairing result is handed over to the loading screen, so pairing_ must not be read after
    // this.
    pq::navigation().bossLoading(std::move(pairing_));
}

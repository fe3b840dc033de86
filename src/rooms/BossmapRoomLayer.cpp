#include "rooms/BossmapRoomLayer.h"

#include "core/ClientTexts.h"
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
#include "protocol/chat/ChatMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "rooms/BossmapInfo.h"
#include "rooms/BossmapRules.h"
#include "rooms/RoomRules.h"
#include "ui/Navigation.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/SceneTag.h"
#include "ui/WuiHelper.h"

namespace {

constexpr int kButtonSound = 3;
constexpr int kRoomChannel = 3;
constexpr const char* kFont = "Helvetica";
constexpr float kTitleFont = 36;

void fade(const std::string& text) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(text, WNotifyManager::kFadingText);
}

void endLoading() {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
}

int32_t ownId() {
    const auto& info = WKVT_GLOBAL.account.actorInfo;
    return info ? info->playerId : 0;
}

int ownVip() {
    const auto& info = WKVT_GLOBAL.account.actorInfo;
    return info ? info->vipLevel : 0;
}

const BossmapRoomEnterRoomOk* keptRoom() {
    return dynamic_cast<const BossmapRoomEnterRoomOk*>(WKVT_GLOBAL.account.bossmapEnterReply.get());
}

eng::Scene* running() {
    return eng::Director::instance().runningScene();
}

void viewPlayer(int32_t id, bool inRoom) {
    pq::ViewPlayerRequest request;
    request.playerId = id;
    request.entrance = 10001;
    request.shortcutsAllowed = !inRoom;
    if (auto view = pq::navigation().viewPlayerPopup(request))
        if (eng::Scene* scene = running()) scene->addChild(view, 30);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The owner's menu

eng::Ptr<BossMapRoomOwnerFunc> BossMapRoomOwnerFunc::node() {
    auto menu = eng::Ptr<BossMapRoomOwnerFunc>::adopt(new BossMapRoomOwnerFunc());
    menu->setIsTouchEnabled(true, false);
    return menu;
}

void BossMapRoomOwnerFunc::ClickButton(eng::MenuItem* item) {
    WMusic::shareMusic().PlaySound(kButtonSound);
    if (item->tag() == KickButton) {
        const BossmapRoomEnterRoomOk* room = keptRoom();
        if (kickRefused()) {
            fade(lookupClientText("E_ROOM_PLAYER_IS_VIP"));
        } else if (room) {
            auto kick = std::make_unique<BossmapRoomQuitRoom>();
            kick->roomId = room->roomId;
            kick->seatIndex = seat();
            Send(std::move(kick), true, false);
        }
    } else if (item->tag() == ViewButton) {
        viewPlayer(playerId(), true);
    }
    close();
}

// ---------------------------------------------------------------------------------------------
// The room

eng::Ptr<eng::Scene> BossmapRoomLayer::scene(int tag) {
    return pq::screenScene<BossmapRoomLayer>(tag);
}

eng::Ptr<BossmapRoomLayer> BossmapRoomLayer::node() {
    auto layer = eng::Ptr<BossmapRoomLayer>::adopt(new BossmapRoomLayer());
    layer->setIsTouchEnabled(true, false);
    layer->refreshView();
    return layer;
}

const BossmapRoomEnterRoomOk* BossmapRoomLayer::bossmapRoom() const {
    return keptRoom();
}

const RoomEnterRoomOk* BossmapRoomLayer::room() const {
    return hasView_ ? &view_ : nullptr;
}

void BossmapRoomLayer::refreshView() {
    const BossmapRoomEnterRoomOk* record = keptRoom();
    hasView_ = record != nullptr;
    if (record) view_ = pq::rooms::asRoomRecord(*record);
}

bool BossmapRoomLayer::isOwner() const {
    const BossmapRoomEnterRoomOk* record = keptRoom();
    return record && ownId() > 0 && record->ownerId == ownId();
}

void BossmapRoomLayer::onEnter() {
    Scene_Room::onEnter();
    WuiHelper::setPageId(kPage);
    WuiHelper::setParentPageId(kPage);
}

void BossmapRoomLayer::onExit() {
    Scene_Room::onExit();
}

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
    auto channel = std::make_unique<ChatChangeChannel>();
    channel->location = kRoomChannel;
    Send(std::move(channel), true, false);
    for (auto [main, sub] : {std::pair{BossmapRoomEnterRoomOk::kMain, BossmapRoomEnterRoomOk::kSub},
                             {BossmapRoomQuitRoomOk::kMain, BossmapRoomQuitRoomOk::kSub},
                             {BossmapRoomMakePair::kMain, BossmapRoomMakePair::kSub},
                             {BossmapRoomMakePairFail::kMain, BossmapRoomMakePairFail::kSub},
                             {static_cast<int>(Family::BossmapRoom), 25},
                             {PlayerGetPlayerInfoOk::kMain, PlayerGetPlayerInfoOk::kSub},
                             {PlayerGetBodyEquipmentOk::kMain, PlayerGetBodyEquipmentOk::kSub}})
        RegistryNetCallback(main, sub);
}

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
    modeTitle_ = nullptr;
    if (!record) return;
    const std::string text =
        record->bossmapName + "(" + pq::rooms::difficultyText(record->difficulty, false) + ")";
    modeTitle_ = eng::Label::create(text, kFont, kTitleFont);
    modeTitle_->setAnchorPoint(eng::Vec2(1, 0.5f));
    modeTitle_->setPosition(eng::Vec2(WUtil::GetWindowSize().width - 190, 603));
    addChild(modeTitle_, 1);
}

void BossmapRoomLayer::init_MapButton() {
    if (getGlobalMenuItemByTag(kMapButton)) return;
    const std::string normal = "gameResources/ui/bossmap/change_difficulty.png";
    auto item = pq::plistItem(normal, "gameResources/ui/bossmap/change_difficulty_sel.png", normal,
                              nullptr);
    if (!item) return;
    addGlobalItem(item.get(), kMapButton, 800, 160);
    item->setEnabled(isOwner());
}

void BossmapRoomLayer::reBuildRoom() {
    refreshView();
    setSeatData();
    setRoomButtonData();
    init_BattleMode();
}

void BossmapRoomLayer::setSeatData() {
    refreshView();
    Scene_Room::setSeatData();
}

void BossmapRoomLayer::EnableAllButton(bool enabled) {
    Scene_Room::EnableAllButton(enabled);
    EnableButton(InviteButton, enabled);
    if (eng::MenuItem* change = getGlobalMenuItemByTag(kMapButton))
        change->setEnabled(enabled && isOwner());
}

bool BossmapRoomLayer::checkIsCanStart() {
    if (!isOwner() || !hasView_) return false;
    EnableAllButton(true);
    const bool can = pq::rooms::canStart(view_);
    if (!can) EnableButton(StartButton, false);
    return can;
}

void BossmapRoomLayer::onClickButton(eng::MenuItem* item) {
    const BossmapRoomEnterRoomOk* record = keptRoom();
    if (!record || item->tag() == LoadoutButton) return Scene_Room::onClickButton(item);
    WMusic::shareMusic().PlaySound(kButtonSound);
    const int32_t roomId = record->roomId;
    switch (item->tag()) {
    case InviteButton: {
        pq::WeakLifeline alive = lifeline();
        auto picker =
            pq::navigation().friendPicker([this, alive, roomId](int id, const std::string&) {
                if (!pq::alive(alive)) return;
                auto invite = std::make_unique<BossmapRoomInvite>();
                invite->roomId = roomId;
                invite->playerId = id;
                Send(std::move(invite), true, false);
                fade(lookupClientText("E_ROOM_SENDINVITE"));
            });
        if (picker) addChild(picker, 100);
        return;
    }
    case StartButton: {
        if (!isOwner()) return;
        EnableAllButton(false);
        EnableButton(StartButton, false);
        AddCountDown();
        auto pair = std::make_unique<BossmapRoomMakePair>();
        pair->roomId = roomId;
        Send(std::move(pair), true, false);
        return;
    }
    case ReadyButton:
    case CancelButton: {
        const int own = pq::rooms::ownSeat(view_, ownId());
        if (own < 0) return; // in no seat: nothing to change
        const bool ready = !pq::rooms::ownReady(view_, ownId());
        setReadyButton(ready);
        auto message = std::make_unique<BossmapRoomGameReady>();
        message->roomId = roomId;
        message->seatIndex = own;
        message->ready = ready;
        Send(std::move(message), true, false);
        return;
    }
    default: return;
    }
}

void BossmapRoomLayer::onClickGlobalMenu(eng::MenuItem* item) {
    WMusic::shareMusic().PlaySound(kButtonSound);
    const BossmapRoomEnterRoomOk* record = keptRoom();
    if (!record) return;
    if (item->tag() == kReturnButton) {
        auto quit = std::make_unique<BossmapRoomQuitRoom>();
        quit->roomId = record->roomId;
        quit->seatIndex = pq::rooms::ownSeat(view_, ownId());
        Send(std::move(quit), true, false);
        return;
    }
    if (item->tag() != kMapButton) return;
    if (!isOwner()) return fade(lookupClientText("E_NO_CHANGE_DIFFICULTY"));
    eng::Scene* scene = running();
    if (!scene) return;
    auto popup = BossmapInfo::node();
    popup->setMapId(record->bossmapId);
    popup->setContext(BossmapInfo::ChangeDifficulty);
    popup->setDifficulty(record->difficulty);
    scene->removeChildByTag(kInfoTag);
    scene->addChild(popup, 1, kInfoTag);
}

void BossmapRoomLayer::onClickSeat(eng::MenuItem* item) {
    WMusic::shareMusic().PlaySound(kButtonSound);
    const BossmapRoomEnterRoomOk* record = keptRoom();
    const int i = item->tag();
    if (!record || !hasView_ || !pq::columnAt(record->seatOpen, i, false)) return;
    const int32_t self = ownId();
    const int own = pq::rooms::ownSeat(view_, self);
    if (own < 0 || (pq::rooms::ownReady(view_, self) && !isOwner())) return;
    const int32_t id = pq::columnAt(record->playerIds, i, 0);
    if (id <= 0) {
        auto move = std::make_unique<BossmapRoomUpdateSeat>();
        move->roomId = record->roomId;
        move->seatIndex = own;
        move->targetSeat = i;
        Send(std::move(move), true, false);
        return;
    }
    if (id == self) return Scene_Room::onClickSeat(item);
    if (!isOwner()) return viewPlayer(id, false);
    auto menu = BossMapRoomOwnerFunc::node();
    const bool refused = pq::columnAt(record->vipProtected, i, false) &&
                         ownVip() < pq::columnAt(record->vipLevel, i, 0);
    menu->setSeat(i, id, refused);
    const eng::Vec2 top = item->convertToWorldSpace(eng::Vec2(0, item->contentSize().height));
    addChild(menu, 1);
    menu->setPosition(convertToNodeSpace(top));
}

void BossmapRoomLayer::gameStart() {
    EnableAllButton(true);
    pq::navigation().bossLoading(std::move(pairing_));
}

bool BossmapRoomLayer::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        EnableAllButton(true);
        RemoveCountDown();
        endLoading();
        return false;
    }
    if (message->main != static_cast<int>(Family::BossmapRoom))
        return Scene_Room::OnReceiveCallback(message);
    endLoading();
    if (auto* update = dynamic_cast<BossmapRoomEnterRoomOk*>(message)) {
        message->autoDelete = false;
        WKVT_GLOBAL.account.bossmapEnterReply.reset(update);
        reBuildRoom();
        return true;
    }
    if (auto* left = dynamic_cast<BossmapRoomQuitRoomOk*>(message)) {
        if (left->kicked) fade(lookupClientText("E_ROOM_KICK"));
        pq::navigation().selectBossmap.open(pq::SceneTag::SelectBossmap);
        return true;
    }
    if (auto* paired = dynamic_cast<BossmapRoomMakePairOk*>(message)) {
        // The loading scene takes a copy: the message stays the frame's until this returns.
        pairing_ = std::make_unique<BossmapRoomMakePairOk>(*paired);
        EnableAllButton(false);
        EnableButton(StartButton, false);
        RemoveCountDown();
        gameStart();
        return true;
    }
    if (dynamic_cast<BossmapRoomMakePair*>(message)) {
        EnableAllButton(false);
        EnableButton(StartButton, false);
        AddCountDown();
        return true;
    }
    if (dynamic_cast<BossmapRoomMakePairFail*>(message)) {
        RemoveCountDown();
        EnableAllButton(true);
        fade(lookupClientText("E_ROOM_TEAMFAIL"));
    }
    return true;
}

/*
 * Shows a paged list of online players together with a card for the player's own character.
 * InitData draws the background, registers the reply handlers and requests page 1 and the player's
 * worn equipment. Each list reply replaces players_ and rebuilds the rows, and a touched row reads
 * its id from that same reply. The equipment reply is awaited once per opening and supplies the
 * weapon name for the card.
 */
#include "social/players/OnlinePlayer.h"

#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "protocol/Columns.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "social/friends/FriendLayerHelper.h"
#include "ui/Pictures.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"
#include "widgets/OnlineOwnerInfo.h"

using namespace eng;

namespace {
constexpr const char* kBackground = "gameResources/ui/hall/bg_player.png";
constexpr int kViewPlayerTag = 141;
constexpr int kViewEntrance = 10001;

int32_t ownId() {
    // Without a role record the id is 0.
    const auto* role = WKVT_GLOBAL.account.actorInfo.get();
    return role ? role->playerId : 0;
}
} // namespace

Ptr<OnlinePlayer> OnlinePlayer::node() {
    auto panel = Ptr<OnlinePlayer>::adopt(new OnlinePlayer());
    panel->setIsTouchEnabled(true, false);
    return panel;
}

void OnlinePlayer::InitData() {
    Ptr<Node> back = WuiHelper::addSprite(this, Vec2(0, 0), Vec2(kBackgroundX, kBackgroundY),
                                          kBackground, 0, -1);
    // Without the picture a size of 600 by 420 is assumed. The list is then 412 high and its clip
    // area is shifted by 4, which leaves a margin of 4 at both ends.
    const Size size = back ? back->contentSize() : Size(600, 420);
    list_ = WuiScrollMenu::node();
    list_->setContentSize(Size(size.width, size.height - 8));
    list_->setPosition(Vec2(0, 0));
    list_->setClipPosition(Vec2(kBackgroundX, kBackgroundY + 4));
    list_->setClipContentSize(Size(size.width, size.height - 8));
    addChild(list_, 1);
    // InitProtocol registers the equipment handler only while this flag is set, so the flag comes
    // first, and the requests go out after both.
    ownBodyPending_ = true;
    InitProtocol();
    page_ = 1;
    auto players = std::make_unique<PlayerGetOnlinePlayer>();
    players->page = 1;
    Send(std::move(players), true, false);
    auto worn = std::make_unique<PlayerGetBodyEquipment>();
    worn->playerId = ownId();
    Send(std::move(worn), true, false);
}

void OnlinePlayer::InitProtocol() {
    on<PlayerGetOnlinePlayerOk>([this](PlayerGetOnlinePlayerOk& players) {
        // Moving empties the received message, so from here on the data must be read from
        // players_.
        players_ = std::make_unique<PlayerGetOnlinePlayerOk>(std::move(players));
        rebuild();
        WNotifyManager::shareNotifyManager()->EndShowLoading();
    });
    on<FriendAddFriendOk>([](FriendAddFriendOk&) {
        WNotifyManager::shareNotifyManager()->SendNotifyToShow(
            lookupClientText("E_FRIEND_ADDFRIENDSUCCESS"), WNotifyManager::kFadingText);
    });
    if (!ownBodyPending_) return;
    // Only the own worn equipment asked for on opening; later ones belong to other screens.
    on<PlayerGetBodyEquipmentOk>([this](PlayerGetBodyEquipmentOk& worn) {
        if (!ownBodyPending_) return;
        ownBodyPending_ = false;
        off<PlayerGetBodyEquipmentOk>();
        const int weapon = worn.onGetIndexByType(PlayerGetBodyEquipmentOk::kKindWeapon);
        const std::string name = pq::columnAt(worn.itemDescs, weapon);
        // The global list gets its own copy even when no weapon is worn; the card is built only if
        // one was found.
        WKVT_GLOBAL.account.equipmentList = std::make_unique<PlayerGetBodyEquipmentOk>(worn);
        if (weapon >= 0) InitPlayerInfo(name);
    });
}

bool OnlinePlayer::OnReceiveCallback(AbstractData* message) {
    WNotifyManager* notices = WNotifyManager::shareNotifyManager();
    if (message->isError()) {
        notices->EndShowLoading();
        return false;
    }
    // The base result is ignored: a message without an error counts as handled.
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void OnlinePlayer::InitPlayerInfo(const std::string& weaponName) {
    // The old card goes first so that two never share the tag. If no new card can be made, none is
    // left.
    removeChildByTag(kCardTag);
    Ptr<OnlineOwnerInfo> card = OnlineOwnerInfo::node();
    if (!card) return;
    card->setPosition(Vec2(kCardX, kCardY));
    card->setWeaponName(weaponName);
    addChild(card, 1, kCardTag);
}

Node* OnlinePlayer::card() const {
    return childByTag(kCardTag);
}

void OnlinePlayer::rebuild() {
    if (!list_ || !players_) return;
    // The row and page handlers may be called after the panel is gone, so they test this lifeline
    // before using the panel.
    pq::WeakLifeline weak = lifeline();
    FriendLayerHelper::Handlers handlers;
    handlers.row = [this, weak](int row) {
        if (pq::alive(weak)) onItemClick(row);
    };
    handlers.page = [this, weak](int32_t page) {
        if (pq::alive(weak)) showPage(page);
    };
    page_ = players_->page;
    FriendLayerHelper::initScrollMenu(list_.get(), *players_, handlers,
                                      FriendLayerHelper::LayerType::Online);
}

void OnlinePlayer::showPage(int32_t page) {
    auto request = std::make_unique<PlayerGetOnlinePlayer>();
    // Page 0 or -2 becomes 1; there is no upper limit here. The rows change only when the reply
    // arrives.
    request->page = std::max(page, 1);
    Send(std::move(request), true, true);
}

void OnlinePlayer::onItemClick(int row) {
    if (!players_) return;
    const std::vector<int32_t>& ids = players_->playerIds;
    // With 10 ids, rows 0 to 9 pass and row 10 is ignored.
    if (row < 0 || static_cast<size_t>(row) >= ids.size()) return;
    Scene* scene = Director::instance().runningScene();
    if (!scene) return;
    const int32_t id = ids[static_cast<size_t>(row)];
    if (id == ownId()) {
        if (Ptr<Node> panel = pq::navigation().selfInfoPanel(id))
            scene->addChild(panel, 0, pq::PopupTag::SelfInfo);
        return;
    }
    pq::ViewPlayerRequest request;
    request.playerId = id;
    request.entrance = kViewEntrance;
    request.shortcutsAllowed = !pq::SceneTag::isRoom(scene->tag());
    if (Ptr<Node> view = pq::navigation().viewPlayerPopup(request))
        scene->addChild(view, 0, kViewPlayerTag);
}

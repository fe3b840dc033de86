/*
 * Sends the request that spends a special item and closes the popup once the server's reply says
 * the use worked. A tap on OK goes through onClickGlobalMenu to the subclass's useItem, which
 * first subscribes to the reply type and then sends the request. The reply handler ends in
 * closeUsed, which runs the opener's after-use callback and then the frame's OK action, so the tap
 * alone does not close the popup. The gift pack also has a box animation, which onOpenBag starts
 * and update steps, apart from that exchange.
 */
#include "widgets/ShopItemDialogs.h"

#include "battle/sim/shells/WFadeOutLabel.h"
#include "core/ClientTexts.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "net/NetSocketConnection.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/community/CommunityMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/spree/SpreeMessages.h"
#include "ui/Input.h"
#include "ui/Pictures.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/UiState.h"
#include "widgets/RewardListPopups.h"

using namespace eng;

namespace {
constexpr Color3B kTextColour{52, 21, 1};
constexpr Vec2 kBoxAt{300, 300};
constexpr int kGiftContentsZOrder = 200;

void fade(const char* key) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(lookupClientText(key),
                                                           WNotifyManager::kFadingText);
}

void endLoading() {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
}
} // namespace

// The shared frame -------------------------------------------------------------------------

void ShopItemDialog::setAfterUse(std::function<void()> fn, pq::WeakLifeline owner) {
    afterUse_ = std::move(fn);
    owner_ = std::move(owner);
}

void ShopItemDialog::buildCommonFrame() {
    // OK sits 20 points in from the right, 40 up; close in the top right corner.
    buildFrame("", 20, 40);
}

// At content scale 2 the font and the box height are halved (16 and 48 instead of 32 and 96). The
// width follows the popup at any scale: 500 wide gives a text box of 400.
void ShopItemDialog::addCentredText(const std::string& text) {
    const Size size = contentSize();
    const float scale = pq::ui::contentScale();
    Ptr<Label> label =
        Label::create(text, "Helvetica", scale == 2 ? 16 : 32,
                      Size(size.width * 4 / 5, scale == 2 ? 48 : 96), TextAlign::Center);
    label->setColor(kTextColour);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(label, 1);
}

bool ShopItemDialog::OnReceiveCallback(AbstractData* message) {
    // Runs before the frame sees the message, so the loading notice goes away for errors as well
    // as for good replies.
    endLoading();
    return SearchRoom::OnReceiveCallback(message);
}

void ShopItemDialog::onClickGlobalMenu(MenuItem* item) {
    // OK is caught here so that the frame does not treat it as a plain confirm and close. Other
    // tags, and a null item, go on to the frame.
    if (item && item->tag() == kOkTag) {
        useItem();
        return;
    }
    UI_PushSceneFrame::onClickGlobalMenu(item);
}

void ShopItemDialog::closeUsed() {
    // The callback and the close may both drop references to this popup; the local one keeps it
    // alive until the function returns.
    Ptr<ShopItemDialog> hold(this);
    // The callback runs before the close and is skipped when its owner is gone. owner_ is empty
    // only while setAfterUse has not been called, and then afterUse_ is empty too.
    if (afterUse_ && (!owner_ || pq::alive(*owner_))) afterUse_();
    UI_PushSceneFrame::onOk();
}

// Rename ------------------------------------------------------------------------------------

Ptr<ShopRename> ShopRename::node() {
    Ptr<ShopRename> popup = Ptr<ShopRename>::adopt(new ShopRename());
    popup->setIsTouchEnabled(true, false);
    return popup;
}

void ShopRename::InitData() {
    buildCommonFrame();
    InitInput(lookupClientText("E_SHOP_INPUTNEWNAME"), "gameResources/ui/shop/new_name.png",
              kMaxLength);
    setTitle("gameResources/ui/shop/renamed_the_pen.png");
}

void ShopRename::useItem() {
    const std::string typed = input() ? input()->getString() : std::string();
    // An empty name sends nothing and leaves the popup open for another try.
    if (typed.empty()) return fade("E_SHOP_INPUTNEWNAME2");
    // Kept for onRenamed, which takes the rename as done only when the reply carries this same
    // name.
    sentName_ = typed;
    // The opener has to set mode: with kNone neither branch runs and no request goes out.
    if (mode == kPlayerName) {
        on<PlayerRenameOk>([this](PlayerRenameOk& reply) { onRenamed(reply.newName, true); });
        auto ask = std::make_unique<PlayerRename>();
        ask->newName = typed;
        Send(std::move(ask), true, true);
    } else if (mode == kCommunityName) {
        on<CommunityRenameOk>(
            [this](CommunityRenameOk& reply) { onRenamed(reply.newName, false); });
        auto ask = std::make_unique<CommunityRename>();
        ask->newName = typed;
        Send(std::move(ask), true, true);
    }
}

void ShopRename::onRenamed(const std::string& name, bool player) {
    // A reply with another name keeps the popup open and skips the after-use callback. Only the
    // player rename shows a failure text here.
    if (name != sentName_) {
        if (player) fade("E_SHOP_RROCFAIL");
        return;
    }
    fade("E_SHOP_RENAMEOK");
    protocolGetPlayerInfo();
    closeUsed();
}

// Clear failures ----------------------------------------------------------------------------

Ptr<ShopResetBattleNum> ShopResetBattleNum::node() {
    Ptr<ShopResetBattleNum> popup = Ptr<ShopResetBattleNum>::adopt(new ShopResetBattleNum());
    popup->setIsTouchEnabled(true, false);
    return popup;
}

void ShopResetBattleNum::InitData() {
    buildCommonFrame();
    setTitle("gameResources/ui/shop/failure_is_cleared.png");
    addCentredText(lookupClientText("E_SHOP_CLEANUP"));
}

void ShopResetBattleNum::useItem() {
    // Subscribed before the request is sent, so the handler is in place when the reply comes.
    on<BATTLE_ResetFailNumOk>([this](BATTLE_ResetFailNumOk&) {
        fade("E_SHOP_CLEANUPOK");
        closeUsed();
    });
    Send(std::make_unique<BATTLE_ResetFailNum>(), true, true);
}

// Gift pack ---------------------------------------------------------------------------------

Ptr<ShopGiftBag> ShopGiftBag::node() {
    Ptr<ShopGiftBag> popup = Ptr<ShopGiftBag>::adopt(new ShopGiftBag());
    popup->setIsTouchEnabled(true, false);
    return popup;
}

void ShopGiftBag::InitData() {
    buildCommonFrame();
    addCentredText(lookupClientText("E_SPREE_REMARK"));
}

void ShopGiftBag::useItem() {
    on<SpreeGetGiftOk>([this](SpreeGetGiftOk& gift) { onGift(gift); });
    auto ask = std::make_unique<SpreeGetGift>();
    ask->itemId = giftId;
    Send(std::move(ask), true, true);
}

void ShopGiftBag::onGift(const SpreeGetGiftOk& gift) {
    // The contents layer is added to the running scene, not to this popup, so it stays on screen
    // after closeUsed below. Without a running scene the popup still closes, just without showing
    // the contents.
    if (Scene* scene = Director::instance().runningScene())
        if (Ptr<SpreeRewardsLayer> contents = SpreeRewardsLayer::node()) {
            contents->loadData(gift.names, gift.icons,
                               std::vector<int>(gift.counts.begin(), gift.counts.end()));
            scene->addChild(contents, kGiftContentsZOrder);
        }
    closeUsed();
}

void ShopGiftBag::onOpenBag() {
    BoxOpening::Path path;
    path.start = kBoxAt;
    // The stop x equals the start x (300), so the path has no sideways distance.
    path.stopX = kBoxAt.x;
    // When the animation does not start, state_ keeps its value and no updates are scheduled.
    if (!opening_.start(*this, 1, path)) return;
    state_ = kGrowing;
    scheduleUpdate();
}

void ShopGiftBag::update(float dt) {
    // Polled ahead of the state check, so replies are still read on a tick that has nothing left
    // to animate.
    if (NetSocketConnection* connection = WKVT_GLOBAL.getConnection())
        connection->receiveListener();
    if (state_ == kDone) return;
    switch (opening_.step(dt)) {
    case BoxOpening::Growing: state_ = kGrowingMoving; return;
    case BoxOpening::Shrinking: state_ = kShrinking; return;
    // Any step result other than growing or shrinking ends the animation and stops the updates
    // that onOpenBag scheduled.
    default:
        state_ = kDone;
        unscheduleUpdate();
        return;
    }
}

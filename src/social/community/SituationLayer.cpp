/*
 * Shows the war situation of the player's community and lets the player set or cancel an enemy
 * community. SituationLayer asks for the data on each entry and rebuilds its list from every
 * CommunitySendSituation reply, remembering the enemy's id. It passes that id to a
 * SetEnemyCommunityLayer placed above it in the scene. When a change is confirmed, that box
 * requests the situation again before closing, and the list below is redrawn by the reply.
 */
#include "social/community/SituationLayer.h"

#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "protocol/community/CommunityMessages.h"
#include "protocol/community/CommunityRules.h"
#include "social/community/CommunityKit.h"
#include "ui/Input.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"

using namespace eng;
using namespace pq::community;

namespace {
constexpr const char* kFrame = "gameResources/ui/community/approve_community_bg.png";
constexpr const char* kRow = "gameResources/ui/community/approve_listitem_bg.png";

// Takes any Layer_Frame because both popups use it: the situation on entry, and the enemy box
// after a change.
void askSituation(Layer_Frame* frame) {
    auto request = std::make_unique<CommunityGetSituation>();
    request->communityId = WKVT_GLOBAL.communityId;
    frame->Send(std::move(request), true, true);
}
} // namespace

// ---- The situation ---------------------------------------------------------------------------

Ptr<SituationLayer> SituationLayer::node() {
    return Ptr<SituationLayer>::adopt(new SituationLayer());
}

void SituationLayer::onEnter() {
    // The frame and list are built once, while the request goes out on every entry, so re-entering
    // refreshes the figures. Building first means the list exists when the reply comes.
    if (!built_) initial();
    sendProtocol();
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

void SituationLayer::initial() {
    built_ = true;
    WuiHelper::addMessageBox(this);
    centreInWindow(this);
    const pq::WeakLifeline weak = lifeline();
    WuiHelper::addCloseBtn(
        this,
        [this, weak](MenuItem*) {
            if (pq::alive(weak)) onExitClick();
        },
        -1);
    const Size size = contentSize();
    Ptr<Node> frame =
        WuiHelper::addSprite(this, Vec2(0.5f, 0), Vec2(size.width / 2, 140), kFrame, -1, 0);
    // If the picture cannot be loaded, a fixed size keeps the list usable.
    const Size frameSize = frame ? frame->contentSize() : Size(480, 190);
    list_ = WuiScrollMenu::node();
    list_->setContentSize(frameSize);
    list_->setPosition(Vec2(size.width / 2, 140));
    list_->setClipContentSize(frameSize);
    // The list's x is the middle of the box, so its clip area has to begin half a width to the
    // left: for a width of 480 it runs from -240 to 240 around the centre.
    list_->setClipPosition(Vec2(-frameSize.width / 2, 0));
    addChild(list_, 1);
    WuiHelper::addSingleButton(
        this, "gameResources/ui/community_war/community_war_setting.png",
        "gameResources/ui/community_war/community_war_setting_sel.png", "",
        [this, weak](MenuItem*) {
            if (pq::alive(weak)) onEnemyCommunityClick();
        },
        Vec2(size.width / 2, 90), 1);
}

void SituationLayer::sendProtocol() {
    askSituation(this);
}

void SituationLayer::InitProtocol() {
    on<CommunitySendSituation>([this](CommunitySendSituation& reply) {
        // The loading display is ended here for a good reply and in OnReceiveCallback() for an
        // error, as an error never gets to this handler.
        endLoading();
        show(reply);
    });
}

bool SituationLayer::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        endLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

// Draws the whole list anew. Rows are tagged 0 for the total, 1 for the day, 2 for an empty row,
// -1 for the enemy heading and 3 upwards for the entries.
void SituationLayer::show(const CommunitySendSituation& reply) {
    // Every id that is not positive becomes -1, the single value for having no enemy; the enemy
    // box then leaves its input empty.
    enemyId_ = reply.enemyCommunityId > 0 ? reply.enemyCommunityId : -1;
    if (!list_) return;
    // Without this, a second reply would add its rows below the old ones.
    list_->removeAllChildren();
    // In Portuguese the value column of the first two rows starts at x = 150 instead of 220.
    const bool pt = pq::ui::language() == "pt";
    // Gives null when the row picture cannot be made. cell() accepts that, so a missing row is
    // left out and the others still appear.
    auto row = [this](int tag) -> Ptr<MenuItemSprite> {
        Ptr<MenuItemSprite> item = pq::plistItem(kRow, kRow, {}, nullptr);
        if (!item) return nullptr;
        item->setAnchorPoint(Vec2(0.5f, 0));
        list_->addChild(item, 0, tag);
        return item;
    };
    auto cell = [](MenuItemSprite* item, const std::string& value, float x) {
        if (item)
            WuiHelper::addLabel(item, value, Vec2(x, item->contentSize().height / 2), kWhite,
                                Vec2(0, 0.5f), 12);
    };
    Ptr<MenuItemSprite> total = row(0);
    cell(total.get(), text("E_TOTAL_SITUATION"), 70);
    cell(total.get(), reply.totalSituation, pt ? 150 : 220);
    Ptr<MenuItemSprite> day = row(1);
    cell(day.get(), text("E_DAY_SITUATION"), 70);
    cell(day.get(), reply.daySituation, pt ? 150 : 220);
    // Left without cells on purpose: it separates the records from the enemy part.
    row(2);
    Ptr<MenuItemSprite> enemy = row(-1);
    cell(enemy.get(), text("E_ENEMY_COMMUNITY"), 70);
    for (size_t i = 0; i < reply.enemyNames.size(); ++i) {
        // Tags go on after the fixed rows: entry 0 gets tag 3, entry 1 gets tag 4.
        Ptr<MenuItemSprite> entry = row(3 + static_cast<int>(i));
        cell(entry.get(), reply.enemyNames[i], 70);
        // The value column is parallel to the names: a missing value shows empty.
        cell(entry.get(), i < reply.enemyTexts.size() ? reply.enemyTexts[i] : std::string(), 300);
    }
    // Has to follow the last row, since it places the rows that are in the list at that moment.
    list_->alignItemsVerticallyWithPadding(0, true);
}

void SituationLayer::onEnemyCommunityClick() {
    playButtonSound();
    Ptr<SetEnemyCommunityLayer> popup = SetEnemyCommunityLayer::node();
    // Set before the box is added to the scene, because its initial() runs on entry and reads the
    // id for the input.
    popup->setEnemyId(enemyId_);
    // The box is added to the scene, not to this layer, so the two are removed independently.
    // Without a running scene it is simply dropped.
    if (Scene* scene = Director::instance().runningScene()) scene->addChild(popup, 2);
}

void SituationLayer::onExitClick() {
    playButtonSound();
    removeFromParent();
}

// ---- The enemy box ---------------------------------------------------------------------------

Ptr<SetEnemyCommunityLayer> SetEnemyCommunityLayer::node() {
    return Ptr<SetEnemyCommunityLayer>::adopt(new SetEnemyCommunityLayer());
}

// Builds on the first entry only, from the id given by setEnemyId(); an id set later does not
// change the input, though the check on OK uses it.
void SetEnemyCommunityLayer::onEnter() {
    if (!built_) initial();
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

void SetEnemyCommunityLayer::initial() {
    built_ = true;
    popupOn(this, "gameResources/ui/community/create_box_bg.png");
    const Size size = contentSize();
    Ptr<Label> heading = Label::create(text("E_INPUT_ENEMY_COMMUNITY") + ":", "Helvetica", 34);
    heading->setColor(kRowColour);
    heading->setPosition(Vec2(size.width / 2, 250));
    // The Japanese heading is drawn at nine tenths of its size.
    if (pq::ui::language() == "ja") heading->setScale(0.9f);
    addChild(heading, 1);
    WuiHelper::addLabel(text("E_CANCEL_ENEMY_COMMUNITY"), Vec2(size.width / 2, 140), -1, this,
                        kRowColour);
    const pq::WeakLifeline weak = lifeline();
    WuiHelper::addCloseBtn(
        this,
        [this, weak](MenuItem*) {
            if (pq::alive(weak)) onExitClick();
        },
        -1);
    input_ = Input::create(12);
    input_->setBackGround("gameResources/ui/community/community_name_input_bg.png", TextAlign::Left,
                          32, false);
    input_->setPlaceholder(text("E_INPUT_ENEMY_COMMUNITY"));
    input_->setMaxCount(kInputCharacters);
    input_->setTextColor(kRowColour);
    input_->setMoveNode(this);
    input_->setPosition(Vec2(size.width / 2 - 130, 175));
    // Shows the present enemy for editing. With -1 the input stays empty and the placeholder is
    // seen.
    if (enemyId_ > 0) input_->setString(std::to_string(enemyId_));
    addChild(input_, 1);
    WuiHelper::addSingleButton(
        this, localized("gameResources/ui/common/button_ok.png"),
        localized("gameResources/ui/common/button_ok_sel.png"),
        localized("gameResources/ui/common/button_ok_not.png"),
        [this, weak](MenuItem*) {
            if (pq::alive(weak)) onSetEnemyCommunityClick();
        },
        Vec2(size.width / 2, 75), 1);
}

void SetEnemyCommunityLayer::InitProtocol() {
    // One reply serves both directions: isEnemy true confirms a new enemy, false a cancellation,
    // and only the message differs.
    on<CommunitySetEnemyCommunityOk>([this](CommunitySetEnemyCommunityOk& reply) {
        endLoading();
        fadingNotice(
            text(reply.isEnemy ? "E_SET_ENEMY_COMMUNITY_OK" : "E_CANCEL_ENEMY_COMMUNITY_OK"));
        // The situation below refreshes from the next reply.
        askSituation(this);
        // Holds the layer until the handler returns, as the parent's reference may be the last
        // one.
        Ptr<Node> keep(this);
        removeFromParent();
    });
}

bool SetEnemyCommunityLayer::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        endLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void SetEnemyCommunityLayer::onSetEnemyCommunityClick() {
    playButtonSound();
    // The decision rests on the typed text, the present enemy and the player's own community. A
    // missing input counts as empty text.
    const EnemyChoice choice = checkEnemyInput(input_ ? input_->getString() : std::string(),
                                               enemyId_, WKVT_GLOBAL.communityId);
    switch (choice.action) {
    case EnemyAction::NotDigits: return fadingNotice(kNotDigitsNotice);
    // Closes without a request. The three notice cases leave the box open so the input can be
    // corrected.
    case EnemyAction::Close: removeFromParent(); return;
    case EnemyAction::OwnId: return fadingNotice(text("E_NO_SET_SELF_ENEMY"));
    case EnemyAction::AskForId: return fadingNotice(text("E_INPUT_ENEMY_COMMUNITY"));
    // The only case that goes on to the request below; a new EnemyAction that must not send needs
    // its own return.
    case EnemyAction::Request: break;
    }
    auto request = std::make_unique<CommunitySetEnemyCommunity>();
    request->communityId = WKVT_GLOBAL.communityId;
    // Takes the id from the check, not from the text, so the input is parsed in one place.
    request->enemyCommunityId = choice.id;
    Send(std::move(request), true, true);
}

void SetEnemyCommunityLayer::onExitClick() {
    playButtonSound();
    removeFromParent();
}

/*
 * Runs the invite screen and the reward pop-up as a cycle of requests and replies. Opening the
 * screen draws its fixed parts and asks for the information; the reply builds the rest, and each
 * later information reply replaces that part. The buttons send further requests or open a dialog
 * in the running scene. Replies for the list and bind windows also arrive here, and those windows
 * are found again by their tags. A claim opens the pop-up, whose closing asks for the information
 * once more.
 */
#include "social/invite/InviteCodeLayer.h"

#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/task/TaskMessages.h"
#include "social/invite/InviteDialogs.h"
#include "social/invite/InviteFrame.h"
#include "social/invite/InviteRules.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiBaseTipsLayer.h"
#include "ui/WuiHelper.h"
#include "ui/WuiLayer.h"

#include <algorithm>

using namespace eng;
using pq::invite::addCloseButton;
using pq::invite::centre;
using pq::invite::text;
using pq::invite::windowLayer;

namespace {
constexpr const char* kBackground = "gameResources/ui/mail/mail_background.png";
constexpr const char* kTitle = "gameResources/ui/invite/invite_title.png";
constexpr const char* kCaption = "gameResources/ui/invite/invite_name.png";
constexpr const char* kLine = "gameResources/ui/invite/invite_title_line.png";
constexpr const char* kList = "gameResources/ui/invite/button_invitation_list.png";
constexpr const char* kListSel = "gameResources/ui/invite/button_invitation_list_sel.png";
constexpr const char* kBind = "gameResources/ui/invite/button_invitation_code.png";
constexpr const char* kBindSel = "gameResources/ui/invite/button_invitation_code_sel.png";
// Has no file ending, unlike its neighbours, because it goes to stemItem and not to plistItem.
constexpr const char* kClaim = "gameResources/ui/attendance/receive";
constexpr const char* kPopupBack = "gameResources/ui/daily_rewards/bg.png";
constexpr Color3B kCodeColour{235, 45, 45}, kCountColour{50, 182, 255}, kBlack{0, 0, 0};
constexpr int kButtonSound = 3;
constexpr float kRowGap = 6;

WNotifyManager& notices() {
    return *WNotifyManager::shareNotifyManager();
}

Ptr<Label> label(const std::string& words, float size, Color3B colour, Vec2 anchor) {
    Ptr<Label> made = Label::create(words, WuiHelper::kFont, size);
    made->setColor(colour);
    made->setAnchorPoint(anchor);
    return made;
}

/// Texts placed side by side from `at` on, each after the one before.
void textRow(Node* layer, Vec2 at, std::initializer_list<Ptr<Label>> parts,
             std::vector<Ptr<Node>>& made) {
    float x = at.x;
    for (const Ptr<Label>& part : parts) {
        // The anchor is forced to the left edge, whatever the label was made with, because x is
        // where the part begins and then grows by its width.
        part->setAnchorPoint(Vec2(0, 0.5f));
        part->setPosition(Vec2(x, at.y));
        layer->addChild(part);
        made.push_back(part);
        // Uses the measured width, so a longer translation or a number with more digits pushes the
        // following parts along instead of overlapping them.
        x += part->contentSize().width + kRowGap;
    }
}
} // namespace

namespace pq::invite {
// The cell comes back as two nodes, the icon as the result and the background through the pointer.
// Both are recorded, since the caller clears its view by walking `made`; one left out would stay
// on the layer after a refresh.
void addReward(Node* layer, Vec2 at, const std::string& picture, const std::string& name, int count,
               std::vector<Ptr<Node>>& made) {
    Ptr<Node> background;
    Ptr<Node> icon = WuiBaseTipsLayer::addRewardCell(layer, at, picture, name,
                                                     std::to_string(count), &background);
    for (const Ptr<Node>& node : {background, icon})
        if (node) made.push_back(node);
}
} // namespace pq::invite

// ---- The invite screen -----------------------------------------------------------------------

Ptr<InviteCodeLayer> InviteCodeLayer::node() {
    return Ptr<InviteCodeLayer>::adopt(new InviteCodeLayer());
}

// The header only forward-declares MenuItemSprite; here its full type is known when the Ptr
// members are released.
InviteCodeLayer::~InviteCodeLayer() = default;

// The flags are reset before the frame's own onEnter runs, so a list window remembered from an
// earlier stay does not count as open.
void InviteCodeLayer::onEnter() {
    bindResult_ = -1;
    listOpen_ = false;
    InviteFrame::onEnter();
}

// The fixed parts appear at once; everything that depends on the server waits for the reply in
// initView.
void InviteCodeLayer::build() {
    initial();
    Send(std::make_unique<InviteGetInviteInfo>(), true, true);
}

// Ties each reply to its handler. The claim's reply is taken as a bare confirmation: its content
// is not read, and the rewards shown come from the stored information.
void InviteCodeLayer::InitProtocol() {
    on<InviteGetInviteInfoOk>([this](InviteGetInviteInfoOk& info) { initView(info); });
    on<InviteGetInviteListOk>([this](InviteGetInviteListOk& list) { onList(list); });
    on<InviteBindInviteResult>([this](InviteBindInviteResult& result) { onBound(result); });
    on<InviteGetInviteRewardOk>([this](InviteGetInviteRewardOk&) { onClaimed(); });
    onErrorsOf<InviteBindInvite>();
}

// Draws what no reply changes. These nodes are not put in view_, so clearView leaves them
// standing.
void InviteCodeLayer::initial() {
    windowLayer(this);
    const Vec2 c = centre();
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), c, kBackground, 0, 0);
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(c.x, c.y + 270), kTitle, 0, 1);
    // The handlers capture a weak lifeline beside `this` and test it first, since a press may be
    // handled after the layer is gone.
    const pq::WeakLifeline weak = lifeline();
    addCloseButton(this, Vec2(c.x + 350, c.y + 273), 1, [this, weak] {
        if (pq::alive(weak)) onCloseClick();
    });
    const std::string& language = pq::ui::language();
    // The caption's distance left of the centre: 280 for "en" and "pt", 305 for "ko", 300
    // otherwise.
    const float g = language == "en" || language == "pt" ? 280 : language == "ko" ? 305 : 300;
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(c.x - g, c.y + 200), kCaption, 0, 0);
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(c.x, c.y + 18), kLine, 0, 0);
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(c.x, c.y - 190), kLine, 0, 0);
}

// Takes away what the last information reply built. The two button pointers must be dropped too:
// their items sit in a menu held by view_, and onBound would otherwise act on a button that is no
// longer shown.
void InviteCodeLayer::clearView() {
    for (const Ptr<Node>& node : view_)
        node->removeFromParent();
    view_.clear();
    rewards_.clear();
    bind_ = claim_ = nullptr;
}

// Empty until the first information reply has come.
std::string InviteCodeLayer::ownCode() const {
    return info_ ? info_->inviteCode : std::string();
}

void InviteCodeLayer::initView(InviteGetInviteInfoOk& info) {
    notices().EndShowLoading();
    // The message is moved into the layer, because onClaimed and ownCode need it long after this
    // call. From here on `info` is emptied, so the rest reads through `shown`.
    info_ = std::make_unique<InviteGetInviteInfoOk>(std::move(info));
    clearView();
    const InviteGetInviteInfoOk& shown = *info_;
    inviterCode_ = shown.inviterCode;
    // As long as the shortest column: three names, three pictures and two counts give two rewards.
    rewards_ =
        pq::invite::rewardList<_ItemInfo>(shown.rewardNames, shown.rewardIcons, shown.rewardCounts);
    const Vec2 c = centre();
    const std::string& language = pq::ui::language();

    // The own code, left-aligned in a box nearly as wide as the background, beside its caption.
    Ptr<Node> background = pq::plistSprite(kBackground);
    // The sprite is made only to be measured and is not added; 760 stands in when the picture
    // cannot be had.
    const float width = background ? background->contentSize().width : 760;
    Ptr<Label> code =
        Label::create(shown.inviteCode, WuiHelper::kFont, 28, Size(width - 20, 0), TextAlign::Left);
    code->setColor(kCodeColour);
    code->setPosition(Vec2(c.x + pq::invite::ownCodeX(language), c.y + 200));
    addChild(code);
    view_.push_back(code);

    Ptr<Label> explanation =
        Label::create(shown.infoText, WuiHelper::kFont, 24, Size(width - 100, 0), TextAlign::Left);
    explanation->setColor(kBlack);
    explanation->setPosition(Vec2(c.x, c.y + 100));
    addChild(explanation);
    view_.push_back(explanation);

    // Chooses between two arrangements. For these three languages both sentences start at the
    // left, the gifts 27 below the invited players. Otherwise they share one line, with the gifts
    // at the left and the invited players starting right of the centre.
    const bool latin = language == "ja" || language == "en" || language == "pt";
    const float size = latin ? 24 : 26;
    const Vec2 invitedAt = latin ? Vec2(c.x - 340, c.y) : Vec2(c.x + 80, c.y - 15);
    const Vec2 giftAt = latin ? Vec2(c.x - 340, c.y - 27) : Vec2(c.x - 340, c.y - 15);
    // The number is a label of its own between two halves of the sentence, which lets it have
    // another colour.
    textRow(this, invitedAt,
            {label(text("E_INVITE_INVITED1"), size, kBlack, Vec2(0, 0.5f)),
             label(std::to_string(shown.invitedCount), size, kCountColour, Vec2(0, 0.5f)),
             label(text("E_INVITE_INVITED2"), size, kBlack, Vec2(0, 0.5f))},
            view_);
    textRow(this, giftAt,
            {label(text("E_INVITE_GETGIFT1"), size, kBlack, Vec2(0, 0.5f)),
             label(std::to_string(shown.giftCount), size, kCountColour, Vec2(0, 0.5f)),
             label(text("E_INVITE_GETGIFT2"), size, kBlack, Vec2(0, 0.5f))},
            view_);

    const pq::WeakLifeline weak = lifeline();
    // A button whose picture is missing comes back null and is left out, so the menu can hold
    // fewer items without failing.
    std::vector<Ptr<MenuItem>> items;
    if (Ptr<MenuItemSprite> list = pq::plistItem(kList, kListSel, {}, [this, weak](MenuItem*) {
            if (pq::alive(weak)) onListClick();
        })) {
        list->setPosition(Vec2(-210, 0));
        items.push_back(list);
    }
    // Offered only while no inviter is bound. Otherwise bind_ stays null from clearView, which is
    // why its users test it.
    if (inviterCode_.empty()) {
        bind_ = pq::plistItem(kBind, kBindSel, {}, [this, weak](MenuItem*) {
            if (pq::alive(weak)) onBindClick();
        });
        if (bind_) {
            bind_->setPosition(Vec2(75, 0));
            items.push_back(bind_);
        }
    }
    claim_ = pq::stemItem(kClaim, true, [this, weak](MenuItem*) {
        if (pq::alive(weak)) onClaimClick();
    });
    if (claim_) {
        claim_->setPosition(Vec2(290, 0));
        // The claim button is shown even when there is nothing to claim, but then it cannot be
        // pressed.
        claim_->setEnabled(shown.canReceive);
        items.push_back(claim_);
    }
    Ptr<Menu> menu = Menu::create(items);
    // The item positions above are relative to this point: the list button at -210 stands at c.x -
    // 210, c.y - 240.
    menu->setPosition(Vec2(c.x, c.y - 240));
    addChild(menu, 1);
    view_.push_back(menu);

    // The loop runs over the places and indexes rewards_ with the same number, so
    // screenRewardPlaces must not return more places than the count it is given. With fewer
    // places, the surplus rewards are not drawn.
    const std::vector<Vec2> places = pq::invite::screenRewardPlaces(rewards_.size());
    for (size_t i = 0; i < places.size(); ++i)
        pq::invite::addReward(this, Vec2(c.x + places[i].x, c.y + places[i].y), rewards_[i].picture,
                              rewards_[i].name, rewards_[i].count, view_);
}

// ---- What a touch does -----------------------------------------------------------------------

void InviteCodeLayer::onListClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // Makes the coming reply open a new window on page 1 instead of filling one left from an
    // earlier press.
    listOpen_ = false;
    auto ask = std::make_unique<InviteGetInviteList>();
    ask->page = 1;
    Send(std::move(ask), true, true);
}

void InviteCodeLayer::onBindClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    Scene* scene = Director::instance().runningScene();
    if (!scene) return;
    Ptr<InviteBindInviteLayer> bind = InviteBindInviteLayer::node();
    // The dialog compares the typed code with this one, so it is handed over before the dialog can
    // be used.
    bind->setOwnCode(ownCode());
    // Clears an earlier dialog under the same tag, so that repeated presses do not stack them.
    scene->removeChildByTag(kBindTag);
    scene->addChild(bind, kZOrder, kBindTag);
}

// Only sends the request; the pop-up opens in onClaimed once the server agrees.
void InviteCodeLayer::onClaimClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    Send(std::make_unique<InviteGetInviteReward>(), true, true);
}

void InviteCodeLayer::onCloseClick() {
    close();
}

// ---- What a reply does -----------------------------------------------------------------------

void InviteCodeLayer::onList(InviteGetInviteListOk& list) {
    notices().EndShowLoading();
    Scene* scene = Director::instance().runningScene();
    if (!scene) return;
    // The list opened by the last press takes its page changes; it is looked up by its tag
    // and type, since it closes on its own.
    auto* open = dynamic_cast<InviteInfoListLayer*>(scene->childByTag(kListTag));
    // Both tests are needed: the flag says the window belongs to the last press, the pointer that
    // it still exists. If the player closes it while a page is on its way, the pointer is null and
    // a new window opens.
    if (listOpen_ && open) return open->LoadData(list);
    Ptr<InviteInfoListLayer> fresh = InviteInfoListLayer::node();
    scene->removeChildByTag(kListTag);
    scene->addChild(fresh, kZOrder, kListTag);
    fresh->LoadData(list);
    listOpen_ = true;
}

// Closes the dialog, reports success and hides the button without asking for new information. The
// tag is cleared only when a bind dialog really holds it.
void InviteCodeLayer::onBound(const InviteBindInviteResult& result) {
    notices().EndShowLoading();
    if (Scene* scene = Director::instance().runningScene())
        if (dynamic_cast<InviteBindInviteLayer*>(scene->childByTag(kBindTag)))
            scene->removeChildByTag(kBindTag);
    notices().SendNotifyToShow(text("E_STR_INVITE_INPUT_SUCCESS"), WNotifyManager::kFadingText);
    bindResult_ = result.result;
    // Hidden, not removed, so the rest of the view stays as it is. The pointer is null when the
    // last information reply already named an inviter.
    if (bind_) bind_->setVisible(false);
}

void InviteCodeLayer::onClaimed() {
    notices().EndShowLoading();
    Scene* scene = Director::instance().runningScene();
    // Without stored information there are no rewards to show, so no pop-up opens.
    if (!scene || !info_) return;
    Ptr<InviteRewardsLayer> popup = InviteRewardsLayer::node();
    // Must be set, because the pop-up starts with true and would then ask for the sign-in list on
    // closing and leave the callback below unused.
    popup->setFromSignIn(false);
    // This screen asks for its refresh as the pop-up closes, so that the reply finds its asker.
    const pq::WeakLifeline weak = lifeline();
    // The pop-up is a child of the scene, not of this layer, and can outlive it; hence the
    // lifeline test before sending.
    popup->setOnClosed([this, weak] {
        if (pq::alive(weak)) Send(std::make_unique<InviteGetInviteInfo>(), true, true);
    });
    scene->addChild(popup, kZOrder);
    popup->loadData(info_->rewardNames, info_->rewardIcons, info_->rewardCounts);
}

// ---- The reward pop-up -----------------------------------------------------------------------

Ptr<InviteRewardsLayer> InviteRewardsLayer::node() {
    return Ptr<InviteRewardsLayer>::adopt(new InviteRewardsLayer());
}

// A sign-in reward reply fills the pop-up directly, whereas the invite screen calls loadData
// itself.
void InviteRewardsLayer::InitProtocol() {
    on<TaskAttendanceGetRewardOk>([this](TaskAttendanceGetRewardOk& reward) {
        notices().EndShowLoading();
        loadData(reward.rewardNames, reward.rewardIcons, reward.rewardCounts);
    });
}

void InviteRewardsLayer::build() {
    windowLayer(this);
    const Vec2 c = centre();
    // Anchored at its top edge, so the picture hangs down from c.y + 335 whatever its height.
    Ptr<Node> back =
        WuiHelper::addSprite(this, Vec2(0.5f, 1), Vec2(c.x, c.y + 335), kPopupBack, 0, 0);
    const pq::WeakLifeline weak = lifeline();
    addCloseButton(this, Vec2(c.x + 355, c.y + 217), 1, [this, weak] {
        if (pq::alive(weak)) onCloseClick();
    });
    const float width = back ? back->contentSize().width : 760;
    Ptr<Label> title = Label::create(text("E_SPREE_SUCCESS"), WuiHelper::kFont, 32,
                                     Size(width - 20, 0), TextAlign::Center);
    title->setColor(kBlack);
    title->setAnchorPoint(Vec2(0.5f, 1));
    title->setPosition(Vec2(c.x, c.y + 170));
    addChild(title, 1);
}

// May be called again on an open pop-up: the new list replaces the old one and the icons are
// redrawn.
void InviteRewardsLayer::loadData(const std::vector<std::string>& names,
                                  const std::vector<std::string>& pictures,
                                  const std::vector<int32_t>& counts) {
    rewards_ = pq::invite::rewardList<_ItemInfo>(names, pictures, counts);
    showRewards();
}

void InviteRewardsLayer::showRewards() {
    // The old icons go first; otherwise a second load would draw over them.
    for (const Ptr<Node>& icon : icons_)
        icon->removeFromParent();
    icons_.clear();
    const Vec2 c = centre();
    // As on the invite screen, there must be no more places than rewards, since the place number
    // also indexes rewards_.
    const std::vector<Vec2> places = pq::invite::popupRewardPlaces(rewards_.size());
    for (size_t i = 0; i < places.size(); ++i)
        pq::invite::addReward(this, Vec2(c.x + places[i].x, c.y + places[i].y), rewards_[i].picture,
                              rewards_[i].name, rewards_[i].count, icons_);
}

void InviteRewardsLayer::onCloseClick() {
    // Keeps the pop-up alive to the end of this method: close() may release the last other
    // reference, and members are still read after it.
    Ptr<Node> hold(this);
    // The screen below refreshes: the invite screen asks for itself, the sign-in list is asked
    // for here.
    if (fromSignIn_) Send(std::make_unique<TaskGetSignInList>(), true, true);
    close();
    // Runs after closing, so the refresh starts with the pop-up already gone. It is skipped for
    // the sign-in case, which has sent its own request above.
    if (!fromSignIn_ && onClosed_) onClosed_();
}

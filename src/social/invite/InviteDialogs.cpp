/*
 * Implements the two windows that the invite screen opens over the running scene. The bind dialog
 * checks the typed code locally before sending it and leaves a successful result to the invite
 * screen, which removes the dialog. The list window shows one page at a time: its page buttons
 * send a request, the invite screen receives the reply and calls LoadData again, and the rows are
 * rebuilt in the same scroll menu.
 */
#include "social/invite/InviteDialogs.h"

#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "social/invite/InviteFrame.h"
#include "social/invite/InviteRules.h"
#include "ui/Input.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiLayer.h"
#include "ui/WuiScrollMenu.h"

#include <algorithm>

using namespace eng;
using pq::invite::addCloseButton;
using pq::invite::centre;
using pq::invite::text;
using pq::invite::windowLayer;

namespace {
constexpr const char* kDialog = "gameResources/ui/common/dialog_bg.png";
constexpr const char* kTitle = "gameResources/ui/invite/invite_title.png";
constexpr const char* kField = "gameResources/ui/friend/add_friend_input.png";
constexpr const char* kListBack = "gameResources/ui/bulletin/bulletin_dismantle_bg.png";
constexpr const char* kListLine = "gameResources/ui/invite/invite_success_title_line.png";
constexpr const char* kRow = "gameResources/ui/community/item_white_bg.png";
constexpr const char* kRowSel = "gameResources/ui/community/item_sel_bg.png";
constexpr Color3B kBlack{0, 0, 0}, kPageText{69, 23, 6};
constexpr int kReturnKeyDone = 9;
// Tags for finding the labels within a row; their values do not follow the column order, which is
// number, server, player.
constexpr int kNumberTag = 3, kServerTag = 1, kPlayerTag = 2;
constexpr int kNameWidth = 40;

WNotifyManager& notices() {
    return *WNotifyManager::shareNotifyManager();
}

} // namespace

// ---- The bind dialog -------------------------------------------------------------------------

Ptr<InviteBindInviteLayer> InviteBindInviteLayer::node() {
    return Ptr<InviteBindInviteLayer>::adopt(new InviteBindInviteLayer());
}

InviteBindInviteLayer::InviteBindInviteLayer() {
    keepPicturesOnExit();
}

InviteBindInviteLayer::~InviteBindInviteLayer() = default;

// Registers for errors of the bind request only; the success reply is handled by
// InviteCodeLayer::onBound.
void InviteBindInviteLayer::InitProtocol() {
    onErrorsOf<InviteBindInvite>();
}

void InviteBindInviteLayer::build() {
    windowLayer(this);
    const Vec2 c = centre();
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), c, kDialog, 0, 0);
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(c.x, c.y + 140), kTitle, 0, 1);
    input_ = Input::create(pq::ui::doubledFontSize(18));
    input_->setTextColor(Color3B{255, 255, 255});
    input_->setBackGround(kField, TextAlign::Left, 32, false);
    input_->setReturnType(static_cast<WuiTextField::UIReturnKeyType>(kReturnKeyDone));
    input_->setPlaceholder(text("E_STR_INVITECODE_INPUT"));
    input_->setMaxCount(kCodeLimit);
    input_->setMoveNode(this);
    input_->setPosition(Vec2(c.x - 255, c.y - 30));
    addChild(input_, 1);
    // Captured by both button handlers and tested before `this` is used, since the dialog may be
    // removed while a press is pending.
    const pq::WeakLifeline weak = lifeline();
    addCloseButton(this, Vec2(c.x + 254, c.y + 143), 2, [this, weak] {
        if (pq::alive(weak)) onCloseClick();
    });
    WuiHelper::addSingleButton(
        this, pq::stemPicture(pq::kOkStem), pq::stemPicture(pq::kOkStem, "_sel"), {},
        [this, weak](MenuItem*) {
            if (pq::alive(weak)) onItemClickOk();
        },
        Vec2(c.x, c.y - 100), 1);
}

// An empty code and the player's own code are turned down here with a fading notice and no
// request. In both cases the dialog stays open with the text still in the field.
void InviteBindInviteLayer::onItemClickOk() {
    // A missing input field reads as an empty code and so ends in the same notice.
    const std::string code = input_ ? input_->getString() : std::string();
    if (code.empty())
        return notices().SendNotifyToShow(text("E_STR_INVITE_INPUT_EMPTY"),
                                          WNotifyManager::kFadingText);
    // Compares with the code handed over by setOwnCode when the dialog was opened.
    if (pq::invite::isOwnCode(code, ownCode_))
        return notices().SendNotifyToShow(text("E_STR_INVITE_INPUT_ERROR"),
                                          WNotifyManager::kFadingText);
    auto bind = std::make_unique<InviteBindInvite>();
    bind->inviteCode = code; // as typed: not trimmed, not upper-cased
    Send(std::move(bind), true, true);
}

void InviteBindInviteLayer::onCloseClick() {
    close();
}

// Ends the loading display before the frame deals with the message, whose result is passed on
// unchanged.
bool InviteBindInviteLayer::OnReceiveCallback(AbstractData* message) {
    // A refusal leaves the dialog open for another try; the frame shows the server's text.
    notices().EndShowLoading();
    return InviteFrame::OnReceiveCallback(message);
}

// ---- The invited-player list -----------------------------------------------------------------

Ptr<InviteInfoListLayer> InviteInfoListLayer::node() {
    return Ptr<InviteInfoListLayer>::adopt(new InviteInfoListLayer());
}

InviteInfoListLayer::~InviteInfoListLayer() = default;

void InviteInfoListLayer::InitProtocol() {
    onErrorsOf<InviteGetInviteReward>();
}

void InviteInfoListLayer::build() {
    windowLayer(this);
    const Vec2 c = centre();
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), c, kListBack, 0, 0);
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(c.x, c.y + 120), kListLine, 0, 1);
    const pq::WeakLifeline weak = lifeline();
    addCloseButton(this, Vec2(c.x + 275, c.y + 197), 2, [this, weak] {
        if (pq::alive(weak)) onCloseClick();
    });
    // The first heading stands 30 further right in English, at -203 instead of -233 from the
    // centre; the other two do not move.
    const bool english = pq::ui::language() == "en";
    const struct {
        const char* key;
        float x;
    } heads[] = {{"E_INVITECODE_INDEX", english ? -203.0f : -233.0f},
                 {"E_INVITECODE_SERVER", -70},
                 {"E_INVITECODE_PLAYERNAME", 140}};
    for (const auto& head : heads)
        WuiHelper::addLabel(this, text(head.key), Vec2(c.x + head.x, c.y + 160), kBlack,
                            Vec2(0.5f, 1), 14);
}

void InviteInfoListLayer::LoadData(const InviteGetInviteListOk& list) {
    // Numbering restarts with each page loaded, so the first row shown is number 1.
    rows_ = 0;
    initScrollMenu(list);
}

void InviteInfoListLayer::initScrollMenu(const InviteGetInviteListOk& list) {
    // The scroll menu is made with the first page and kept; later pages change only its children,
    // so its place and clipping are set once.
    if (!scroll_) {
        Ptr<Node> back = pq::plistSprite(kListBack);
        // Without the picture a size of 640 by 480 is assumed, which gives a content area of 518.4
        // by 336.
        const Size b = back ? back->contentSize() : Size(640, 480);
        const Vec2 c = centre();
        scroll_ = WuiScrollMenu::node();
        const Size content(b.width * 0.81f, b.height * 0.7f);
        scroll_->setContentSize(content);
        scroll_->setPosition(Vec2(c.x - 5, c.y - 55));
        // The clip area is measured from the menu's middle. With the fallback size it starts at
        // (-264.2, -148) and is 528.4 by 326, a little wider and lower than the content.
        scroll_->setClipPosition(Vec2(-content.width / 2 - 5, -content.height / 2 + 20));
        scroll_->setClipContentSize(Size(content.width + 10, content.height - 10));
        addChild(scroll_, 1);
    }
    // Removes the old page buttons along with the rows, because all of them are added anew below.
    scroll_->removeAllChildren();
    const pq::WeakLifeline weak = lifeline();
    // Copied out of the message, since the button handlers run later, when `list` may no longer
    // exist. Each handler thus keeps the page it was built for.
    const int32_t page = list.page, pageCount = list.pageCount;
    WuiHelper::addPreviousPageItem(
        scroll_.get(), kRow, kRowSel,
        [this, weak, page](MenuItem*) {
            if (pq::alive(weak)) showPage(page - 1);
        },
        page, pageCount, kPageText);
    // Stops at the shorter column, so five names with four texts give four rows.
    const size_t rows = std::min(list.names.size(), list.texts2.size());
    for (size_t i = 0; i < rows; ++i) {
        // The empty handler makes a row plain display: pressing it does nothing.
        Ptr<MenuItemSprite> item = pq::plistItem(kRow, {}, {}, nullptr);
        if (!item) continue;
        item->setAnchorPoint(Vec2(0.5f, 0));
        scroll_->addChild(item, 0, static_cast<int>(i));
        // The number is raised only once the row's item exists, so a skipped row leaves no gap in
        // the numbering. The tag counts from 0, the number from 1.
        initMenuItem(item.get(), {++rows_, list.names[i], list.texts2[i]});
    }
    WuiHelper::addNextPageItem(
        scroll_.get(), kRow, kRowSel,
        [this, weak, page](MenuItem*) {
            if (pq::alive(weak)) showPage(page + 1);
        },
        page, pageCount, kPageText);
    // Comes last, when the page buttons and the rows are all in the menu and can be spaced
    // together.
    scroll_->alignItemsVerticallyWithPadding(4, true);
}

// The x values are in the row's own coordinates and y is half its height, which keeps the three
// labels on its middle line. Server and player names are cut to the width limit so that they stay
// within their columns.
void InviteInfoListLayer::initMenuItem(MenuItem* item, const _ListInfo& row) {
    const float y = item->contentSize().height / 2;
    WuiHelper::addLabel(item, std::to_string(row.number), Vec2(227, y), kBlack, Vec2(0.5f, 0.5f),
                        12)
        ->setTag(kNumberTag);
    WuiHelper::addLabel(item, WUtil::getLimitedString(row.server, kNameWidth), Vec2(392, y), kBlack,
                        Vec2(0.5f, 0.5f), 12)
        ->setTag(kServerTag);
    WuiHelper::addLabel(item, WUtil::getLimitedString(row.player, kNameWidth), Vec2(603, y), kBlack,
                        Vec2(0.5f, 0.5f), 12)
        ->setTag(kPlayerTag);
}

void InviteInfoListLayer::showPage(int32_t page) {
    auto ask = std::make_unique<InviteGetInviteList>();
    // Page numbers start at 1, so a step back from the first page asks for page 1 again instead of
    // 0.
    ask->page = std::max(page, 1);
    // The invite screen takes the reply and refills this list.
    Send(std::move(ask), true, true);
}

void InviteInfoListLayer::onCloseClick() {
    close();
}

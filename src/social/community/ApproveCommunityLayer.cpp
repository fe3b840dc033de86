/*
 * Builds the applicant popup on first entry, asks the server for the applicants on every entry and
 * refresh, and sends the ticked role ids back with one accept-or-refuse flag. The room hands the
 * list reply to initScrollMenu, which drops the old rows and ticks and makes new ones. Three lists
 * carry the state: rowBoxes_ and rowIds_ run parallel in row order, while selected_ holds the
 * ticked ids and decides what a press means. The select-all box is kept in step with them by hand.
 */
#include "social/community/ApproveCommunityLayer.h"

#include "base/Log.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "protocol/community/CommunityMessages.h"
#include "protocol/community/CommunityRules.h"
#include "social/community/CommunityKit.h"
#include "social/community/Scene_CommunityRoom.h"
#include "ui/Pictures.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"
#include "widgets/ShopItem.h"

#include <algorithm>

using namespace eng;
using namespace pq::community;

namespace {
constexpr const char* kFrame = "gameResources/ui/community/approve_community_bg.png";
constexpr const char* kRow = "gameResources/ui/community/approve_listitem_bg.png";
constexpr const char* kUnticked = "gameResources/ui/community/checkbox_unsel.png";
constexpr const char* kTicked = "gameResources/ui/community/checkbox_sel.png";

// Wraps one item in a menu of its own with a clip rectangle. Row boxes pass the list's visible
// area in world coordinates, the select-all box the whole window.
Ptr<Menu> clipMenu(MenuItem* item, Rect clip) {
    Ptr<ShopMenuClip> menu = ShopMenuClip::menuWithItem(Ptr<MenuItem>(item));
    menu->clipRect = clip;
    return menu;
}
} // namespace

Ptr<ApproveCommunityLayer> ApproveCommunityLayer::node() {
    return Ptr<ApproveCommunityLayer>::adopt(new ApproveCommunityLayer());
}

_CommunityRoomInfo ApproveCommunityLayer::getCommunityRoomInfo() {
    Scene_CommunityRoom* room = Scene_CommunityRoom::running();
    return room ? room->roomInfo() : _CommunityRoomInfo{};
}

int32_t ApproveCommunityLayer::freePlaces() const {
    const _CommunityRoomInfo info = getCommunityRoomInfo();
    return pq::community::freePlaces(info.maxMembers, info.memberCount);
}

// The widgets are built before the request goes out and survive leaving and re-entering; a later
// entry only asks for a new list.
void ApproveCommunityLayer::onEnter() {
    CommunityHelper::loadSpriteFrame();
    if (!built_) initial();
    sendProtocol();
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

void ApproveCommunityLayer::setIsSelected(MenuItemToggle* box, bool ticked) {
    if (box) box->setSelectedIndex(ticked ? 1 : 0);
}

Ptr<MenuItemToggle> ApproveCommunityLayer::initCheckBox(bool ticked, MenuItem::Callback callback,
                                                        CheckBoxStyle style) {
    std::vector<Ptr<MenuItem>> states;
    // The order fixes the indexes: unticked is state 0 and ticked is state 1, which setIsSelected
    // relies on.
    for (const char* picture : {kUnticked, kTicked})
        if (Ptr<MenuItemSprite> state = pq::plistItem(picture, picture, {}, nullptr))
            states.push_back(state);
    Ptr<MenuItemToggle> box = MenuItemToggle::create(states, std::move(callback));
    setIsSelected(box.get(), ticked);
    if (style == RowBox)
        rowBoxes_.push_back(box);
    else
        allBox_ = box;
    return box;
}

void ApproveCommunityLayer::initial() {
    built_ = true;
    centreInWindow(this);
    WuiHelper::addMessageBox(this);
    const pq::WeakLifeline weak = lifeline();
    // Turns a member function into a menu callback. The callback keeps a bare this, so it tests
    // the lifeline first and does nothing once the popup is gone.
    auto press = [this, weak](void (ApproveCommunityLayer::*action)()) {
        return [this, weak, action](MenuItem*) {
            if (pq::alive(weak)) (this->*action)();
        };
    };
    WuiHelper::addCloseBtn(this, press(&ApproveCommunityLayer::onClose), -1);
    WuiHelper::addMessageBoxTitle(
        this, localized("gameResources/ui/community/approve_community_text.png"), 0);
    const Size size = contentSize();
    Ptr<Node> frame =
        WuiHelper::addSprite(this, Vec2(0.5f, 0), Vec2(size.width / 2, 140), kFrame, -1, 0);
    Ptr<MenuItemSprite> agree = triButton("gameResources/ui/community/agreement_",
                                          press(&ApproveCommunityLayer::onAgreeClick));
    Ptr<MenuItemSprite> reject = triButton("gameResources/ui/community/rejection_",
                                           press(&ApproveCommunityLayer::onRejectClick));
    addMenu(this, {agree.get(), reject.get()}, Vec2(334, 100), 1)->alignItemsHorizontally(12);
    Ptr<MenuItemSprite> refresh = triButton("gameResources/ui/community/reflesh_",
                                            press(&ApproveCommunityLayer::onRefreshClick));
    if (refresh) {
        addMenu(this, {refresh.get()}, Vec2(570, 100), 1);
        refresh->setAnchorPoint(Vec2(1, 1));
        refresh->setPosition(Vec2(0, 0));
    }
    initButtonControl();

    const Size frameSize = frame ? frame->contentSize() : Size(480, 190);
    list_ = WuiScrollMenu::node();
    list_->setContentSize(frameSize);
    list_->setPosition(Vec2(size.width / 2, 140));
    list_->setClipContentSize(frameSize);
    // The list's origin is at the popup's centre, so the clip area starts half a width to its
    // left: a 480 wide frame is clipped from -240 to 240.
    list_->setClipPosition(Vec2(-frameSize.width / 2, 0));
    addChild(list_, 1);
}

void ApproveCommunityLayer::initButtonControl() {
    const pq::WeakLifeline weak = lifeline();
    const pq::Size window = WUtil::GetWindowSize();
    Ptr<MenuItemToggle> all = initCheckBox(
        false,
        [this, weak](MenuItem*) {
            if (pq::alive(weak)) onAllSecletChanged();
        },
        AllBox);
    Ptr<Menu> allMenu = clipMenu(all.get(), Rect(Vec2(0, 0), Size(window.width, window.height)));
    all->setAnchorPoint(Vec2(0, 0.5f));
    allMenu->setPosition(Vec2(60, 100));
    addChild(allMenu, 1);
    WuiHelper::addLabel(this, text("E_COMMUNITY_ALLSELECT"), Vec2(90, 100), kRowColour,
                        Vec2(0, 0.5f), 12);
}

// The reply comes back through the room to initScrollMenu, not to a handler here; an error reply
// ends the loading notice in OnReceiveCallback.
void ApproveCommunityLayer::sendProtocol() {
    auto list = std::make_unique<CommunityGetApprovingMemberList>();
    list->communityId = WKVT_GLOBAL.communityId;
    Send(std::move(list), true, false);
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(text("E_SYSTEM_LOADING"),
                                                           WNotifyManager::kLoading);
}

// May run before the popup has entered a scene, so it builds the widgets itself if needed. Each
// list starts unticked: ticks made on the previous one are lost, even for players who appear
// again.
void ApproveCommunityLayer::initScrollMenu(const CommunitySendApprovingMemberList& reply) {
    if (!built_) initial();
    rowBoxes_.clear();
    selected_.clear();
    rowIds_.clear();
    list_->removeAllChildren();
    setIsSelected(allBox_.get(), false);
    // The reply's columns are read up to the shortest one: 5 ids with only 4 levels give 4 rows,
    // and no index runs past a column's end.
    const size_t count = std::min({reply.roleIds.size(), reply.names.size(), reply.levels.size(),
                                   reply.sexes.size(), reply.rebirthRanks.size()});
    const Rect visible(list_->convertToWorldSpace(list_->getClipRect().origin),
                       list_->getClipRect().size);
    for (size_t i = 0; i < count; ++i) {
        Ptr<MenuItemSprite> row = pq::plistItem(kRow, kRow, {}, nullptr);
        // Skipped before a box or an id is stored, so rowBoxes_ and rowIds_ keep the same length.
        if (!row) continue;
        row->setAnchorPoint(Vec2(0.5f, 0));
        initMenuItem(row.get(),
                     {reply.roleIds[i], reply.names[i], reply.levels[i], reply.sexes[i],
                      reply.rebirthRanks[i]},
                     visible);
        rowIds_.push_back(reply.roleIds[i]);
        list_->addChild(row, 0, static_cast<int>(i));
    }
    list_->alignItemsVerticallyWithPadding(0, true);
}

void ApproveCommunityLayer::initMenuItem(MenuItemSprite* row, const _ApproveMemberInfo& info,
                                         const Rect& visible) {
    const Size rowSize = row->contentSize();
    const pq::WeakLifeline weak = lifeline();
    Ptr<MenuItemToggle> box = initCheckBox(
        false,
        [this, weak](MenuItem* item) {
            if (pq::alive(weak)) onCheckedChanged(dynamic_cast<MenuItemToggle*>(item));
        },
        RowBox);
    Ptr<Menu> boxMenu = clipMenu(box.get(), visible);
    boxMenu->setPosition(Vec2(100, rowSize.height / 2));
    // The role id is the tag of the menu around the box, not of the box itself; onCheckedChanged
    // reads it from box->parent().
    row->addChild(boxMenu, 0, info.id);
    WuiHelper::addLevelSign(row, Vec2(180, rowSize.height / 2), info.level, 1.0f,
                            info.rebirthGrade);
    WuiHelper::addLabel(WUtil::getLimitedString(info.name, 12),
                        Vec2(rowSize.width / 2, rowSize.height / 2), -1, row, kWhite);
    WuiHelper::addSexSign(row, Vec2(rowSize.width - 100, rowSize.height / 2), info.sex == 0);
}

// Goes by selected_, not by the picture the box shows: an id that is not in the list is being
// ticked. With 2 free places and 2 ids ticked, a third press makes the list 3 long, the test
// fails, the id and its tick are taken back and the select-all box is cleared.
void ApproveCommunityLayer::onCheckedChanged(MenuItemToggle* box) {
    if (!box || !box->parent()) return;
    const int32_t id = box->parent()->tag();
    const bool ticking = std::find(selected_.begin(), selected_.end(), id) == selected_.end();
    if (ticking) {
        selected_.push_back(id);
        // Ticking the last open row by hand also ticks select-all; the refusal below clears it
        // again.
        if (selected_.size() == rowBoxes_.size()) setIsSelected(allBox_.get(), true);
        // The places are counted only when one more is ticked.
        if (!applicantsFit(freePlaces(), selected_.size())) {
            setIsSelected(box, false);
            selected_.pop_back();
            fadingNotice(kFullNotice);
            setIsSelected(allBox_.get(), false);
        }
    } else {
        setIsSelected(allBox_.get(), false);
        std::erase(selected_, id);
    }
}

// Acts as a switch on the lists: of 3 rows with 1 ticked, a press ticks all 3, and the next press
// clears them.
void ApproveCommunityLayer::onAllSecletChanged() {
    if (!rowBoxes_.empty() && selected_.size() == rowBoxes_.size()) {
        selected_.clear();
        for (auto& box : rowBoxes_)
            setIsSelected(box.get(), false);
        setIsSelected(allBox_.get(), false);
        return;
    }
    selected_.clear();
    for (auto& box : rowBoxes_)
        setIsSelected(box.get(), true);
    // Taking the ids from rowIds_ gives selected_ the same length as rowBoxes_, which is how the
    // next press knows that everything is ticked.
    selected_ = rowIds_;
    // With no rows the box goes back to unticked.
    setIsSelected(allBox_.get(), !rowBoxes_.empty());
}

void ApproveCommunityLayer::onAgreeClick() {
    playButtonSound();
    if (applicantsFit(freePlaces(), selected_.size())) return sendApprveProtocol(true);
    fadingNotice(kFullNotice);
}

void ApproveCommunityLayer::onRejectClick() {
    playButtonSound();
    sendApprveProtocol(false);
}

void ApproveCommunityLayer::onRefreshClick() {
    playButtonSound();
    sendProtocol();
}

// Nothing ticked sends nothing and shows no notice. The ticks stay after sending; the next list
// clears them.
void ApproveCommunityLayer::sendApprveProtocol(bool accept) {
    if (selected_.empty()) return;
    auto decide = std::make_unique<CommunityApproveMember>();
    decide->communityId = getCommunityRoomInfo().communityId;
    decide->roleIds = selected_;
    decide->approve = accept;
    Send(std::move(decide), true, false);
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(text("E_SYSTEM_PROCESSING"),
                                                           WNotifyManager::kLoading);
}

bool ApproveCommunityLayer::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) endLoading();
    return Layer_Frame::OnReceiveCallback(message);
}

// Enters the community again on the way out; that reply is the source of the room record, member
// count included. The request goes first, while the popup is still in the scene.
void ApproveCommunityLayer::onClose() {
    playButtonSound();
    auto enter = std::make_unique<CommunityEnterCommunity>();
    enter->communityId = WKVT_GLOBAL.communityId;
    Send(std::move(enter), true, false);
    removeFromParent();
}

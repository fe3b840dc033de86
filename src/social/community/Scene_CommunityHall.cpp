/*
 * Runs the community hall: two tabs with paged lists of communities, a search by id, and a main
 * button that enters the player's own community or asks to found one. onEnter builds the widgets,
 * requests the first page and registers the reply handlers. Touches send requests, and the
 * handlers set up in InitProtocol fill the list, set the main button and open the filled popups.
 * mode_ ties the two halves together: showPage picks the request by it, and a list reply is used
 * only if it belongs to the current tab. WKVT_GLOBAL.communityOrigin tells whether the guide hints
 * are requested or running.
 */
#include "social/community/Scene_CommunityHall.h"

#include "core/Account.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Scene.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/community/CommunityMessages.h"
#include "protocol/community/CommunityRules.h"
#include "social/community/CommunityHelper.h"
#include "social/community/CommunityInfoLayer.h"
#include "social/community/CommunityKit.h"
#include "ui/Input.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/ScenePattern.h"
#include "ui/UiHooks.h"
#include "ui/WuiHelper.h"
#include "ui/WuiLayer.h"
#include "ui/WuiScrollMenu.h"
#include "widgets/OptionalTeach.h"

#include <cstdio>

using namespace eng;
using namespace pq::community;

namespace {
// The layout is reckoned on this fixed area, not on the window size: the middle is x = 480, and
// the list frame hangs from y = 640 - 95 = 545.
constexpr float W = 960, H = 640;
constexpr int kHintSlot = 0, kSearchEmptyNotice = 26, kNotDigitsNotice = 27, kNotExistNotice = 28,
              kNoCreateNotice = 16;
constexpr const char* kPrestigeTitle = "gameResources/ui/community/community_title.png";
constexpr const char* kWarTitle = "gameResources/ui/community_war/community_war_title.png";
constexpr int kHallMusic = 2;

// Null when no hint object is stored and also when the stored one is of another type, so callers
// test the result before they use it.
OptionalTeach* hints() {
    return dynamic_cast<OptionalTeach*>(WKVT_GLOBAL.optionalTeach.get());
}

bool hasBubble() {
    OptionalTeach* teach = hints();
    return teach && teach->dialogNode(kHintSlot);
}

void removeBubble() {
    if (OptionalTeach* teach = hints()) teach->removeCurrentDialog(kHintSlot);
}

std::string number(int32_t value) {
    return std::to_string(value);
}
} // namespace

/// One row of either list, as its columns show it.
struct Scene_CommunityHall::Row {
    int32_t id = 0;
    std::string first, name, third, fourth;
    // Marks a war row, whose fourth column is a percentage. initScrollMenu then sets that column
    // at x = 806 instead of 786.
    bool rate = false;
};

Ptr<Scene> Scene_CommunityHall::scene(int tag) {
    return pq::screenScene<Scene_CommunityHall>(tag);
}

Ptr<Scene_CommunityHall> Scene_CommunityHall::node() {
    Ptr<Scene_CommunityHall> layer = Ptr<Scene_CommunityHall>::adopt(new Scene_CommunityHall());
    layer->setIsTouchEnabled(true);
    return layer;
}

// ---- What it shows -------------------------------------------------------------------------

void Scene_CommunityHall::onEnter() {
    WuiHelper::setPageId(ChatChangeChannel::kCommunityHall);
    WuiHelper::setParentPageId(ChatChangeChannel::kCommunityHall);
    CommunityHelper::loadSpriteFrame();
    build();
    auto list = std::make_unique<CommunityGetCommunityList>();
    list->page = 1;
    Send(std::move(list), true, true);
    auto channel = std::make_unique<ChatChangeChannel>();
    channel->location = ChatChangeChannel::kCommunityHall;
    Send(std::move(channel), true, false);
    InitProtocol();
    Layer_Frame::onEnter();
    WMusic::shareMusic().PlayBackGroundMusic(kHallMusic);
    WUtil::setFPS();
}

void Scene_CommunityHall::onExit() {
    // Pairs with setFPS() in onEnter; the two have to stay together so that the hall's setting
    // does not outlast the hall.
    WUtil::resetFPS();
    Layer_Frame::onExit();
    pq::purgeUnusedPictures();
}

void Scene_CommunityHall::build() {
    // build() runs on each onEnter, so a layer that is entered again starts from nothing. The
    // members are cleared along with the children because the reply code tests list_ and
    // mainButton_ for null and must not work on widgets that have left the screen.
    removeAllChildren();
    list_ = nullptr;
    mainButton_ = nullptr;
    search_ = nullptr;
    // The guide moves from requested to running only when there is a hint object to show the first
    // step. Otherwise the request stays in place for a later build(). Once it is running, entering
    // again does not restart it.
    if (WKVT_GLOBAL.communityOrigin == kGuideRequested)
        if (OptionalTeach* teach = hints()) {
            teach->setNextOptionalTeach(this, 1, kHintSlot);
            WKVT_GLOBAL.communityOrigin = kGuideRunning;
        }
    CommunityHelper::addBackGround(this);
    // The callbacks hold a plain this, which does not keep the layer alive. Each one therefore
    // checks this weak handle first and does nothing once the layer is gone.
    const pq::WeakLifeline weak = lifeline();

    const tagMenuItemCorrespond tabs[] = {
        {1,
         [this, weak](MenuItem*) {
             if (pq::alive(weak)) onPrestigeClick();
         },
         "gameResources/ui/community_war/community_war_prestige.png",
         "gameResources/ui/community_war/community_war_prestige_sel.png", ""},
        {2,
         [this, weak](MenuItem*) {
             if (pq::alive(weak)) onSituationClick();
         },
         "gameResources/ui/community_war/community_war_fighting.png",
         "gameResources/ui/community_war/community_war_fighting_sel.png", ""},
    };
    Ptr<RadioGroupMenu> radio = createRadioGroupMenuFromTable(tabs);
    radio->setIsEnableClip(false);
    radio->scrollEnabled = false;
    // The tabs are laid out by hand from left to right. With the anchor on the left edge, x is
    // where a tab begins: a first tab 100 wide puts the second at 100 + 40 = 140.
    float x = 0;
    for (const auto& child : radio->children()) {
        child->setAnchorPoint(Vec2(0, 0.5f));
        child->setPosition(Vec2(x, 0));
        x += child->contentSize().width + 40;
    }
    radio->setPosition(Vec2(60, 600));
    addChild(radio, 1);
    // Shows the first tab as chosen, in keeping with the prestige title set below and the list
    // that onEnter requests.
    if (auto* first = dynamic_cast<MenuItem*>(radio->childByTag(1))) first->selected();

    // Created hidden and without a callback, because it is not yet known whether the player has a
    // community. The first list reply decides that in initEnterButton, which sets pictures and
    // callback and makes the button visible.
    mainButton_ = triButton("gameResources/ui/community/create_community_", nullptr);
    if (mainButton_) {
        mainButton_->setVisible(false);
        addMenu(this, {mainButton_.get()}, Vec2(W / 2, 592), 0, kMainMenuTag);
    }

    search_ = Input::create(12);
    search_->setBackGround("gameResources/ui/community/search_input_bg.png", TextAlign::Left, 32,
                           false);
    search_->setPlaceholder(text("E_COMMUNITY_INPUTID"));
    search_->setMaxCount(kSearchCharacters);
    // Light on the dark search field.
    search_->setColorSpaceHolder(Color3B{200, 200, 200});
    search_->setMoveNode(this);
    search_->setPosition(Vec2(680, 564));
    addChild(search_, 0, kSearchInputTag);
    Ptr<MenuItemSprite> searchButton =
        triButton("gameResources/ui/community/search_button_", [this, weak](MenuItem*) {
            if (pq::alive(weak)) onSearchButtonClick();
        });
    addMenu(this, {searchButton.get()}, Vec2(916, 586), 0, kSearchMenuTag);

    // The system bar is optional: the hook may be unset or return null, and the hall is then built
    // without it.
    if (pq::uiHooks().systemBar)
        if (Ptr<Node> bar = pq::uiHooks().systemBar()) addChild(bar, 2);
    // Over the system bar, which stands above the list here.
    if (Ptr<Menu> back = CommunityHelper::addReturnBtn(this, [this, weak](MenuItem*) {
            if (pq::alive(weak)) onReturnClick();
        }))
        reorderChild(back.get(), 3);

    Ptr<Node> frame =
        WuiHelper::addSprite(this, Vec2(0.5f, 1), Vec2(W / 2, H - 95),
                             "gameResources/ui/community/community_rank_bg.png", -1, 0);
    updateListTitle(kPrestigeTitle);
    // The title's real height moves the tip and the list down. 40 stands in when the title picture
    // is missing.
    const float titleHeight =
        childByTag(kTitleTag) ? childByTag(kTitleTag)->contentSize().height : 40;
    tip_ = WuiHelper::addSprite(this, Vec2(0.5f, 0), Vec2(W / 2, H - 125 - titleHeight),
                                localized("gameResources/ui/community/no_community_tip.png"),
                                kTipTag, 0);
    if (tip_) tip_->setVisible(false);
    const float tipHeight = tip_ ? tip_->contentSize().height : 0;
    const Size frameSize = frame ? frame->contentSize() : Size(860, 420);
    // The list takes what the frame leaves below title and tip, less 30 at the bottom. With the
    // fallback frame of 860 by 420, a title of 40 and no tip, its height is 420 - 40 - 0 - 30 =
    // 350.
    const Size listSize(frameSize.width, frameSize.height - titleHeight - tipHeight - 30);
    list_ = WuiScrollMenu::node();
    list_->setContentSize(listSize);
    // This is the middle of the list area, so half the height is taken off as well: 640 - 95 - 40
    // - 0 - 175 = 330 in the same example. The list then spans y 155 to 505, and the clip offset
    // of minus half the size below matches that centre.
    list_->setPosition(Vec2(W / 2, H - 95 - titleHeight - tipHeight - listSize.height / 2));
    list_->setClipContentSize(listSize);
    list_->setClipPosition(Vec2(-listSize.width / 2, -listSize.height / 2));
    addChild(list_, 0, kListTag);
}

void Scene_CommunityHall::updateListTitle(const char* image) {
    // The old title goes first, so switching tabs does not stack titles. If the new picture is
    // missing, no title is shown.
    removeChildByTag(kTitleTag);
    Ptr<Node> title = pq::plistSprite(localized(image));
    if (!title) return;
    title->setAnchorPoint(Vec2(0, 1));
    // The anchor is the top left corner, so centring needs the width: a title 300 wide starts at
    // (960 - 300) / 2 = 330.
    title->setPosition(Vec2((W - title->contentSize().width) / 2, H - 95));
    addChild(title, 0, kTitleTag);
}

void Scene_CommunityHall::initEnterButton(const CommunitySendCommunityList& reply) {
    // Stored before the button test, since initScrollMenu needs it to colour the own row even when
    // there is no main button.
    hasCommunity_ = reply.hasCommunity;
    if (!mainButton_) return;
    mainButton_->setVisible(true);
    const pq::WeakLifeline weak = lifeline();
    if (hasCommunity_ && !reply.communityIds.empty()) {
        // A player who already has a community needs no more guiding, so an open hint is removed
        // and the guide finished.
        if (hasBubble()) {
            removeBubble();
            CommunityHelper::finishCommunityGuide();
        }
        // The first entry of the reply is taken as the player's own community and copied to both
        // the game state and the role record, which have to agree on the id. Names and levels are
        // separate columns that may be shorter: a missing name becomes empty, a missing level 1.
        WKVT_GLOBAL.communityId = reply.communityIds[0];
        WKVT_GLOBAL.communityName = reply.names.empty() ? std::string() : reply.names[0];
        WKVT_GLOBAL.communityLevel = reply.levels.empty() ? 1 : reply.levels[0];
        if (auto* role = WKVT_GLOBAL.account.actorInfo.get())
            role->communityId = reply.communityIds[0];
        setTriImages(mainButton_.get(), "gameResources/ui/community/my_community_");
        mainButton_->setCallback([this, weak](MenuItem*) {
            if (pq::alive(weak)) onEnterButtonClick();
        });
        if (tip_) tip_->setVisible(false);
    } else {
        setTriImages(mainButton_.get(), "gameResources/ui/community/create_community_");
        mainButton_->setCallback([this, weak](MenuItem*) {
            if (pq::alive(weak)) onCreateButtonClick();
        });
        if (tip_) tip_->setVisible(true);
    }
}

void Scene_CommunityHall::LoadData(const CommunitySendCommunityList& reply) {
    initEnterButton(reply);
    std::vector<Row> rows;
    // Parallel columns: the rows are as many as the shortest column used.
    const size_t count =
        std::min({reply.communityIds.size(), reply.names.size(), reply.levels.size(),
                  reply.column4.size(), reply.column5.size()});
    // The columns are not shown in the order of the reply: column5 comes first, then id, name and
    // level, and column4 last.
    for (size_t i = 0; i < count; ++i)
        rows.push_back({reply.communityIds[i], number(reply.column5[i]), reply.names[i],
                        number(reply.levels[i]), number(reply.column4[i]), false});
    initScrollMenu(rows, reply.page, reply.pageCount);
}

void Scene_CommunityHall::LoadData(const CommunitySendSituationList& reply) {
    std::vector<Row> rows;
    const size_t count =
        std::min({reply.communityIds.size(), reply.names.size(), reply.column3.size(),
                  reply.column4.size(), reply.winRates.size()});
    for (size_t i = 0; i < count; ++i) {
        char rate[32];
        // Win rates arrive in hundredths of a percent: 5025 is shown as "50.25%" and 500 as
        // "5.00%".
        std::snprintf(rate, sizeof rate, "%4.2f%%", reply.winRates[i] / 100.0);
        rows.push_back({reply.communityIds[i], number(reply.column3[i]), reply.names[i],
                        number(reply.column4[i]), rate, true});
    }
    initScrollMenu(rows, reply.page, reply.pageCount);
}

void Scene_CommunityHall::initScrollMenu(const std::vector<Row>& rows, int32_t page,
                                         int32_t pageCount) {
    if (!list_) return;
    list_->removeAllChildren();
    // An empty reply leaves the list blank, without page items, and ends the guide, because there
    // is no row for the next hint to lead to.
    if (rows.empty()) {
        if (hasBubble()) removeBubble();
        CommunityHelper::finishCommunityGuide();
        return;
    }
    const pq::WeakLifeline weak = lifeline();
    // Makes the callback for a page item. The target page is fixed now, while the tab is read from
    // mode_ when the item is touched. On page 3 the two items lead to pages 2 and 4.
    auto toPage = [this, weak](int32_t to) {
        return [this, weak, to](MenuItem*) {
            if (pq::alive(weak)) showPage(to);
        };
    };
    WuiHelper::addPreviousPageItem(list_.get(), kRowPicture, kRowSelectedPicture, toPage(page - 1),
                                   page, pageCount, kPageColour);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int index = static_cast<int>(i);
        Ptr<MenuItemSprite> item =
            pq::plistItem(kRowPicture, kRowSelectedPicture, {}, [this, weak, index](MenuItem*) {
                if (pq::alive(weak)) onItemClick(index);
            });
        // A row whose picture is missing is left out. The others keep their index as tag, because
        // it comes from the row's place in the data and not from a count of the items added.
        if (!item) continue;
        item->setAnchorPoint(Vec2(0.5f, 0));
        const Row& row = rows[i];
        const float y = item->contentSize().height / 2;
        // The own community is the first row while the player has one; it shows in red.
        const Color3B colour = hasCommunity_ && i == 0 ? kOwnRowColour : kRowColour;
        WuiHelper::addLabel(row.first, Vec2(80, y), 0, item.get(), colour);
        // onItemClick reads the id back from the text of this label, so it must stay the bare
        // number under this tag, without prefix or shortening.
        WuiHelper::addLabel(number(row.id), Vec2(226, y), kRowIdLabelTag, item.get(), colour);
        WuiHelper::addLabel(WUtil::getLimitedString(row.name, 14), Vec2(406, y), 2, item.get(),
                            colour);
        WuiHelper::addLabel(row.third, Vec2(592, y), 3, item.get(), colour);
        WuiHelper::addLabel(row.fourth, Vec2(row.rate ? 806 : 786, y), 4, item.get(), colour);
        list_->addChild(item, 0, index);
    }
    WuiHelper::addNextPageItem(list_.get(), kRowPicture, kRowSelectedPicture, toPage(page + 1),
                               page, pageCount, kPageColour);
    // Has to come after the rows and both page items are added, so that they are all part of the
    // column.
    list_->alignItemsVerticallyWithPadding(4, true);
}

// ---- What a touch does -----------------------------------------------------------------------

void Scene_CommunityHall::onPrestigeClick() {
    // Set before showPage, which picks its request by mode_. From here on, a war list still under
    // way is ignored when it arrives.
    mode_ = Prestige;
    updateListTitle(kPrestigeTitle);
    showPage(1);
}

void Scene_CommunityHall::onSituationClick() {
    mode_ = War;
    updateListTitle(kWarTitle);
    showPage(1);
}

// Requests a page for the current tab and leaves the shown rows alone; they are replaced when the
// reply reaches initScrollMenu. The page number is sent as given, without a range check here.
void Scene_CommunityHall::showPage(int32_t page) {
    if (mode_ == Prestige) {
        auto request = std::make_unique<CommunityGetCommunityList>();
        request->page = page;
        Send(std::move(request), true, true);
    } else {
        auto request = std::make_unique<CommunityGetSituationList>();
        request->page = page;
        Send(std::move(request), true, true);
    }
}

// Gets from the touched row to its community through the widgets: the index finds the item by its
// tag, and the item's id label gives the number. If the item, the label or a readable id is
// missing, nothing is sent.
void Scene_CommunityHall::onItemClick(int row) {
    if (!list_) return;
    auto* item = list_->childByTag(row);
    auto* idLabel = item ? dynamic_cast<Label*>(item->childByTag(kRowIdLabelTag)) : nullptr;
    if (!idLabel) return;
    const std::optional<int32_t> id = idValue(idLabel->string());
    if (!id) return;
    if (WKVT_GLOBAL.communityOrigin == kGuideRunning)
        if (OptionalTeach* teach = hints()) {
            teach->removeCurrentDialog(kHintSlot);
            teach->setNextOptionalTeach(this, 2, kHintSlot);
        }
    // An unfilled popup goes up at once. The CommunityGetCommunityInfoOk handler takes a popup
    // with this tag away and puts a filled one in its place.
    addChild(CommunityInfoLayer::node(), 0, kInfoTag);
    auto request = std::make_unique<CommunityGetCommunityInfo>();
    request->communityId = *id;
    Send(std::move(request), true, true);
}

void Scene_CommunityHall::onSearchButtonClick() {
    playButtonSound();
    // Without a search field the entry counts as empty. Only an entry that passes both checks gets
    // further, so a rejected one also leaves the running hint where it is.
    const Search search = checkSearch(search_ ? search_->getString() : std::string());
    if (search.check == SearchCheck::Empty) return fadingNotice(kSearchEmptyNotice);
    if (search.check == SearchCheck::NotDigits) return fadingNotice(kNotDigitsNotice);
    if (WKVT_GLOBAL.communityOrigin == kGuideRunning)
        if (OptionalTeach* teach = hints()) {
            teach->removeCurrentDialog(kHintSlot);
            teach->setNextOptionalTeach(this, 2, kHintSlot);
        }
    auto request = std::make_unique<CommunitySeachCommunity>();
    request->communityId = search.id;
    Send(std::move(request), true, false);
}

void Scene_CommunityHall::onCreateButtonClick() {
    playButtonSound();
    // The level is tested here first, which spares a request for a player below it. Passing does
    // not open the create box yet: that waits for CommunityCheckRightOk.
    if (ownLevel() < kCreateFromLevel) return fadingNotice(kNoCreateNotice);
    Send(std::make_unique<CommunityCheckRight>(), true, false);
}

// Becomes the main button's callback in initEnterButton, after the community's id, name and level
// have been put in the game state.
void Scene_CommunityHall::onEnterButtonClick() {
    playButtonSound();
    pq::navigation().communityRoom.open(pq::SceneTag::CommunityRoom);
}

void Scene_CommunityHall::onReturnClick() {
    playButtonSound();
    pq::navigation().island.open(pq::SceneTag::Island);
}

// ---- What a reply does -----------------------------------------------------------------------

bool Scene_CommunityHall::OnReceiveCallback(AbstractData* message) {
    // An error of whatever kind ends the loading display and returns false, so a failed request
    // does not leave the display standing. Community messages go on to Layer_Frame, and the rest
    // to the shared helper.
    if (message->main == kCommunityMain || message->isError())
        return message->isError() ? (endLoading(), false) : Layer_Frame::OnReceiveCallback(message);
    return CommunityHelper::routeReply(message, true);
}

void Scene_CommunityHall::InitProtocol() {
    onInvitations();
    on<CommunitySendCommunityList>([this](CommunitySendCommunityList& reply) {
        endLoading();
        // A list that arrives after the player has changed tabs is dropped, as its rows would
        // otherwise stand under the other tab's title. Loading ends in either case.
        if (mode_ == Prestige) LoadData(reply);
    });
    on<CommunitySendSituationList>([this](CommunitySendSituationList& reply) {
        endLoading();
        if (mode_ == War) LoadData(reply);
    });
    on<CommunityGetCommunityInfoOk>([this](CommunityGetCommunityInfoOk& reply) {
        endLoading();
        // The popup put up by onItemClick is replaced, not filled. The new one stands at order 1,
        // above the hall's children of order 0.
        removeChildByTag(kInfoTag);
        Ptr<CommunityInfoLayer> info = CommunityInfoLayer::node();
        addChild(info, 1, kInfoTag);
        info->loadData(reply);
    });
    on<CommunitySearchNotFind>([](CommunitySearchNotFind&) { fadingNotice(kNotExistNotice); });
    // The answer to an application closes the information popup without a notice (its notice
    // showed when it was sent). The factory does not build that answer, so the hall decodes it.
    on<pq::Unlisted<CommunityApplyJoinCommunityOk>>(
        [this](CommunityApplyJoinCommunityOk&) { removeChildByTag(kInfoTag); });
    // The reason in the reply is used directly as the number of the notice.
    on<CommunityCheckRightFailed>(
        [](CommunityCheckRightFailed& reply) { fadingNotice(reply.reason); });
    on<CommunityCheckRightOk>([this](CommunityCheckRightOk&) {
        if (WKVT_GLOBAL.communityOrigin == kGuideRunning) removeBubble();
        // Takes away a box left from an earlier answer before adding the new one. The founding
        // handler below looks the box up by this tag.
        removeChildByTag(kCreateTag);
        addChild(CreateCommunityLayer::node(), 0, kCreateTag);
    });
    on<CommunityCreateCommunityOk>([this](CommunityCreateCommunityOk& reply) {
        // An open create box takes the founding itself: one room, one notice.
        if (dynamic_cast<CreateCommunityLayer*>(childByTag(kCreateTag))) return;
        foundedCommunity(reply.communityId, reply.name);
    });
}

/*
 * Runs the ranked season screen. Entering it asks the server for the season and builds the parts
 * that do not depend on the answer: the background, an empty list and the row menu. LoadData then
 * fills the list, the right panel and the bottom bar, and does so again when another season reply
 * arrives. A row's index is its tag and also its place in playerIds_ and playerNames_, so the row
 * menu acts on whatever selected_ points at. Start runs a local countdown beside the server
 * request, and stopCountdown is the shared way back to the idle state after a pairing, a refusal
 * or a timeout.
 */
#include "rooms/Scene_Qualifying.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "net/NetSocketConnection.h"
#include "protocol/Columns.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/qualifying/QualifyingMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/task/TaskMessages.h"
#include "rooms/BossmapRules.h"
#include "rooms/RoomCalls.h"
#include "rooms/RoomPlayer.h"
#include "rooms/RulesLayer.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiPopMenu.h"
#include "ui/WuiScrollMenu.h"
#include "widgets/OptionalTeach.h"

namespace rules = pq::rooms;

using namespace pq::rooms::calls;

namespace {

constexpr const char* kUi = "gameResources/ui/qualifying/";
/// The ranked season stands on the community screens' background.
constexpr const char* kBackground = "gameResources/ui/community/background_2";
constexpr const char* kFriendUi = "gameResources/ui/friend/";
constexpr const char* kFont = "Helvetica";
constexpr int kMusic = 2;
/// The page the game state records while the ranked screen shows.
constexpr int kPageId = 44;
constexpr int kFriendAddedNotice = 37;
constexpr int kChatZOrder = 90;
constexpr int kPopupZOrder = 2;
constexpr int kLevelUpZOrder = 200;
/// The novice row that the ranked screen finishes is marked done with this interface id.
constexpr int32_t kFinishedInterface = -400;
constexpr eng::Color3B kRowColour{64, 25, 0};
constexpr eng::Color3B kRewardsColour{255, 195, 8};
constexpr eng::Color3B kCountdownColour{255, 0, 0};
constexpr eng::Color3B kWhite{255, 255, 255};
/// The row's columns: place, name, score, badge, rate.
constexpr float kPlaceX = 20, kNameX = 170, kScoreX = 362, kBadgeX = 472, kRateX = 568;
constexpr int kDayCellWidth = 36, kDayCellHeight = 50;
constexpr float kPopMenuX = 480;
/// The column heads' line, and the panel's rim that the rows stay inside.
constexpr float kHeadY = 510, kPanelRim = 12;

std::string ui(std::string_view name) {
    return kUi + std::string(name);
}

// Font sizes here are written for a content scale of 1 and divided on the way to the engine: 24 at
// a scale of 2 asks for 12.
float fontSize(float size) {
    return size / pq::ui::contentScale();
}

eng::Ptr<eng::Label> label(std::string_view text, float size, eng::Color3B colour, eng::Vec2 anchor,
                           eng::Vec2 at) {
    auto l = eng::Label::create(text, kFont, fontSize(size));
    l->setColor(colour);
    l->setAnchorPoint(anchor);
    l->setPosition(at);
    return l;
}

// The cast gives null both when no hint object is held and when it is of another type, so callers
// test the result.
OptionalTeach* hints() {
    return dynamic_cast<OptionalTeach*>(WKVT_GLOBAL.optionalTeach.get());
}

} // namespace

eng::Ptr<eng::Scene> Scene_Qualifying::scene(int tag) {
    return pq::screenScene<Scene_Qualifying>(tag);
}

eng::Ptr<Scene_Qualifying> Scene_Qualifying::node() {
    return eng::Ptr<Scene_Qualifying>::adopt(new Scene_Qualifying());
}

Scene_Qualifying::~Scene_Qualifying() = default;

// The handlers are registered before the screen is built, and initial() has to run before a season
// reply is handled, because initScrollMenu uses list_ without a test. Entering again repeats the
// two requests, while initial() returns at once if the list is already there.
void Scene_Qualifying::onEnter() {
    WuiHelper::setPageId(kPageId);
    WMusic::shareMusic().PlayBackGroundMusic(kMusic);
    Send(std::make_unique<QualifyingEnterRoom>(), true, true);
    auto channel = std::make_unique<ChatChangeChannel>();
    channel->location = kChatChannel;
    Send(std::move(channel), true, false);
    subscribe();
    initial();
    Layer_Frame::onEnter();
    WUtil::setFPS();
    scheduleUpdate();
}

void Scene_Qualifying::onExit() {
    WUtil::resetFPS();
    unschedule(&Scene_Qualifying::refreshTime);
    Layer_Frame::onExit();
}

// Polls for a pending level-up popup and takes itself off the schedule once one has been shown, so
// it runs only while there may be something to wait for.
void Scene_Qualifying::update(float) {
    if (pq::rooms::showPendingLevelUp(kLevelUpZOrder)) unscheduleUpdate();
}

// ---- What it shows ----------------------------------------------------------------------------

void Scene_Qualifying::initial() {
    // The list doubles as the marker that the fixed parts exist: a second onEnter must not add the
    // background, the list and the row menu again.
    if (list_) return;
    setIsTouchEnabled(true, true);
    const float H = WUtil::GetWindowSizeInPixels().height;
    kvt_global& g = WKVT_GLOBAL;
    // Arriving at stage 25 points the hint at this screen and moves the stage to 26, the one
    // endStartHint looks for. The stage moves on even without a hint object, so a press of Start
    // can still finish the novice row.
    if (g.featureOrigin == kHintStage) {
        if (OptionalTeach* teach = hints())
            teach->setNextOptionalTeach(this, kHintStage, kHintSlot);
        g.featureOrigin = kStartStage;
    }
    WuiHelper::addBackGround(this, kBackground);
    WuiHelper::addTopSceneName(this, ui("qualifying_title.png"));

    // Fallback sizes keep the list geometry below usable when a picture cannot be loaded; a loaded
    // picture replaces them with its own size.
    eng::Size panel(640, 450), head(640, 30);
    if (auto back = pq::plistSprite(ui("the_rank_of_bg.png"))) {
        back->setAnchorPoint(eng::Vec2(0, 0.5f));
        back->setPosition(eng::Vec2(4, H / 2));
        addChild(back, 0);
        panel = back->contentSize();
    }
    if (auto line = pq::plistSprite(g.getLocalResFile(ui("the_rank_of_lin.png")))) {
        line->setAnchorPoint(eng::Vec2(0, 0.5f));
        line->setPosition(eng::Vec2(4, kHeadY));
        addChild(line, 1);
        head = line->contentSize();
    }
    // The rows hang from the clip's top edge just below the heads and end inside the panel's
    // lower rim, centred across the panel.
    const float top = kHeadY - head.height / 2 - 4;
    // With the fallback sizes and a window 640 high, top is 510 - 15 - 4 = 491 and bottom is 320 -
    // 225 + 12 = 107, which leaves a list 384 high. The clamp to 0 below keeps a low window from
    // giving a negative height.
    const float bottom = H / 2 - panel.height / 2 + kPanelRim;
    const eng::Size listSize(panel.width, std::max(0.f, top - bottom));
    list_ = WuiScrollMenu::node();
    list_->setContentSize(listSize);
    list_->setPosition(eng::Vec2(0, 0));
    list_->setClipPosition(eng::Vec2(4, bottom));
    list_->setClipContentSize(listSize);
    // The callbacks run long after this method and could be reached when the screen is gone, so
    // each carries a weak lifeline and tests it before it touches a member.
    pq::WeakLifeline weak = lifeline();
    list_->setTouchCallBackFunc([this, weak](eng::Touch*) {
        if (pq::alive(weak)) hidePopMenu();
    });
    listHeight_ = listSize.height;
    addChild(list_, 1);

    popMenu_ = WuiPopMenu::node();
    popMenu_->setBackgroundImage(kFriendUi + std::string("popmenu_blacklist.png"));
    // The action is copied into the callback because the locals of initial() are gone by the time
    // of a press. It runs before the menu is hidden and works on selected_, which hiding leaves
    // alone. An entry whose pictures do not load is left out, and the vertical alignment below
    // places just those that were added.
    auto menuItem = [&](const char* text, void (Scene_Qualifying::*action)()) {
        auto item = pq::plistItem(kFriendUi + std::string("menuitem_1.png"),
                                  kFriendUi + std::string("menuitem_2.png"), {},
                                  [this, weak, action](eng::MenuItem*) {
                                      if (!pq::alive(weak)) return;
                                      click();
                                      (this->*action)();
                                      hidePopMenu();
                                  });
        if (!item) return;
        if (auto word = pq::plistSprite(g.getLocalResFile(kFriendUi + std::string(text)))) {
            // An anchor a quarter of the height below the word lifts it by that much from the
            // item's lower edge. The x position centres it: an item 200 wide with a word 120 wide
            // puts the left edge at 40.
            word->setAnchorPoint(eng::Vec2(0, -0.25f));
            word->setPosition(
                eng::Vec2((item->contentSize().width - word->contentSize().width) / 2, 0));
            item->addChild(word, 1, kPopTextTag);
        }
        popMenu_->addMenuItem(item.get());
    };
    menuItem("add_friend_text.png", &Scene_Qualifying::onAddFriend);
    menuItem("private_chat_text.png", &Scene_Qualifying::onPrivateChat);
    menuItem("view_info_text.png", &Scene_Qualifying::onViewPlayer);
    popMenu_->alignItemsVerticallyWithPadding(0);
    popMenu_->setVisible(false);
    addChild(popMenu_, kPopupZOrder, kPopMenuTag);
}

// Takes down what the last season reply built. The four pointers refer to nodes inside that part,
// so they are cleared along with it; stopCountdown and onStartClick read null as not built. The
// list and the row menu are not in built_ and stay.
void Scene_Qualifying::removeBuilt() {
    for (eng::Ptr<eng::Node>& node : built_)
        if (node) node->removeFromParent();
    built_.clear();
    countdownLabel_ = nullptr;
    start_ = nullptr;
    rewards_ = nullptr;
    days_ = nullptr;
}

// Stops the countdown first, while its label and button still exist, then replaces the old parts
// with new ones. The id and name columns are cut to the same row count as the list, so a row's tag
// is a valid index into both. The selection is dropped because the old index may now mean another
// player. The points are kept for onStartClick, which sends them back with the request.
void Scene_Qualifying::LoadData(const QualifyingEnterRoomOk& reply) {
    stopCountdown();
    removeBuilt();
    initScrollMenu(reply);
    addRightUI(reply);
    addBottomUI(reply);
    const size_t rows = rules::rankingRows(reply);
    playerIds_.assign(reply.playerIds.begin(), reply.playerIds.begin() + long(rows));
    playerNames_.assign(reply.names.begin(), reply.names.begin() + long(rows));
    selected_ = -1;
    startValue_ = reply.myPoints;
}

// Fills the list with one item for each ranking row and tags it with the row's index. A row whose
// pictures do not load is skipped, but the later ones keep their own index as tag, so onItemClick
// still finds the right player. The columns are read directly by index, so the row count must not
// exceed the length of those used here.
void Scene_Qualifying::initScrollMenu(const QualifyingEnterRoomOk& reply) {
    list_->removeAllChildren();
    pq::WeakLifeline weak = lifeline();
    const size_t rows = rules::rankingRows(reply);
    for (size_t i = 0; i < rows; ++i) {
        const int row = static_cast<int>(i);
        auto item = pq::plistItem(ui("the_rank_of_bg_lin.png"), ui("the_rank_of_sel_bg.png"), {},
                                  [this, weak, row](eng::MenuItem*) {
                                      if (pq::alive(weak)) onItemClick(row);
                                  });
        if (!item) continue;
        item->setAnchorPoint(eng::Vec2(0, 0.5f));
        // Half the height is cut to a whole number, so a row 51 high puts its texts at 25 and not
        // at 25.5.
        const float y = static_cast<float>(static_cast<int>(item->contentSize().height * 0.5f));
        const eng::Vec2 centre(0.5f, 0.5f);
        item->addChild(label(itoa(reply.ranks[i]), 24, kRowColour, centre, {kPlaceX, y}));
        item->addChild(label(reply.names[i], 24, kRowColour, centre, {kNameX, y}));
        item->addChild(label(itoa(reply.points[i]), 24, kRowColour, centre, {kScoreX, y}));
        const std::string badge = rules::tierBadge(reply.tiers[i]);
        if (auto sign = badge.empty() ? nullptr : pq::plistSprite(badge)) {
            sign->setPosition(eng::Vec2(kBadgeX, y));
            item->addChild(sign);
        }
        item->addChild(
            label(rules::rateText(reply.winRates[i]), 24, kRowColour, centre, {kRateX, y}));
        list_->addChild(item.get(), 0, row);
    }
    list_->alignItemsVerticallyWithPadding(4, true);
}

void Scene_Qualifying::addRightUI(const QualifyingEnterRoomOk& reply) {
    // Kept in a member because stopCountdown needs it later to decide whether the button may be
    // enabled again.
    mayStart_ = reply.tutorialDone;
    // Adds a node to the screen and records it for removeBuilt. A picture that could not be loaded
    // comes in as null and is passed over; a node added without this helper would stay on the
    // screen after the next reply.
    auto keep = [this](eng::Ptr<eng::Node> node, int z = 1) {
        if (!node) return;
        addChild(node, z);
        built_.push_back(node);
    };
    auto picture = [&](const std::string& path, eng::Vec2 at) {
        auto node = pq::plistSprite(path);
        if (node) node->setPosition(at);
        keep(node);
    };
    picture(ui("this_season.png"), {804, 570});
    picture(ui("this_season_day.png"), {840, 510});
    const float scale = pq::ui::contentScale();
    // The digit cells are given in pixels and divided by the content scale, so 36 by 50 becomes 18
    // by 25 at a scale of 2. The picture starts at the digit 0, and a negative day is shown as 0
    // because it has no glyph for a minus sign.
    days_ = eng::LabelAtlas::create(itoa(std::max(0, reply.seasonDay)),
                                    WUtil::GetAllFilePath(ui("day_num.png")),
                                    int(kDayCellWidth / scale), int(kDayCellHeight / scale), U'0');
    if (days_) {
        days_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        days_->setPosition(eng::Vec2(rules::daysLabelX(reply.seasonDay), 490));
        keep(days_);
    }
    const eng::Vec2 rewardsAt(804, 440);
    if (auto plate = pq::plistSprite(ui("rewards_plate.png"))) {
        plate->setPosition(rewardsAt);
        keep(plate);
    }
    keep(label(lookupClientText("E_REWORD_TOP_TEN"), 24, kRewardsColour, {0.5f, 0.5f}, rewardsAt));

    std::vector<eng::Ptr<eng::MenuItem>> rewards;
    const std::string& language = WKVT_GLOBAL.language;
    for (size_t i = 0; i < rules::rewardRows(reply); ++i) {
        auto item = pq::plistItem("gameResources/ui/bossmap/item_icon_bg.png", {}, {}, nullptr);
        if (!item) continue;
        const eng::Size size = item->contentSize();
        // An empty path means there is no picture to show; the reward then keeps its plate, name
        // and count without an icon.
        const std::string icon = pq::rooms::serverPicture("gameResources/", reply.rewardIcons[i]);
        if (auto face = icon.empty() ? nullptr : pq::plistSprite(icon)) {
            face->setPosition(eng::Vec2(size.width / 2, size.height / 2));
            item->addChild(face, 1);
        }
        // One edge picture serves both ends of the plate: the upper copy is flipped and hangs from
        // the top, the lower one stands on the bottom. Both lie over the icon and under the name
        // and count.
        const char* edge = "gameResources/ui/strengthen/Item_icon_information.png";
        if (auto top = pq::plistPicture(edge)) {
            top->setAnchorPoint(eng::Vec2(0.5f, 1));
            top->setFlipY(true);
            top->setPosition(eng::Vec2(size.width / 2, size.height));
            item->addChild(top, 2);
        }
        if (auto bottom = pq::plistSprite(edge)) {
            bottom->setAnchorPoint(eng::Vec2(0.5f, 0));
            bottom->setPosition(eng::Vec2(size.width / 2, 0));
            item->addChild(bottom, 2);
        }
        const std::string name =
            WUtil::getLimitedString(reply.rewardNames[i], language == "ja" ? 8 : 10);
        item->addChild(label(name, 20, kWhite, {0.5f, 1}, {size.width / 2, size.height}), 3);
        item->addChild(label(Format("x%d", reply.rewardCounts[i]), 20, kWhite, {1, 0.5f},
                             {size.width - 10, 12}),
                       3);
        rewards.push_back(item);
    }
    rewards_ = eng::Menu::create(rewards);
    rewards_->alignItemsHorizontally(12);
    rewards_->setPosition(eng::Vec2(810, 340));
    keep(rewards_);

    // Built with the countdown's resting value and kept hidden; onStartClick shows it and
    // stopCountdown hides it again.
    countdownLabel_ =
        label(Format(lookupClientText("E_QUALIFING_COUNTDOWN_TIME"), countdown_.value()), 24,
              kCountdownColour, {0.5f, 0.5f}, {806, 240});
    countdownLabel_->setVisible(false);
    keep(countdownLabel_);

    pq::WeakLifeline weak = lifeline();
    start_ = pq::plistItem(ui("start_qualifying.png"), ui("start_qualifying_sel.png"),
                           ui("start_qualifying_not.png"), [this, weak](eng::MenuItem*) {
                               if (pq::alive(weak)) onStartClick();
                           });
    if (start_) {
        // The normal look glows: the button's sheet with its word on it.
        if (auto glow = pq::sheetLoop(
                WKVT_GLOBAL.getLocalResFile("gameResources/ui/animation_button/button_2.png"), 9,
                eng::Size(228, 94), 0.2f, false)) {
            if (auto word = pq::plistSprite(ui("button_2_start_qualifying_nor.png"))) {
                word->setPosition(eng::Vec2(114, 47));
                glow->addChild(word, 1);
            }
            glow->setContentSize(eng::Size(228, 94));
            // The animated node replaces only the normal picture, so the pressed and disabled
            // looks stay still. Its size is set by hand to one frame, 228 by 94, and the word sits
            // at half of that, 114 and 47.
            start_->setNormalImage(glow);
        }
        auto menu = eng::Menu::create({eng::Ptr<eng::MenuItem>(start_.get())});
        menu->setPosition(eng::Vec2(806, 160));
        start_->setEnabled(mayStart_);
        keep(menu);
    }
}

void Scene_Qualifying::addBottomUI(const QualifyingEnterRoomOk& reply) {
    // Does the same as the helper in addRightUI: whatever is added here goes away when the next
    // season reply is loaded.
    auto keep = [this](eng::Ptr<eng::Node> node, int z = 1) {
        if (!node) return;
        addChild(node, z);
        built_.push_back(node);
    };
    const bool ja = WKVT_GLOBAL.language == "ja";
    pq::WeakLifeline weak = lifeline();
    // Derives the three pictures from one stem: "rule" leads to rule.png, rule_sel.png and
    // rule_not.png. The item is returned so that the caller can still adjust it, as the chat
    // button's scale shows, and it is null when it could not be made.
    auto button = [&](const std::string& stem, eng::Vec2 at, void (Scene_Qualifying::*press)()) {
        auto item = pq::plistItem(stem + ".png", stem + "_sel.png", stem + "_not.png",
                                  [this, weak, press](eng::MenuItem*) {
                                      if (pq::alive(weak)) (this->*press)();
                                  });
        if (!item) return item;
        auto menu = eng::Menu::create({eng::Ptr<eng::MenuItem>(item.get())});
        menu->setPosition(at);
        keep(menu, 2);
        return item;
    };
    // The system bar's chat button, smaller here: the standing starts beside it.
    if (auto chat = button("gameResources/ui/system_func/sys_chat", {50, 40},
                           &Scene_Qualifying::onChatClick))
        chat->setScale(0.75f);
    auto word = [&](const std::string& path, eng::Vec2 at) {
        auto node = pq::plistSprite(path);
        if (node) {
            node->setAnchorPoint(eng::Vec2(0, 0.5f));
            node->setPosition(at);
        }
        keep(node);
    };
    const eng::Vec2 left(0, 0.5f);
    word(ui("personal.png"), {94, 60});
    keep(label(itoa(reply.myRank), 24, kWhite, left, {ja ? 255.f : 234.f, 60}));
    word(ui("integration.png"), {380, 60});
    keep(label(itoa(reply.myPoints), 24, kWhite, left, {ja ? 561.f : 540.f, 60}));
    const std::string badge = rules::tierBadge(reply.myTier);
    // A tier without a badge leaves out this whole line, the picture and the text beside it.
    if (!badge.empty()) {
        word(badge, {94, 30});
        if (!built_.empty()) built_.back()->setScale(0.8f);
        keep(label(reply.value14, 24, kWhite, left, {130, 30}));
    }
    if (auto track = pq::plistSprite(ui("qualifying_bg.png"))) {
        track->setPosition(eng::Vec2(452, 20));
        keep(track);
    }
    if (auto fill = pq::plistPicture(ui("qualifying_lin.png"))) {
        // The bar's fill is never set: it stays empty.
        auto bar = eng::ProgressTimer::create(fill.get());
        bar->setType(eng::ProgressTimer::Type::Bar);
        bar->setBarDirection(eng::ProgressTimer::BarDirection::LeftToRight);
        bar->setPercentage(0);
        bar->setPosition(eng::Vec2(452, 20));
        keep(bar);
    }
    keep(label(Format("%d/%d", reply.tierProgress, reply.tierProgressMax), 24, kWhite, {0.5f, 0.5f},
               {440, 30}),
         2);
    button(ui("rule"), {740, 40}, &Scene_Qualifying::onRuleClick);
    button("gameResources/ui/common/return", {886, 40}, &Scene_Qualifying::onReturnClick);
}

// ---- What a touch does ------------------------------------------------------------------------

void Scene_Qualifying::finishNoviceRow() {
    kvt_global& g = WKVT_GLOBAL;
    if (TaskTiroTaskOk* tasks = g.account.noviceTasks.get()) {
        // The interface ids are changed in a copy and written back after the loop. A matching row
        // is overwritten with the finished id, so a later call no longer finds it and does not
        // report the same task twice.
        std::vector<int32_t> interfaces = tasks->getInterfaceID();
        for (size_t i = 0; i < interfaces.size(); ++i) {
            if (interfaces[i] != kNoviceInterface) continue;
            if (NetSocketConnection* connection = g.getConnection()) {
                auto finish = std::make_unique<TaskTiroFinish>();
                finish->taskId = pq::columnAt(tasks->taskIds, int64_t(i));
                connection->send(std::move(finish), false);
            }
            interfaces[i] = kFinishedInterface;
        }
        tasks->setInterfaceID(std::move(interfaces));
    }
    // Leaving the tutorial stage makes endStartHint answer false from now on, so later presses do
    // not come back here.
    g.featureOrigin = 0;
}

// Answers by the stage alone, so it is true even when no dialog was open. The stage itself is left
// as it is; only finishNoviceRow clears it.
bool Scene_Qualifying::endStartHint() {
    if (WKVT_GLOBAL.featureOrigin != kStartStage) return false;
    if (OptionalTeach* teach = hints(); teach && teach->dialog(kHintSlot))
        teach->removeCurrentDialog(kHintSlot);
    return true;
}

// Moves the screen into its waiting state before the request goes out: the button is disabled
// against a second press and the countdown becomes visible. A pairing, a refusal, a new season
// reply or the end of the countdown leads out of it through stopCountdown.
void Scene_Qualifying::onStartClick() {
    click();
    if (endStartHint()) finishNoviceRow();
    hidePopMenu();
    if (start_) start_->setEnabled(false);
    countdown_.start();
    if (countdownLabel_) {
        countdownLabel_->setVisible(true);
        countdownLabel_->setString(
            Format(lookupClientText("E_QUALIFING_COUNTDOWN_TIME"), countdown_.value()));
    }
    // Removing an earlier timer first makes sure that only one is running, since two would count
    // down twice a second.
    unschedule(&Scene_Qualifying::refreshTime);
    schedule(&Scene_Qualifying::refreshTime, 1.0f);
    auto start = std::make_unique<QualifyingStart>();
    start->myPoints = startValue_;
    Send(std::move(start), true, true);
}

// While tick() reports false the new value is drawn, and the timer goes on for as long as the
// countdown says it is running. Otherwise the wait is over and the button returns to what
// mayStart_ allows.
void Scene_Qualifying::refreshTime(float) {
    if (!countdown_.tick()) {
        if (countdownLabel_)
            countdownLabel_->setString(
                Format(lookupClientText("E_QUALIFING_COUNTDOWN_TIME"), countdown_.value()));
        if (countdown_.running()) return;
    }
    stopCountdown();
}

// May be called at any time, also when nothing is counting or the right panel is not built. The
// button is set to mayStart_ and not simply to true, so a player who may not start does not get it
// enabled by a timeout.
void Scene_Qualifying::stopCountdown() {
    countdown_.stop();
    unschedule(&Scene_Qualifying::refreshTime);
    if (countdownLabel_) countdownLabel_->setVisible(false);
    if (start_) start_->setEnabled(mayStart_);
}

// Records the row even if it is the player's own, but opens the menu only for others. A row
// outside the current ids is ignored and leaves the previous selection in place.
void Scene_Qualifying::onItemClick(int row) {
    hidePopMenu();
    if (row < 0 || size_t(row) >= playerIds_.size()) return;
    selected_ = row;
    if (playerIds_[size_t(row)] == ownId() || !popMenu_ || !list_) return;
    eng::Node* item = list_->childByTag(row);
    if (!item) return;
    const float scale = pq::ui::contentScale();
    // The row scrolls with the list, so its position goes through world space to reach this
    // screen's own coordinates. It marks the row's middle, and taking off half the height gives
    // the lower edge: at y 300, scale 2 and height 40 the menu goes to 600 - 40 = 560 pixels.
    const eng::Vec2 at = convertToNodeSpace(item->parent()->convertToWorldSpace(item->position()));
    popMenu_->setPositionInPixels(
        eng::Vec2(kPopMenuX, at.y * scale - item->contentSize().height * scale / 2));
    popMenu_->setVisible(true);
}

void Scene_Qualifying::hidePopMenu() {
    if (popMenu_) popMenu_->setVisible(false);
}

// The selection is -1 after each season reply and is checked against the ids again here, so the
// request never carries an id from outside the list.
void Scene_Qualifying::onAddFriend() {
    if (selected_ < 0 || size_t(selected_) >= playerIds_.size()) return;
    auto add = std::make_unique<FriendAddFriend>();
    add->playerId = playerIds_[size_t(selected_)];
    Send(std::move(add), true, false);
}

void Scene_Qualifying::onPrivateChat() {
    if (selected_ < 0 || size_t(selected_) >= playerNames_.size()) return;
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) return;
    if (pq::ChatPanel* chat =
            WKVT_GLOBAL.account.openChat(scene, kChatZOrder, pq::ChatPanel::kSceneTag))
        chat->setPrivateTalk(playerNames_[size_t(selected_)]);
}

void Scene_Qualifying::onViewPlayer() {
    if (selected_ < 0 || size_t(selected_) >= playerIds_.size()) return;
    pq::ViewPlayerRequest request;
    request.playerId = playerIds_[size_t(selected_)];
    request.entrance = kViewEntrance;
    if (auto view = pq::navigation().viewPlayerPopup(request)) addChild(view, kPopupZOrder);
}

void Scene_Qualifying::onChatClick() {
    click();
    hidePopMenu();
    WKVT_GLOBAL.account.openChat(this, kChatZOrder, pq::ChatPanel::kSceneTag);
}

// A player who may start keeps the tutorial stage here, so that the later press of Start finishes
// the novice row. For one who may not, reading the rules finishes it instead.
void Scene_Qualifying::onRuleClick() {
    click();
    if (endStartHint() && !mayStart_) finishNoviceRow();
    hidePopMenu();
    addChild(RulesLayer::node(), kPopupZOrder + 1);
}

// The exit message goes out before the island opens; the screen does not wait for an answer to it.
void Scene_Qualifying::onReturnClick() {
    click();
    Send(std::make_unique<QualifyingExit>(), true, false);
    pq::navigation().island.open(pq::SceneTag::Island);
}

// ---- Replies ------------------------------------------------------------------------------------

void Scene_Qualifying::subscribe() {
    // Invitations, rooms entered through them and the marriage pushes go to the game state.
    onInvitations();
    on<QualifyingEnterRoomOk>([this](QualifyingEnterRoomOk& season) { LoadData(season); });
    on<RoomMakePairOk>([this](RoomMakePairOk& paired) {
        stopCountdown();
        // The battle mode and the chat channel are set before the loading scene opens, so that it
        // starts with the ranked mode already in place.
        WKVT_GLOBAL.room.battleMode = rules::kRankedBattleMode;
        auto channel = std::make_unique<ChatChangeChannel>();
        channel->location = kBattleChatChannel;
        Send(std::move(channel), true, false);
        // The loading scene takes a copy: the message stays the frame's until the handler ends.
        pq::navigation().pvpLoading(std::make_unique<RoomMakePairOk>(paired));
    });
    // A refusal puts the screen back into its idle state, and the player can try again without
    // leaving.
    on<RoomMakePairFail>([this](RoomMakePairFail&) {
        fade(lookupClientText("E_ROOM_TEAMFAIL"));
        stopCountdown();
    });
    on<FriendAddFriendOk>([](FriendAddFriendOk&) { WuiHelper::showMessage(kFriendAddedNotice); });
}

// The loading sign is ended for errors too, or it would stay over the screen. An error then stops
// here with false and is not passed on to Layer_Frame.
bool Scene_Qualifying::OnReceiveCallback(AbstractData* message) {
    endLoading();
    if (message->isError()) return false;
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

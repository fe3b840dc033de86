/*
 * Builds the hall screen: the level band sign, the scrolling room list, the create, search and
 * quick-game buttons and the two top tabs. The list layer runs its own loop of request, reply and
 * timed refresh, and keeps the last reply in WKVT_GLOBAL.account.roomList, from which a tapped row
 * is looked up by its tag. Joins go out from the list or from the popup chain, while the hall's
 * handler is the one that acts on the enter-room reply. The list reaches the quick-game button
 * through its parent's tags, so those tags tie the two layers together.
 */
#include "rooms/Scene_Hall.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Random.h"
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
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "protocol/Columns.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/system/SystemMessages.h"
#include "rooms/HallHint.h"
#include "rooms/InvitePopups.h"
#include "rooms/RoomCalls.h"
#include "rooms/RoomPlayer.h"
#include "rooms/RoomPopups.h"
#include "rooms/RoomRules.h"
#include "ui/MenuTable.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/ScenePattern.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/UiHooks.h"
#include "ui/WTouchDialog.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"
#include "widgets/SearchRoom.h"

using namespace pq::rooms::calls;

namespace {

constexpr const char* kFont = "Helvetica";
constexpr const char* kHall = "gameResources/ui/hall/";
constexpr int kHallMusic = 2;
constexpr int kHallChannel = 2;
constexpr int kHallPage = 2;
constexpr int kFullNotice = 51;
// Both notice numbers are keys for WNotify::GetNotifyString, used when a tapped room can't be
// joined.
constexpr int kInBattleNotice = 50;
// Handed to showPendingLevelUp; a higher number than the 10 of the hall's popups and the 100 of
// its invitations.
constexpr int kLevelUpZOrder = 200;
const eng::Color3B kNameColour{52, 21, 1};
/// The rows are light paper: the number and the count read in dark tones.
const eng::Color3B kCountColour{150, 70, 20};
/// The quick-game preferences: nothing in the game changes them.
constexpr int32_t kNoPreference = -1;

std::string hallPicture(std::string_view name) {
    return kHall + std::string(name);
}

// Under the frame's global menu, so that the return button stays on top of the bar.
constexpr int kSystemBarZ = 0;
constexpr const char* kQuickGameHint = "gameResources/ui/teach/team.png";
// The tabs along the top edge, above the room list.
constexpr float kTabsLeft = 48;
constexpr float kTabsBelowTop = 8;
constexpr float kTabGap = 4;

/// The guided step at the create button: the lock, its highlight and the bubble.
const TeachStepLook kCreateStepLook{
    .open = eng::Rect(778, 405, 150, 100),
    .lockZ = 10,
    .highlight = "gameResources/ui/teach/light_button2.png",
    .highlightFrame = eng::Size(200, 200),
    .highlightAt = eng::Vec2(830, 460),
    .highlightZ = 2,
    .text = "E_TEACH_DIALOG_24",
    .bubbleAt = eng::Vec2(410, 600),
    .bubbleScaleY = 0.7f,
    // Above the room list, which the bubble overlaps.
    .bubbleZ = 3,
};

} // namespace

using pq::rooms::hintLevelLimit;
using pq::rooms::ownLevel;

// ---------------------------------------------------------------------------------------------
// Channel band sign

eng::Ptr<UI_Level_Menu> UI_Level_Menu::node() {
    return eng::Ptr<UI_Level_Menu>::adopt(new UI_Level_Menu());
}

// Builds one item per band. The picture number is the tag plus 2, so tag 0 loads channel_2 and tag
// 2 loads channel_4. An item whose picture fails to load is skipped, and the sign works with what
// is left.
void UI_Level_Menu::InitData() {
    const pq::Size window = WUtil::GetWindowSize();
    setContentSize(eng::Size(window.width, window.height));
    std::vector<eng::Ptr<eng::MenuItem>> items;
    for (int tag : {kLowBandTag, kHighBandTag}) {
        const std::string stem = hallPicture(Format("channel_%d", tag + 2));
        auto item = pq::plistItem(stem + ".png", stem + "_sel.png", stem + "_not.png",
                                  [this](eng::MenuItem* sender) { onItem(sender); });
        if (!item) continue;
        item->setTag(tag);
        item->setAnchorPoint(eng::Vec2(1, 1));
        items.push_back(item);
        items_.push_back(item);
    }
    auto menu = eng::Menu::create(items);
    menu->alignItemsHorizontally(2);
    menu->setPosition(eng::Vec2(880, window.height - 20));
    addChild(menu);
    // Applies the level stored so far to the new items, so setLevel may be called before or after
    // this method.
    setLevel(level_);
}

// Stores the level, then marks one band and unmarks the other. With kLowBandTop at 15, level 15
// still gives the low band and level 16 the high one. Before InitData there are no items, and only
// the stored values change.
void UI_Level_Menu::setLevel(int level) {
    level_ = level;
    highlighted_ = level <= kLowBandTop ? kLowBandTag : kHighBandTag;
    for (auto& item : items_) {
        if (item->tag() == highlighted_)
            item->selected();
        else
            item->unselected();
    }
}

void UI_Level_Menu::onItem(eng::MenuItem* item) {
    click();
    const char* key = item->tag() == kLowBandTag ? "E_HALL_LEVEL1" : "E_HALL_LEVEL3";
    fade(lookupClientText(key));
    // The tap only shows a text. Setting the same level again puts the highlight back on the
    // player's own band, whichever sign was tapped.
    setLevel(level_);
}

// ---------------------------------------------------------------------------------------------
// Room list rows

eng::Ptr<UI_RoomListItem> UI_RoomListItem::itemWithTarget(Callback callback) {
    // The setters write to labels that build() creates, so a row has to be built before it is
    // handed out.
    auto item = eng::Ptr<UI_RoomListItem>::adopt(new UI_RoomListItem());
    item->setCallback(std::move(callback));
    item->build();
    return item;
}

// Creates the parts of a row once; the setters fill them on each refresh. Sprites can be null when
// a picture is absent, so later uses test them, while the labels are created unconditionally and
// used without a test.
void UI_RoomListItem::build() {
    normal_ = pq::plistSprite(hallPicture("roomlist_bg_nor.png"));
    if (normal_) {
        normal_->setAnchorPoint(eng::Vec2(0, 0));
        // The row takes its size from the background picture. The centred name and count and the
        // right-hand mode picture are placed from this size, so it must be set before them.
        setContentSize(normal_->contentSize());
        addChild(normal_);
    }
    const eng::Size size = contentSize();
    chosen_ = pq::plistSprite(hallPicture("roomlist_bg_sel.png"));
    if (chosen_) {
        chosen_->setAnchorPoint(eng::Vec2(0, 0));
        chosen_->setVisible(false);
        addChild(chosen_);
    }
    lock_ = pq::plistSprite(hallPicture("roomlist_lock.png"));
    if (lock_) {
        lock_->setPosition(eng::Vec2(30, 70));
        lock_->setVisible(false);
        addChild(lock_, 2);
    }
    id_ = eng::Label::create("", kFont, 32);
    id_->setColor(kNameColour);
    id_->setAnchorPoint(eng::Vec2(1, 1));
    id_->setPosition(eng::Vec2(164, 104));
    addChild(id_, 1);
    name_ = eng::Label::create("", kFont, 24);
    name_->setColor(kNameColour);
    name_->setAnchorPoint(eng::Vec2(0.5f, 1));
    name_->setPosition(eng::Vec2(size.width / 2, size.height - 20));
    addChild(name_, 1);
    // The shadow is the same text in black, one unit to the right. It is added before the coloured
    // count, at the same z, so that the count is drawn over it.
    countShadow_ = eng::Label::create("", kFont, 24);
    countShadow_->setColor(eng::Color3B{0, 0, 0});
    countShadow_->setAnchorPoint(eng::Vec2(0.5f, 0));
    countShadow_->setPosition(eng::Vec2(size.width / 2 + 1, 24));
    addChild(countShadow_, 1);
    count_ = eng::Label::create("", kFont, 24);
    count_->setColor(kCountColour);
    count_->setAnchorPoint(eng::Vec2(0.5f, 0));
    count_->setPosition(eng::Vec2(size.width / 2, 24));
    addChild(count_, 1);
}

void UI_RoomListItem::SetRoomID(int id) {
    // Pads with zeros to six digits: 42 reads 000042. A longer number is shown whole.
    id_->setString(Format("%06d", id));
}

void UI_RoomListItem::SetRoomName(const std::string& name) {
    const int width = WKVT_GLOBAL.language == "ja" ? 20 : 24;
    name_->setString(WUtil::getLimitedString(name, width));
}

void UI_RoomListItem::SetBattleMode(int mode) {
    const char* picture = nullptr;
    switch (mode) {
    case pq::rooms::Athletics: picture = "roomlist_model_sports.png"; break;
    case pq::rooms::Resurrection: picture = "roomlist_model_relife.png"; break;
    case pq::rooms::Mixed: picture = "roomlist_model_mix.png"; break;
    case pq::rooms::Guild: picture = "guild_model.png"; break;
    default: return; // keeps the old picture
    }
    // Rows are reused from one refresh to the next, so the picture of the previous reply has to go
    // before the new one is added, or they would pile up.
    if (mode_) mode_->removeFromParent();
    mode_ = pq::plistSprite(hallPicture(picture));
    if (!mode_) return;
    mode_->setAnchorPoint(eng::Vec2(1, 0.5f));
    mode_->setPosition(eng::Vec2(contentSize().width - 20, contentSize().height / 2));
    addChild(mode_, 1);
}

void UI_RoomListItem::SetBattleStatus(int status) {
    // Two states have a picture: 0 is waiting and 1 is in battle. For other values the row keeps
    // the picture it has.
    if (status != 0 && status != 1) return;
    if (status_) status_->removeFromParent();
    status_ =
        pq::plistSprite(hallPicture(status == 0 ? "roomlist_wait.png" : "roomlist_battle.png"));
    if (!status_) return;
    status_->setAnchorPoint(eng::Vec2(0, 0));
    status_->setPosition(eng::Vec2(100, 35));
    addChild(status_, 1);
}

void UI_RoomListItem::SetPlayerNum(int current, int capacity) {
    const std::string text = Format("%d / %d", current, capacity);
    count_->setString(text);
    countShadow_->setString(text);
}

void UI_RoomListItem::SetPassWord(const std::string& password) {
    // The text "-1" stands for a room without a password; _OnSelectItem tests for the same text.
    if (lock_) lock_->setVisible(password != "-1");
}

// The row swaps two background sprites: the chosen one is shown and the normal one hidden.
// unselected() does the reverse, so both must stay in step.
void UI_RoomListItem::selected() {
    eng::MenuItem::selected();
    if (chosen_) chosen_->setVisible(true);
    if (normal_) normal_->setVisible(false);
}

void UI_RoomListItem::unselected() {
    eng::MenuItem::unselected();
    if (chosen_) chosen_->setVisible(false);
    if (normal_) normal_->setVisible(true);
}

// ---------------------------------------------------------------------------------------------
// Room list

eng::Ptr<UI_RoomListMenu> UI_RoomListMenu::node() {
    auto layer = eng::Ptr<UI_RoomListMenu>::adopt(new UI_RoomListMenu());
    layer->setIsTouchEnabled(true, false);
    return layer;
}

void UI_RoomListMenu::InitData() {
    if (auto background = pq::plistSprite(hallPicture("bg_room.png"))) {
        background->setAnchorPoint(eng::Vec2(0, 0));
        setContentSize(background->contentSize());
        addChild(background);
    }
    joining_ = false;
}

// Each list reply arms the timer for the next request, so requests follow replies by
// kRefreshSeconds and don't stack up behind a slow answer.
void UI_RoomListMenu::InitProtocol() {
    on<RoomGetRoomListOk>([this](RoomGetRoomListOk& list) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        schedule(&UI_RoomListMenu::RefreshRoomList, kRefreshSeconds);
        // The reply outlives its handler: clearing autoDelete leaves ownership to
        // account.roomList, whose reset releases the list held before. Without it the message
        // would have two owners.
        list.autoDelete = false;
        WKVT_GLOBAL.account.roomList.reset(&list);
        UpdateRoomList(list);
    });
    // The enter-room reply is the hall's to handle; here it only ends the joining.
    on<RoomEnterRoomOk>([](RoomEnterRoomOk&) {});
}

// The argument 0 asks for the list at once and marks this as the opening request; see
// RefreshRoomList.
void UI_RoomListMenu::onEnter() {
    Layer_Frame::onEnter();
    RefreshRoomList(0);
    schedule(&UI_RoomListMenu::watchLevelUp, 0);
}

// Stops the three timers this layer may have running, so that a pending refresh or automatic quick
// game doesn't fire after the player has left.
void UI_RoomListMenu::onExit() {
    unschedule(&UI_RoomListMenu::RefreshRoomList);
    unschedule(&UI_RoomListMenu::switchToQuiteStart);
    unschedule(&UI_RoomListMenu::watchLevelUp);
    Layer_Frame::onExit();
}

// Sends one request and cancels its own timer, which the reply handler sets again. The last
// argument of Send is true just for a dt of 0, as onEnter passes; the 1 passed by _OnSelectItem
// makes it false.
void UI_RoomListMenu::RefreshRoomList(float dt) {
    unschedule(&UI_RoomListMenu::RefreshRoomList);
    Send(std::make_unique<RoomGetRoomList>(), true, dt == 0);
}

// A reply of any kind ends the joining, errors included, so that a refused join can be tried
// again. Messages that are not errors are reported as handled whatever the base class returns.
bool UI_RoomListMenu::OnReceiveCallback(AbstractData* message) {
    joining_ = false;
    if (message->isError()) return false;
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

// Fits the number of rows to the reply, then writes each room into the row at its index. Existing
// rows are refilled in place, so a row stands for a position in the list and not for a fixed room.
void UI_RoomListMenu::UpdateRoomList(const RoomGetRoomListOk& list) {
    // Ids, names and passwords are indexed directly below, so the shortest of them sets the limit:
    // 7 ids, 7 names and 6 passwords give at most 6 rows. The other columns go through columnAt
    // with 0 as the fallback.
    const size_t rows = std::min({pq::rowsPresent(list.count, list.roomIds.size()),
                                  list.roomNames.size(), list.passwords.size()});
    if (!menu_) InitRoomList();
    // One row a room of this reply: rooms that appeared get a row, rooms that went lose theirs.
    while (rows_.size() > rows) {
        // Rows leave from the back, which keeps the tags of the rest equal to their indexes.
        rows_.back()->removeFromParent();
        rows_.pop_back();
    }
    while (rows_.size() < rows) {
        auto item = UI_RoomListItem::itemWithTarget(
            [this](eng::MenuItem* sender) { _OnSelectItem(sender); });
        // The tag is the row's index in the reply; _OnSelectItem uses it to find the room in
        // account.roomList.
        item->setTag(static_cast<int>(rows_.size()));
        menu_->addChild(item, 0, item->tag());
        rows_.push_back(item);
    }
    for (size_t i = 0; i < rows; ++i) {
        UI_RoomListItem* item = rows_[i].get();
        const int64_t row = static_cast<int64_t>(i);
        // The number of places is the product of the two modes: a player number mode of 3 and a
        // start mode of 2 give 6. _OnSelectItem computes it the same way, and the two must agree
        // or the count shown and the full test would differ.
        const int capacity =
            pq::columnAt(list.playerNumModes, row, 0) * pq::columnAt(list.startModes, row, 0);
        item->setEnabled(true);
        item->SetRoomName(list.roomNames[i]);
        item->SetBattleMode(pq::columnAt(list.battleModes, row, 0));
        item->SetBattleStatus(pq::columnAt(list.battleStates, row, 0));
        item->SetPlayerNum(pq::columnAt(list.playerCounts, row, 0), capacity);
        item->SetRoomID(list.roomIds[i]);
        item->SetPassWord(list.passwords[i]);
    }
    // Rows added or removed above shift the layout, so the whole column is aligned again after the
    // fill.
    menu_->alignItemsVerticallyWithPadding(0, true);
}

// Runs once, on the first list reply. The menu is 8 units lower than the layer and starts 4 up,
// which leaves a margin of 4 at the top and at the bottom.
void UI_RoomListMenu::InitRoomList() {
    menu_ = WuiScrollMenu::node();
    const eng::Size size = contentSize();
    menu_->setContentSize(eng::Size(size.width, size.height - 8));
    menu_->setClipContentSize(eng::Size(size.width, size.height - 8));
    menu_->setClipPosition(eng::Vec2(0, 4));
    menu_->setPosition(eng::Vec2(0, 4));
    addChild(menu_, 1);
}

// Decides what a tap on a row does: a room in battle or full leads to a notice and an automatic
// quick game, an open room is joined at once, and a room with a password asks for it first.
void UI_RoomListMenu::_OnSelectItem(eng::MenuItem* item) {
    click();
    const auto& list = WKVT_GLOBAL.account.roomList;
    const int64_t row = item->tag();
    // Checks the tag against the stored reply before it is used as an index, and covers the case
    // that no list is stored.
    if (!list || row < 0 || static_cast<size_t>(row) >= list->roomIds.size()) return;
    // Stops the periodic refresh while the player is joining. The branch for rooms that can't be
    // joined starts it again.
    unschedule(&UI_RoomListMenu::RefreshRoomList);
    chosenRoom_ = list->roomIds[static_cast<size_t>(row)];
    const int capacity =
        pq::columnAt(list->playerNumModes, row, 0) * pq::columnAt(list->startModes, row, 0);
    const bool inBattle = pq::columnAt(list->battleStates, row, 0) != 0;
    // A row with missing columns has a count of 0 and a capacity of 0, so it counts as full and is
    // not joined.
    if (inBattle || pq::columnAt(list->playerCounts, row, 0) == capacity) {
        // Chinese runs the two sentences together; other languages part them with a space.
        const bool chinese = WKVT_GLOBAL.language.rfind("zh", 0) == 0;
        const std::string notice =
            WNotify::GetNotifyString(inBattle ? kInBattleNotice : kFullNotice) +
            (chinese ? "" : " ") + lookupClientText("E_G_NOTIFY_ROOM_AUTO_SWITCH");
        fade(notice);
        // Leaves the notice on screen for two seconds before quick game starts in the player's
        // place.
        scheduleOnce(&UI_RoomListMenu::switchToQuiteStart, kAutoQuickGameSeconds);
        // The timer was cancelled above, and a new request is what gets the cycle going again
        // through its reply.
        RefreshRoomList(1);
        return;
    }
    // A missing password entry is read as "-1", that is, as a room without one.
    const std::string password = pq::columnAt(list->passwords, row, std::string("-1"));
    if (password == "-1") {
        onPasswordOk();
        return;
    }
    auto popup = PassWord::node();
    popup->setExpected(password);
    // The popup hangs on the running scene and not on this layer, so it may outlive the layer. The
    // lifeline is tested before this is touched.
    pq::WeakLifeline alive = lifeline();
    popup->setOkCallback([this, alive](UI_PushSceneFrame*) {
        if (pq::alive(alive)) onPasswordOk();
    });
    if (eng::Scene* running = eng::Director::instance().runningScene()) running->addChild(popup);
}

void UI_RoomListMenu::onPasswordOk() {
    // Drops repeated taps while a join is waiting for its reply; OnReceiveCallback clears the
    // flag. A room id of 0 means that no row has been chosen yet.
    if (joining_ || chosenRoom_ == 0) return;
    joining_ = true;
    auto enter = std::make_unique<RoomEnterRoom>();
    enter->roomId = chosenRoom_;
    Send(std::move(enter), true, true);
}

// Presses the hall's quick-game button as a tap would, so the request and the disabling of the
// button stay in OnClickHallButton. The button is found by tags through the parent, and a failed
// lookup ends quietly.
void UI_RoomListMenu::switchToQuiteStart(float) {
    unschedule(&UI_RoomListMenu::switchToQuiteStart);
    eng::Node* hall = parent();
    eng::Node* menu = hall ? hall->childByTag(Scene_Hall::kHallMenuTag) : nullptr;
    auto* quick = menu ? dynamic_cast<eng::MenuItem*>(menu->childByTag(Scene_Hall::QuickGameButton))
                       : nullptr;
    // The button is disabled during the guided steps and while a quick-game request is pending; in
    // both cases nothing is sent.
    if (quick && quick->isEnabled()) quick->activate();
}

// Tries again on each tick until showPendingLevelUp reports true, then stops itself.
void UI_RoomListMenu::watchLevelUp(float) {
    if (pq::rooms::showPendingLevelUp(kLevelUpZOrder)) unschedule(&UI_RoomListMenu::watchLevelUp);
}

// ---------------------------------------------------------------------------------------------
// The hall

eng::Ptr<eng::Scene> Scene_Hall::scene(int tag) {
    return pq::screenScene<Scene_Hall>(tag);
}

eng::Ptr<Scene_Hall> Scene_Hall::node() {
    auto layer = eng::Ptr<Scene_Hall>::adopt(new Scene_Hall());
    layer->setIsTouchEnabled(true, false);
    return layer;
}

// A cross level of 0, also used when there is no island state, means that pairing is off. With a
// cross level of 30, a player of level 30 qualifies and one of level 29 does not.
bool Scene_Hall::isInitInnerMode() {
    const auto& island = WKVT_GLOBAL.islandState;
    const int cross = island ? island->getCrossLevel() : 0;
    return cross > 0 && ownLevel() >= cross;
}

void Scene_Hall::onEnter() {
    WuiHelper::setPageId(kHallPage);
    WuiHelper::setParentPageId(kHallPage);
    // Callers may have built the scene untagged; code that tests the running scene sees the hall.
    if (eng::Node* scene = parent()) scene->setTag(pq::SceneTag::Hall);
    Layer_Frame::onEnter();
    WMusic::shareMusic().PlayBackGroundMusic(kHallMusic);
    // Paired with resetFPS in onExit, so the frame rate chosen here ends with the hall.
    WUtil::setFPS();
}

void Scene_Hall::onExit() {
    WUtil::resetFPS();
    Layer_Frame::onExit();
    WMusic::shareMusic().StopBackGroundMusic();
}

void Scene_Hall::InitData() {
    kvt_global& g = WKVT_GLOBAL;
    WuiHelper::addBackGround(this, "gameResources/ui/common/common_bg");
    // The lock and bubble appear only at this one guided step; OnClickHallButton removes them when
    // the create button is tapped.
    if (g.teachRunning && g.teachStep == kCreateStep) teach_.show(this, kCreateStepLook);
    auto band = UI_Level_Menu::node();
    addChild(band, 1);
    band->setLevel(ownLevel());
    if (pq::uiHooks().systemBar) {
        if (eng::Ptr<eng::Node> bar = pq::uiHooks().systemBar()) addChild(bar, kSystemBarZ);
    } else {
        pq::logMissingHook("systemBar");
    }

    Init_HallButtonList();
    Init_RoomList();

    // The button gets no callback of its own; onClickGlobalMenu recognises it by kReturnButton.
    auto back = pq::plistItem("gameResources/ui/common/return.png",
                              "gameResources/ui/common/return_sel.png",
                              "gameResources/ui/common/return_not.png", nullptr);
    if (back) {
        back->setAnchorPoint(eng::Vec2(0, 0.5f));
        addGlobalItem(back.get(), kReturnButton, 808, 46);
    }
    // Must come after the button list and the room list: it selects the first tab at once, and
    // onSelectTop then uses hallMenu_ and list_ without a null test.
    Init_TopMenu();
}

void Scene_Hall::Init_HallButtonList() {
    const kvt_global& g = WKVT_GLOBAL;
    // The hint is for players up to the level limit, the limit included, and stays away during the
    // guided steps, when quick game is disabled.
    if (!g.teachRunning && ownLevel() <= hintLevelLimit()) {
        if (eng::Ptr<eng::Node> hint = pq::sheetLoop(kQuickGameHint, 3, {212, 200}, 0.1f, false)) {
            hint->setPosition(eng::Vec2(832, 195));
            addChild(hint, 2);
        }
    }

    auto tap = [this](eng::MenuItem* sender) { OnClickHallButton(sender); };
    const tagMenuItemCorrespond buttons[] = {
        {CreateButton, tap, "gameResources/ui/hall/create_room.png",
         "gameResources/ui/hall/create_room_sel.png", "gameResources/ui/hall/create_room_not.png"},
        {SearchButton, tap, "gameResources/ui/hall/search.png",
         "gameResources/ui/hall/search_sel.png", "gameResources/ui/hall/search_not.png"},
        {QuickGameButton, tap, "gameResources/ui/hall/team.png",
         "gameResources/ui/hall/team_sel.png", "gameResources/ui/hall/team_not.png"},
    };
    hallMenu_ = pq::createMenuFromTable(buttons, pq::kMenuItemRight);
    hallMenu_->alignItemsVertically(2);
    hallMenu_->setPosition(eng::Vec2(900, 330));
    // The tag is how UI_RoomListMenu::switchToQuiteStart finds this menu from its parent.
    addChild(hallMenu_, 1, kHallMenuTag);
    if (g.teachRunning) {
        if (auto* quick = dynamic_cast<eng::MenuItem*>(hallMenu_->childByTag(QuickGameButton)))
            quick->setEnabled(false);
    }
}

void Scene_Hall::Init_RoomList() {
    list_ = UI_RoomListMenu::node();
    list_->setPosition(eng::Vec2(48, 120));
    addChild(list_, 1);
}

// Lays the tabs out by hand from left to right. Each starts where the one before ends plus
// kTabGap: after a first tab 120 wide the second stands at 124.
void Scene_Hall::Init_TopMenu() {
    auto select = [this](eng::MenuItem* item) { onSelectTop(item); };
    const tagMenuItemCorrespond rows[] = {
        {RoomsTab, select, "gameResources/ui/hall/top_room.png",
         "gameResources/ui/hall/top_room_sel.png", ""},
        {PlayersTab, select, "gameResources/ui/hall/top_player.png",
         "gameResources/ui/hall/top_player_sel.png", ""},
    };
    eng::Ptr<RadioGroupMenu> tabs = createRadioGroupMenuFromTable(rows);
    tabs->setIsEnableClip(false);
    tabs->scrollEnabled = false;
    float x = 0;
    for (const auto& child : tabs->children()) {
        child->setAnchorPoint(eng::Vec2(0, 1));
        child->setPosition(eng::Vec2(x, 0));
        x += child->contentSize().width + kTabGap;
    }
    tabs->setPosition(eng::Vec2(kTabsLeft, contentSize().height - kTabsBelowTop));
    addChild(tabs, 1);
    // Makes the rooms tab look chosen and runs its handler, so the page is in its proper state
    // before the first tap.
    if (auto* first = dynamic_cast<eng::MenuItem*>(tabs->childByTag(RoomsTab))) {
        first->selected();
        onSelectTop(first);
    }
}

// Switches between the two pages. The rooms page is hidden and shown again, while the players page
// is created on each visit and removed on leaving.
void Scene_Hall::onSelectTop(eng::MenuItem* item) {
    if (item->tag() == RoomsTab) {
        // The pointer is weak because the hall's child tree owns the page; it may already be
        // empty, and then there is nothing to remove.
        if (eng::Node* players = onlinePlayers_.get()) players->removeFromParent();
        onlinePlayers_ = nullptr;
        hallMenu_->setVisible(true);
        list_->setVisible(true);
        if (!WKVT_GLOBAL.teachRunning) openTouchDialog();
        return;
    }
    // A second tap on the players tab ends here, so a page that is still alive is not added twice.
    if (item->tag() != PlayersTab || onlinePlayers_) return;
    if (auto* dialog = dynamic_cast<WTouchDialog*>(childByTag(kGuideDialogTag))) {
        // The dialog's schedule is ended before the dialog leaves the tree. Going back to the
        // rooms tab creates a new one through openTouchDialog.
        dialog->endScheduleGuideDialog();
        dialog->removeFromParent();
    }
    hallMenu_->setVisible(false);
    list_->setVisible(false);
    if (eng::Ptr<eng::Node> players = pq::navigation().onlinePlayers()) {
        addChild(players, 1);
        onlinePlayers_ = players.get();
    }
}

// Keeps at most one hint under kGuideDialogTag. A player above the limit has a leftover one
// removed; for the others an existing hint stays as it is.
void Scene_Hall::openTouchDialog() {
    if (ownLevel() > hintLevelLimit()) {
        removeChildByTag(kGuideDialogTag);
        return;
    }
    if (childByTag(kGuideDialogTag)) return;
    addChild(pq::rooms::makeHallHint(), 1, kGuideDialogTag);
}

void Scene_Hall::InitProtocol() {
    onInvitations();
    on<RoomEnterRoomOk>([](RoomEnterRoomOk& reply) {
        // Takes down the loading display first, then hands the reply to the shared code that
        // enters the room. Joins by list, search, creation and quick game all meet here when this
        // reply arrives.
        endLoading();
        Layer_Frame::doEnterRoomOk(&reply);
    });
    auto channel = std::make_unique<ChatChangeChannel>();
    channel->location = kHallChannel;
    Send(std::move(channel), true, false);
}

bool Scene_Hall::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        // An error gives the quick-game button back after OnClickHallButton disabled it, except
        // during the guided steps, which keep it disabled.
        if (auto* quick = dynamic_cast<eng::MenuItem*>(hallMenu_->childByTag(QuickGameButton)))
            quick->setEnabled(!WKVT_GLOBAL.teachRunning);
        return false;
    }
    // The base class has the first say; what it does not take goes on to the invitation handling,
    // apart from messages of the enter-room group.
    if (Layer_Frame::OnReceiveCallback(message)) return true;
    // The replies to the hall's own requests go the way of the invitations too.
    if (message->main != RoomEnterRoomOk::kMain) WKVT_GLOBAL.OnReceiveInviteCallback(message);
    return true;
}

void Scene_Hall::updateIsShowInviteDialog(float) {
    const auto& island = WKVT_GLOBAL.islandState;
    const int maxLevel = island ? island->inviteMaxLevel : 0;
    const int chance = island ? island->hallInviteChance : 0;
    // The draw lies between 0 and 99. It is passed as a function, so step decides whether a number
    // is drawn. Without island state the highest level and the chance are both 0.
    if (!robotInvite_.step(ownLevel(), maxLevel, chance,
                           [] { return static_cast<int>(pq::random().lrand48() % 100); }))
        return;
    if (eng::Scene* running = eng::Director::instance().runningScene())
        running->addChild(RobotInviteLayer::node(), kInviteZOrder);
}

void Scene_Hall::onClickGlobalMenu(eng::MenuItem* item) {
    if (item->tag() != kReturnButton) return;
    click();
    pq::navigation().island.open(pq::SceneTag::Island);
}

// Shows a popup on the running scene with its OK wired to onPopWinFinish. The tag matters: it
// tells that method which step of the chain has ended. The lifeline covers a hall that is gone
// before its popup.
void Scene_Hall::openPopup(eng::Ptr<UI_PushSceneFrame> popup, int tag) {
    pq::WeakLifeline alive = lifeline();
    popup->setOkCallback([this, alive](UI_PushSceneFrame* sender) {
        if (pq::alive(alive)) onPopWinFinish(sender);
    });
    if (eng::Scene* running = eng::Director::instance().runningScene())
        running->addChild(popup, 10, tag);
}

void Scene_Hall::OnClickHallButton(eng::MenuItem* item) {
    click();
    switch (item->tag()) {
    case CreateButton: {
        kvt_global& g = WKVT_GLOBAL;
        // Tapping create is what the guided step waits for: its nodes are removed and the step
        // goes from 4 to 5, so a later tap skips this part.
        if (g.teachRunning && g.teachStep == kCreateStep) {
            teach_.remove();
            g.teachStep = kCreateStep + 1;
        }
        openPopup(CreateRoom_Mode::node(), kModePopupTag);
        return;
    }
    case SearchButton: openPopup(SearchRoom::node(), kSearchPopupTag); return;
    case QuickGameButton: {
        // Disabled before sending, so that a second tap or the list's automatic quick game can't
        // send another request. An error reply enables it again.
        item->setEnabled(false);
        auto quick = std::make_unique<RoomQuickGame>();
        quick->filter1 = kNoPreference;
        quick->filter2 = kNoPreference;
        quick->filter3 = kNoPreference;
        Send(std::move(quick), true, true);
        return;
    }
    default: return;
    }
}

// Goes on by the tag of the popup that was confirmed: the mode popup opens the name popup, the
// name popup sends the creation, and the search popup sends a join.
void Scene_Hall::onPopWinFinish(UI_PushSceneFrame* popup) {
    kvt_global& g = WKVT_GLOBAL;
    switch (popup->tag()) {
    case kModePopupTag: openPopup(CreateRoom_Name::node(), kNamePopupTag); return;
    case kNamePopupTag: {
        auto* name = dynamic_cast<CreateRoom_Name*>(popup);
        if (!name) return;
        auto create = std::make_unique<RoomCreateRoom>();
        create->roomName = name->getRoomName();
        // The name and password come from this popup, but the modes are read from
        // WKVT_GLOBAL.room, which must therefore hold the player's choice by the time the name is
        // confirmed.
        create->battleMode = g.room.battleMode;
        create->playerNumMode = g.room.playerNumberMode;
        create->password = name->getRoomPassword();
        create->startMode = g.room.startMode;
        const auto& island = g.islandState;
        // The flag depends on the chosen modes as well as on the levels. Without island state the
        // cross level is passed as 0, the value isInitInnerMode treats as off.
        create->innerMode = pq::rooms::crossServerFlag(
            g.room.startMode, g.room.battleMode, island ? island->getCrossLevel() : 0, ownLevel());
        Send(std::move(create), true, false);
        return;
    }
    case kSearchPopupTag: {
        auto* search = dynamic_cast<SearchRoom*>(popup);
        if (!search) return;
        auto enter = std::make_unique<RoomEnterRoom>();
        enter->roomId = search->roomNumber();
        Send(std::move(enter), true, true);
        return;
    }
    default: return;
    }
}

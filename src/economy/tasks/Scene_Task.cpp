/*
 * Runs a task popup: four tabs choose which tasks stand in the list on the left, and the row
 * chosen there fills the detail pane on the right. The task list reply is kept in the global
 * account data, and rows and buttons carry a task's index in it as their tag, so handlers look the
 * task up again instead of holding on to it. A reply selects a tab, the tab rebuilds the list, and
 * the chosen row rebuilds the pane from nothing. During the tutorial the global step number
 * decides which guide pieces cover the screen, and closing the screen moves that step on. The kept
 * list is dropped when the screen is destroyed.
 */
#include "economy/tasks/Scene_Task.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "economy/tasks/TaskRewardItem.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/Columns.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/task/TaskMessages.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/UiState.h"
#include "ui/UnchangedRoomUpdate.h"
#include "ui/WDialog.h"
#include "ui/WuiButtonBackgroundAni.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollLayer.h"
#include "widgets/NewerTaskGuide.h"
#include "widgets/TaskItem.h"
#include "widgets/WuiTeachLayerLockTouch.h"
#include "widgets/teach_task_guide.h"

#include <algorithm>

using namespace eng;
namespace tasks = pq::tasks;

namespace {
constexpr const char* kFont = "Helvetica";
constexpr float kFontSize = 12;
constexpr Color3B kHeading{255, 255, 0};
constexpr Color3B kValue{255, 255, 255};
constexpr Color3B kProgress{0, 255, 0};
constexpr float kSmallGap = 4, kGap = 12;
// Cuts the name in a list row only; the detail pane shows the name in full.
constexpr int kNameLength = 14;
constexpr int kClaimSound = 3;
constexpr int kOkButton = 2;
/// The list and the detail pane, in the popup's space, side by side below the tab row.
constexpr Rect kListRect{{25, 55}, {250, 400}};
// The list ends at x 275 and the pane starts at 290, so 15 points part them; both reach from y 55
// to 455.
constexpr Rect kPaneRect{{290, 55}, {460, 400}};
// The row of tabs is placed kTabsDrop below the popup's top edge; each tab is centred in the
// height of the band, with kTabGap between neighbours.
constexpr float kTabsX = 28, kTabsDrop = 136, kTabsBand = 60, kTabGap = 10;
constexpr float kContentDrop = 60;
/// The detail's layout, in the pane's own space: its left edge is at minus half its width, the
/// first line starts at 30 and the text is 20 narrower than the pane.
constexpr float kDetailTop = 30, kTextInset = 20;
/// Where a name gives way to the action button beside it, in the languages that need it.
constexpr float kNameGivesWay = 220;
/// The heading of the rewards stands lower, and the rewards lower still, by these points.
constexpr float kRewardHeadingDrop = 10, kRewardsDrop = 20;
/// The action button the player sees stands beside the name, by its lower left corner (the
/// tutorial's reward step opens its lock over it there); the finish-now button stands beside
/// the rewards, its lower left corner this far below their heading.
constexpr float kActionX = 0, kActionXJa = 20, kActionY = -50;
constexpr float kFinishNowDrop = 55 + 10, kFinishNowDropJa = 40, kFinishNowXJa = 20;
/// Beyond any task index, whose finish-now menu is tagged with it plus one.
constexpr int kActionMenuTag = 0x100001, kGuideActionMenuTag = 0x100002;

/// The main guide's stages at this screen: its first opening (1, then 2 while it is open, 3
/// once it closes) and the story task's reward (13, then 15 once the screen closes).
constexpr int kGuideFirstOpening = 1, kGuideOpen = 2, kGuideAfterFirstOpening = 3;
constexpr int kGuideReward = 13, kGuideAfterReward = 15;
/// The step the reward step reports for the tutorial battle's row.
constexpr int kRewardStepReport = 29;
// Puts the lock and the overlay above the tabs, which are added at 2, and above the list and the
// pane, which are added at 1.
constexpr int kGuideZ = 3;
// Same left edge and width as the pane, but only its lower 290 of 400 points.
constexpr Rect kFirstOpeningOpen{{290, 55}, {460, 290}};
constexpr Vec2 kOverlayAt{460, -280};
// Its left edge, 520, is the pane's centre (290 + 460 / 2), where an action button with an x of 0
// stands.
constexpr Rect kRewardOpen{{520, 380}, {190, 60}};
constexpr Vec2 kRewardBubbleAt{150, 538};
constexpr Rect kCloseOpen{{720, 565}, {50, 50}};
constexpr Vec2 kCloseFlashAt{745, 585};
constexpr Size kCloseFlashSize{70, 70};
constexpr Vec2 kCloseBubbleAt{500, 590};
constexpr float kBubbleSquash = 0.7f;
/// The story task the reward step is about.
constexpr int kGuidedTaskCode = 1;

struct TabRow {
    const char* normal;
    const char* selected;
};
// Entry i belongs to the tag kTabTags[i], so the two tables must keep the same order.
constexpr TabRow kTabPictures[4] = {
    {"gameResources/ui/task/DramaTask_Nor.png", "gameResources/ui/task/DramaTask_Sel.png"},
    {"gameResources/ui/task/EverydayTask_Nor.png", "gameResources/ui/task/EverydayTask_Sel.png"},
    {"gameResources/ui/task/ActivityTask_Nor.png", "gameResources/ui/task/ActivityTask_Sel.png"},
    {"gameResources/ui/task/LimitedTask_Nor.png", "gameResources/ui/task/LimitedTask_Sel.png"}};

// Null until a list reply has been kept. A later reply replaces the object, so callers fetch it
// anew in each handler, check it for null and don't store the pointer.
TaskGetTaskListOk* keptList() {
    return WKVT_GLOBAL.account.taskList.get();
}

AccountRoleActorLoginOk* role() {
    return WKVT_GLOBAL.account.actorInfo.get();
}

bool tutorial() {
    return WKVT_GLOBAL.teachRunning;
}

/// Whether the screen lies over a room or a boss-map room.
bool inRoom() {
    const Scene* scene = Director::instance().runningScene();
    const int tag = scene ? scene->tag() : pq::SceneTag::None;
    return tag == pq::SceneTag::Room || tag == pq::SceneTag::BossmapRoom;
}

std::string taskPicture(const std::string& name) {
    return "gameResources/ui/task/" + name;
}

/// Takes a guide piece off the screen; the screen no longer counts it as shown.
template <class T>
void drop(WeakPtr<T>& piece) {
    // The pointer is weak: a piece that has already left the screen reads as null, and only the
    // reference is cleared.
    if (T* shown = piece.get()) shown->removeFromParent(true);
    piece.reset();
}

const std::string& text(const char* key) {
    return lookupClientText(key);
}

/// A length of the layout, given for a content scale of 1.
float points(float length) {
    // At a content scale of 2, a length of 30 becomes 15.
    return length / pq::ui::contentScale();
}
} // namespace

Ptr<Scene_Task> Scene_Task::node() {
    return Ptr<Scene_Task>::adopt(new Scene_Task());
}

// The popup takes its size from the background picture, and that size has to be set before the
// position is worked out, since centring halves what the window leaves over: a popup 800 wide in a
// window 1000 wide stands at x 100.
Scene_Task::Scene_Task() {
    onNoBg();
    setIsEnableAnimeAction(false);
    if (Ptr<Node> back = pq::plistSprite("gameResources/ui/task/task_bg.png")) {
        back->setAnchorPoint(Vec2(0, 0));
        back->setPosition(Vec2(0, 0));
        addChild(back, -1);
        setContentSize(back->contentSize());
    }
    const Size win = Director::instance().winSize();
    const Size size = contentSize();
    setPosition(Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));
    // The mark against which a later player reply is compared to notice a level-up.
    if (const AccountRoleActorLoginOk* r = role()) levelAtOpening_ = r->level;
}

Scene_Task::~Scene_Task() {
    pq::sendUnchangedRoomUpdate();
    WKVT_GLOBAL.account.taskList.reset();
}

// The base call comes first because it sets up the buttons; only then can the OK button be looked
// for and hidden.
void Scene_Task::InitGlobalButton() {
    UI_PushSceneFrame::InitGlobalButton();
    if (okButton()) okButton()->setVisible(false);
}

// Builds the tabs, the frame, the list and the pane, and asks for the task list last, because the
// reply is shown through these nodes and BuildItemList gives up without list_.
void Scene_Task::InitData() {
    setIsTouchEnabled(true, true);
    setTitle("gameResources/ui/task/text_task.png");
    InitTopMenu();
    const Size size = contentSize();
    if (Ptr<Node> frame = pq::plistSprite("gameResources/ui/task/text_content_box.png")) {
        frame->setAnchorPoint(Vec2(0, 0));
        const Size box = frame->contentSize();
        frame->setPosition(
            Vec2((size.width - box.width) / 2, (size.height - box.height) / 2 - kContentDrop));
        addChild(frame, -1);
    }
    startGuide();
    list_ = RadioGroupMenu::node();
    list_->setPosition(kListRect.origin);
    list_->setContentSize(kListRect.size);
    list_->setClipPosition(Vec2(0, 0));
    list_->setClipContentSize(kListRect.size);
    list_->setIsEnableClip(true);
    addChild(list_, 1);

    // The pane's own space is centred across it: the detail's left edge is at minus half its
    // width.
    const float half = kPaneRect.size.width / 2;
    pane_ = WuiScrollLayer::node();
    pane_->setPosition(Vec2(kPaneRect.origin.x + half, kPaneRect.origin.y));
    pane_->setContentSize(kPaneRect.size);
    // The node stands at x 290 + 230 = 520, so a clip starting at -230 and 460 wide covers 290 to
    // 750, the pane's rectangle.
    pane_->setClipPosition(Vec2(-half, 0));
    pane_->setClipContentSize(kPaneRect.size);
    addChild(pane_, 1);
    requestList();
}

// Each tab is found later by its tag, not by its place in the row, so a tab whose picture can't be
// made is skipped without shifting the meaning of the others.
void Scene_Task::InitTopMenu() {
    const Size size = contentSize();
    tabs_ = TaskRadioGroupMenu::node();
    tabs_->setIsEnableClip(false);
    tabs_->scrollEnabled = false;
    for (int i = 0; i < 4; ++i) {
        const int tag = kTabTags[i];
        Ptr<MenuItemSprite> item =
            pq::plistItem(kTabPictures[i].normal, kTabPictures[i].selected, {},
                          [this, tag](MenuItem*) { _onSelectTopMenu(tag); });
        if (!item) continue;
        item->setAnchorPoint(Vec2(0, 0));
        tabs_->addChild(item, 0, tag);
    }
    // Placed once added: the menu parks a new item until it is placed. The row stands across
    // the middle of the band.
    float x = 0;
    for (const auto& child : tabs_->children()) {
        // A tab 100 wide and 40 high stands at x 0, y 10, and the next one starts at x 110.
        child->setPosition(Vec2(x, (kTabsBand - child->contentSize().height) / 2));
        x += child->contentSize().width + kTabGap;
    }
    tabs_->setPosition(Vec2(kTabsX, size.height - kTabsDrop));
    addChild(tabs_, 2);
}

// Registers what each reply does to the screen. The handlers share the kept list and
// levelAtOpening_, and the errors are sorted out earlier, in OnReceiveCallback.
void Scene_Task::InitProtocol() {
    // The rooms a task's jump asks for are entered from here, and an invitation to a boss map
    // shows, over whatever screen lies beneath: the jumper answers them, as it sees every reply.
    // In a room there is no jump (its buttons are hidden), and the room's updates come as these
    // very replies: they stay the room's.
    if (!inRoom()) {
        takeover_.take<BossmapRoomEnterRoomOk>(*this);
        takeover_.take<BossmapRoomBeInvite>(*this);
        takeover_.take<RoomEnterRoomOk>(*this);
        // The bodies are empty because OnReceiveCallback hands the same message to jumper_
        // afterwards, which does the work.
        on<BossmapRoomEnterRoomOk>([](BossmapRoomEnterRoomOk&) {});
        on<BossmapRoomBeInvite>([](BossmapRoomBeInvite&) {});
        on<RoomEnterRoomOk>([](RoomEnterRoomOk&) {});
    }
    on<TaskGetTaskListOk>([this](TaskGetTaskListOk& list) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        // The message must outlive this handler, as the account data keeps it from here on;
        // without this it would be deleted after delivery.
        list.autoDelete = false;
        WKVT_GLOBAL.account.taskList.reset(&list);
        // The tutorial stays on the first tab; otherwise the tab is derived from the type of a
        // finished task in the list. A negative result selects no tab. The list has to be kept
        // before this point, since selecting a tab reads it back and would send a new request if
        // it found none.
        const int tab = tutorial() ? 0 : tasks::tabForFinishedType(GetFinishTaskType(list));
        if (tab >= 0) selectTab(tab);
        checkTask();
    });
    // After a claim the tutorial is led on, the news flag is worked out again and the player's
    // data is requested, since a reward can raise the level that the next handler checks.
    on<TaskGetRewardOk>([this](TaskGetRewardOk&) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        teachToCloseTask();
        WuiHelper::showMessage(text("E_DAILYREWARD_RECEIVESUCCESS"));
        checkTask();
        protocolGetPlayerInfo();
    });
    on<PlayerGetPlayerInfoOk>([this](PlayerGetPlayerInfoOk& info) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        AccountRoleActorLoginOk* r = role();
        if (!r) return;
        info.tranferToAccountRoleActorLoginOk(*r);
        // Compares with the last level seen, not with the previous reply: opened at 9, a reply
        // with 10 shows the popup and moves the mark to 10, and another reply with 10 stops here.
        if (r->level <= levelAtOpening_) return;
        levelAtOpening_ = r->level;
        // The mark has already moved, so a level gained during the tutorial brings up no popup
        // later either.
        if (tutorial()) return;
        if (Scene* scene = Director::instance().runningScene())
            if (auto popup = pq::navigation().levelUpPopup()) scene->addChild(popup);
    });
}

// An error reaches neither the handlers nor the jumper. It still moves the tutorial's reward step
// on to the close button, so that a failed claim doesn't leave the player behind the lock. Other
// messages go to the handlers first and then to the jumper, whose answer is returned.
bool Scene_Task::OnReceiveCallback(AbstractData* message) {
    if (message && message->isError()) {
        teachToCloseTask();
        return false;
    }
    Layer_Frame::OnReceiveCallback(message);
    return jumper_.OnReceiveCallback(message);
}

void Scene_Task::requestList() {
    Send(std::make_unique<TaskGetTaskList>(), true, true);
}

// Takes a position from 0 to 3 and turns it into the tab's tag. Where the row has no item with
// that tag, the handler is called directly, so the list is still built.
void Scene_Task::selectTab(int index) {
    if (!tabs_ || index < 0 || index > 3) return;
    if (auto* item = dynamic_cast<MenuItem*>(tabs_->childByTag(kTabTags[index]))) {
        tabs_->setSelect(item);
        return;
    }
    _onSelectTopMenu(kTabTags[index]);
}

// tab_ is set before the list is built, because _onSelectItem reads it to choose the kind of
// detail. The pane is emptied here since a tab without tasks selects no row, and the detail of the
// former tab would otherwise stay.
void Scene_Task::_onSelectTopMenu(int tabTag) {
    tab_ = tabTag;
    if (pane_) pane_->removeAllChildren(true);
    if (TaskGetTaskListOk* list = keptList())
        BuildItemList(list, tabTag);
    else
        requestList();
}

// Collects the indices of the tab's tasks, then makes one row for each. The row's tag is the index
// in the whole list, not its place on screen: if tasks 0 and 2 belong to the tab, its two rows are
// tagged 0 and 2.
void Scene_Task::BuildItemList(TaskGetTaskListOk* list, int tab) {
    if (!list_ || !list) return;
    list_->removeAllChildren(true);
    std::vector<int> shown;
    for (int i = 0; i < tasks::taskCount(*list); ++i)
        if (tasks::inTab(tasks::taskAt(*list, i).type, tab)) shown.push_back(i);
    // At the reward step the finished story task the guide points at stands first.
    if (tutorial() && WKVT_GLOBAL.teachStep == kGuideReward) {
        auto guided = std::find_if(shown.begin(), shown.end(), [list](int i) {
            const tasks::TaskView task = tasks::taskAt(*list, i);
            return task.code == kGuidedTaskCode && task.status == tasks::kFinished;
        });
        // Moves one index to the front and keeps the order of the rest: with the guided task at 5,
        // {2, 5, 7} becomes {5, 2, 7}.
        if (guided != shown.end()) std::rotate(shown.begin(), guided, guided + 1);
    }
    for (int i : shown) {
        const tasks::TaskView task = tasks::taskAt(*list, i);
        Ptr<TaskItem> row =
            TaskItem::itemWithTarget([this](MenuItem* item) { _onSelectItem(item); });
        row->setString(tasks::firstCharacters(task.name, kNameLength));
        row->taskCode = task.code;
        row->tab = tab;
        row->setTaskStatus(tasks::shownStatus(task.unread, task.status));
        list_->addChild(row, 0, i);
    }
    list_->alignItemsVertically(true);
    // Done after the rows are placed; an empty tab has no first row to select.
    if (!list_->children().empty()) list_->setSelect(0);
}

// Shows the detail of the row's task and, if it was unread, reports it as looked at.
void Scene_Task::_onSelectItem(MenuItem* item) {
    TaskGetTaskListOk* list = keptList();
    if (!item || !list) return;
    const int index = item->tag();
    const tasks::TaskView task = tasks::taskAt(*list, index);
    if (task.unread == 1) {
        auto look = std::make_unique<TaskExamineTask>();
        look->taskId = task.taskId;
        Send(std::move(look), false, false);
        // Clearing the flag in the kept list as well means that choosing the row again, or coming
        // back to the tab, sends no second report and shows no new badge.
        pq::setColumnAt(list->examineFlags, index, 0);
        // Looked at, a new or accepted task is no longer new; a finished one keeps its badge.
        if (auto* row = dynamic_cast<TaskItem*>(item))
            row->setTaskStatus(task.status >= tasks::kFinished ? task.status : tasks::kAccepted);
    }
    // Limited tasks have a layout of their own, with a time and without rewards or buttons.
    if (tab_ == tasks::kLimited)
        BuildLimitTaskDetail(index);
    else
        BuildTaskDetail(index);
    // The reward hint belongs to a finished task, so choosing any other task clears it.
    if (task.status != tasks::kFinished)
        NewerTaskGuide::Clear();
    else if (NewerTaskGuide::checkQualify(NewerTaskGuide::kTaskReward))
        addChild(NewerTaskGuide::GetTaskReward());
}

// Common start of both detail layouts: empties the pane and records the task it now shows, which
// the finish-now dialog relies on later. Returns nothing if the pane or the kept list is absent,
// and the caller then leaves the pane alone. The index must be one taken from the kept list.
std::optional<tasks::TaskView> Scene_Task::startDetail(int index) {
    TaskGetTaskListOk* list = keptList();
    if (!pane_ || !list) return std::nullopt;
    pane_->removeAllChildren(true);
    selectedTask_ = index;
    // Every rebuild starts without a choice: a choice belongs to the task it was made on.
    selectedOptional_ = 0;
    return tasks::taskAt(*list, index);
}

Node* Scene_Task::detailPane() const {
    return pane_.get();
}

namespace {
// Finds the first item of the menu with this tag; null if the pane, the menu or its item is
// absent, or if the child is no menu item.
MenuItem* onlyItem(Node* pane, int menuTag) {
    Node* menu = pane ? pane->childByTag(menuTag) : nullptr;
    return menu && !menu->children().empty()
               ? dynamic_cast<MenuItem*>(menu->children().front().get())
               : nullptr;
}
} // namespace

MenuItem* Scene_Task::actionButton() const {
    return onlyItem(pane_.get(), kActionMenuTag);
}

MenuItem* Scene_Task::guideActionButton() const {
    return onlyItem(pane_.get(), kGuideActionMenuTag);
}

// A negative selectedTask_ means that no task is shown. The menu's tag is the index plus one, so
// task 0 is looked up under 1.
MenuItem* Scene_Task::finishNowButton() const {
    return selectedTask_ < 0 ? nullptr : onlyItem(pane_.get(), selectedTask_ + 1);
}

float Scene_Task::paneLeft() const {
    return -kPaneRect.size.width / 2;
}

// Resets the cursor and works out the measures of one layout pass. It must run before the first
// addText, which places its line at cursor_. The text width is 460 - 20 = 440, and the line height
// is measured at the doubled font size that the labels use.
Scene_Task::DetailMetrics Scene_Task::startLayout() {
    DetailMetrics m;
    m.width = kPaneRect.size.width - kTextInset;
    m.fontSize = pq::ui::doubledFontSize(kFontSize);
    m.lineHeight = static_cast<float>(WUtil::getFontHeight(kFont, int(m.fontSize)));
    m.s = points(kSmallGap);
    m.t = points(kGap);
    cursor_ = points(kDetailTop);
    return m;
}

// A negative drop means that the name takes the full width. Zero or more lowers the name by that
// much and narrows it, at a content scale of 1 to 460 - 220 = 240, so that a long name wraps
// before it reaches the button.
void Scene_Task::addName(const std::string& name, float drop, const DetailMetrics& m) {
    // Where the action button stands beside the name, the name gives way to it.
    float width = m.width;
    if (drop >= 0) {
        width = kPaneRect.size.width - points(kNameGivesWay);
        cursor_ -= drop;
    }
    addText(name, width, kValue, m.t);
}

// Adds a label that wraps at the given width and grows downwards from its top left corner, then
// moves the cursor below it: from 30, a label 15 high with a gap of 4 leaves the cursor at 11. The
// pane owns the label, so the returned pointer is good only until the pane is emptied.
Label* Scene_Task::addText(const std::string& line, float width, Color3B colour, float gap) {
    Ptr<Label> label = Label::create(line, kFont, pq::ui::doubledFontSize(kFontSize),
                                     Size(width, 0), TextAlign::Left);
    label->setAnchorPoint(Vec2(0, 1));
    label->setColor(colour);
    label->setPosition(Vec2(paneLeft(), cursor_));
    pane_->addChild(label);
    cursor_ -= label->contentSize().height + gap;
    return label.get();
}

// Lays the detail out from top to bottom, with cursor_ as the y of the next line. Sections must be
// added in the order they appear, and anything placed beside an earlier line needs that line's y
// saved beforehand.
void Scene_Task::BuildTaskDetail(int index) {
    std::optional<tasks::TaskView> shown = startDetail(index);
    if (!shown) return;
    const tasks::TaskView& task = *shown;
    const std::string& language = pq::ui::language();
    const DetailMetrics m = startLayout();
    const float width = m.width, fontSize = m.fontSize, lineHeight = m.lineHeight;
    const float s = m.s, t = m.t;

    addText(text("E_TASK_DETAIL_NAME"), width, kHeading, s);
    addName(task.name, language == "en" ? fontSize : language == "pt" ? t - s : -1, m);
    addText(text("E_TASK_DETAIL_GOAL"), width, kHeading, s);
    for (const tasks::TargetLine& target : task.targets) {
        // Saved because addText moves the cursor: the progress stands level with the first line of
        // its target, even if the target wraps. The target is four line heights narrower, which
        // leaves the right side to the progress.
        const float top = cursor_;
        addText(target.text, width - 4 * lineHeight, kValue, s);
        Ptr<Label> progress = Label::create(target.progress, kFont, fontSize);
        progress->setAnchorPoint(Vec2(1, 1));
        progress->setColor(kProgress);
        progress->setPosition(Vec2(paneLeft() + width, top));
        pane_->addChild(progress);
    }
    // The last line left only the small gap, so the difference is added to make a full one: 4 +
    // (12 - 4) = 12 at a content scale of 1.
    cursor_ -= t - s;
    addText(text("E_TASK_DETAIL_DESCRIBE"), width, kHeading, s);
    addText(task.description, width, kValue, t);
    cursor_ -= kRewardHeadingDrop;
    // Kept for the finish-now button, which is placed from this heading once the cursor has moved
    // far below it.
    const float rewardHeading = cursor_;
    addText(text("E_TASK_DETAIL_REWARD"), width, kHeading, s);
    cursor_ -= kRewardsDrop;
    const std::pair<const char*, int32_t> money[] = {{"E_TASK_GOLD", task.gold},
                                                     {"E_TASK_EXP", task.exp},
                                                     {"E_BOSSBATTLE_REWARD_3", task.third}};
    // An amount of zero gets no line at all.
    for (const auto& [key, amount] : money)
        if (amount != 0) addText(Format("%s: %d", text(key), amount), width, kValue, s);
    cursor_ -= t - s;

    // Rewards to choose from are gathered in a menu and placed after the fixed ones; the fixed
    // ones go straight into the pane. The menu is made with the first optional reward, so without
    // one there is neither menu nor heading.
    Ptr<TaskRadioGroupMenu> options;
    for (size_t k = 0; k < task.rewards.size(); ++k) {
        const tasks::RewardLine& reward = task.rewards[k];
        if (reward.optional) {
            if (!options) options = TaskRadioGroupMenu::node();
            Ptr<TaskRewardItem> row = TaskRewardItem::itemWithTarget(
                [this](MenuItem* item) { _onSelectRewardItem(item); });
            row->setIcon(reward.icon);
            row->setString(tasks::rewardText(reward));
            row->itemId = reward.itemId;
            options->addChild(row, 0, static_cast<int>(k));
            continue;
        }
        Ptr<TaskRewardItem> row = TaskRewardItem::itemWithTarget(nullptr);
        row->setIcon(reward.icon);
        row->setString(tasks::rewardText(reward));
        row->itemId = reward.itemId;
        row->setAnchorPoint(Vec2(0, 1));
        row->setPosition(Vec2(paneLeft(), cursor_));
        pane_->addChild(row);
        cursor_ -= row->contentSize().height + s;
    }
    cursor_ -= t - s;
    if (options) {
        addText(text("E_TASK_DETAIL_OPTION_REWARD"), width, kHeading, s);
        float height = 0;
        // The menu doesn't scroll or clip, so its height has to be the sum of its rows. Two rows
        // of 50 make it 100 high, with their tops at 100 and 50.
        for (const auto& child : options->children())
            height += child->contentSize().height;
        options->setIsEnableClip(false);
        options->scrollEnabled = false;
        options->setContentSize(Size(width, height));
        // The rows stand from the top of the menu down, without gaps, across the pane's middle.
        float y = height;
        for (const auto& child : options->children()) {
            child->setAnchorPoint(Vec2(0.5f, 1));
            child->setPosition(Vec2(width / 2, y));
            y -= child->contentSize().height;
        }
        options->setPosition(Vec2(-width / 2, cursor_ - height));
        pane_->addChild(options);
        cursor_ -= height + s;
        options->setSelect(0);
    }

    // The action button: below everything while the tutorial leads (its copy beside the name
    // is the one the player sees otherwise).
    const bool ja = language == "ja";
    if (Ptr<MenuItem> button = makeActionButton(index, false)) {
        Ptr<Menu> menu = buttonMenu(button, Vec2(paneLeft(), cursor_ - (t - s)), true);
        menu->setVisible(tutorial());
        pane_->addChild(menu, 1, kGuideActionMenuTag);
    }
    // This copy has a fixed place and doesn't depend on the cursor, so the length of the texts
    // doesn't move it.
    if (Ptr<MenuItem> button = makeActionButton(index, true))
        pane_->addChild(
            buttonMenu(button, Vec2(points(ja ? kActionXJa : kActionX), points(kActionY)), false),
            1, kActionMenuTag);
    if (task.type == tasks::kDaily) {
        Ptr<MenuItemSprite> now = pq::plistItem(
            taskPicture("finish_now.png"), taskPicture("finish_now_Sel.png"),
            taskPicture("finish_now_Dis.png"), [this](MenuItem* item) { _onFinishNow(item); });
        if (now) {
            // Only an accepted daily task can be finished at once; for any other status the button
            // is shown disabled.
            now->setEnabled(task.status == tasks::kAccepted);
            // The item gets the same tag as its menu, and onFinishNowDialogOk uses that one number
            // to find both.
            now->setTag(index + 1);
            const Vec2 at = ja ? Vec2(points(kFinishNowXJa), rewardHeading - kFinishNowDropJa)
                               : Vec2(0, rewardHeading - kFinishNowDrop);
            pane_->addChild(buttonMenu(now, at, false), 1, index + 1);
        }
    }
    // Comes last, since the content size has to take in every node added above.
    pane_->autoCalContentSize();
}

// Wraps one button in a menu of exactly its size. The corner is the lower left one unless
// byTopLeft is set; then the height is taken off, so a button 40 high with its top at -200 gives a
// menu at -240.
Ptr<Menu> Scene_Task::buttonMenu(const Ptr<MenuItem>& button, Vec2 corner, bool byTopLeft) {
    // The menu is the button's box, so that the pane counts it in its content.
    const Size size = button->contentSize();
    button->setAnchorPoint(Vec2(0, 0));
    button->setPosition(Vec2(0, 0));
    Ptr<Menu> menu = Menu::create({button});
    menu->setContentSize(size);
    menu->setPosition(byTopLeft ? Vec2(corner.x, corner.y - size.height) : corner);
    return menu;
}

// Makes the button that leads to the place where the task is done, or null if the task has no such
// look or the picture can't be made. In a room the button is made but hidden, so the caller's
// layout stays the same.
Ptr<MenuItem> Scene_Task::initJumperButton(int index) {
    TaskGetTaskListOk* list = keptList();
    if (!list) return nullptr;
    const tasks::TaskView task = tasks::taskAt(*list, index);
    std::optional<tasks::JumpButton> look = tasks::jumpButton(task.code, task.jump);
    if (!look) return nullptr;
    Ptr<MenuItemSprite> button =
        pq::plistItem(taskPicture(look->normal), taskPicture(look->pressed),
                      taskPicture(look->disabled), [this](MenuItem* item) { onJumpToTask(item); });
    if (!button) return nullptr;
    button->setEnabled(look->enabled);
    if (inRoom()) button->setVisible(false);
    button->setAnchorPoint(Vec2(0, 0));
    button->setTag(index);
    return button;
}

// Decides between the jump button and the claim button from status, jump and tutorial. Both copies
// of the button come from here; visibleCopy changes only the claim button's disabled picture. The
// tag is the task's index, which the click handlers read back.
Ptr<MenuItem> Scene_Task::makeActionButton(int index, bool visibleCopy) {
    TaskGetTaskListOk* list = keptList();
    if (!list) return nullptr;
    const tasks::TaskView task = tasks::taskAt(*list, index);
    if (tasks::showsJump(task.status, task.jump, tutorial())) return initJumperButton(index);
    Ptr<MenuItemSprite> button = pq::plistItem(
        taskPicture("Receive_Reward_Nor.png"), taskPicture("Receive_Reward_Sel.png"),
        taskPicture(visibleCopy ? "Receive_Reward_Dis.png" : "Receive_Reward_not.png"),
        [this](MenuItem* item) { _onGetReward(item); });
    if (!button) return nullptr;
    const int stage = WKVT_GLOBAL.teachStep;
    // A finished task can be claimed, except at tutorial step 2, where the player is only shown
    // around. An unfinished one has its button enabled only at tutorial step 13.
    const bool enabled = task.status == tasks::kFinished ? !(tutorial() && stage == kGuideOpen)
                                                         : (tutorial() && stage == kGuideReward);
    button->setEnabled(enabled);
    button->setAnchorPoint(Vec2(0, 0));
    button->setTag(index);
    return button;
}

// The layout for limited tasks: the text of the first target serves as the time, and a task
// without targets shows an empty one.
void Scene_Task::BuildLimitTaskDetail(int index) {
    std::optional<tasks::TaskView> shown = startDetail(index);
    if (!shown) return;
    const tasks::TaskView& task = *shown;
    const DetailMetrics m = startLayout();
    const float width = m.width, lineHeight = m.lineHeight, s = m.s, t = m.t;
    addText(text("E_ACTIVITY_DETAIL_NAME"), width, kHeading, s);
    addName(task.name, pq::ui::language() == "en" ? m.fontSize : -1, m);
    addText(text("E_ACTIVITY_DETAIL_TIME"), width, kHeading, s);
    // The time stands in a box a line taller than its lines.
    const std::string time = task.targets.empty() ? std::string() : task.targets.front().text;
    const float timeWidth = width - 4 * lineHeight;
    Label* shownTime = addText(time, timeWidth, kValue, 0);
    // Rounding takes out small differences between label height and line height, and the minimum
    // of one covers an empty text. With a line height of 28 and a label of 58, this gives 2 lines;
    // the cursor has already moved by 58, so it moves 28 * 3 - 58 = 26 more, 84 in all.
    const float lines = std::max(1.0f, std::round(shownTime->contentSize().height / lineHeight));
    cursor_ -= lineHeight * (lines + 1) - shownTime->contentSize().height;
    cursor_ -= t - s;
    addText(text("E_ACTIVITY_DETAIL_DETAIL"), width, kHeading, s);
    addText(task.description, width, kValue, t);
    pane_->autoCalContentSize();
}

// Keeps the item's id rather than the row's place, as the claim request is built from it.
void Scene_Task::_onSelectRewardItem(MenuItem* sender) {
    if (auto* reward = dynamic_cast<TaskRewardItem*>(sender)) selectedOptional_ = reward->itemId;
}

int Scene_Task::GetFinishTaskType(const TaskGetTaskListOk& list) {
    return tasks::finishedType(list);
}

// Claims the reward of the task in the button's tag, together with the optional item chosen in the
// pane; 0 stands for no choice.
void Scene_Task::_onGetReward(MenuItem* item) {
    TaskGetTaskListOk* list = keptList();
    if (!item || !list) return;
    WMusic::shareMusic().PlaySound(kClaimSound);
    // Disabled before sending, so a second tap on this button doesn't send a second claim. It is
    // not enabled again here; rebuilding the detail makes a new button.
    item->setEnabled(false);
    const tasks::TaskView task = tasks::taskAt(*list, item->tag());
    Send(std::make_unique<TaskGetReward>(tasks::rewardRequest(task, selectedOptional_)), true,
         true);
}

// Only asks for confirmation, naming the price; the request itself waits for the dialog's answer.
// The tag is one more than the index, hence the subtraction.
void Scene_Task::_onFinishNow(MenuItem* item) {
    TaskGetTaskListOk* list = keptList();
    if (!item || !list) return;
    const int index = item->tag() - 1;
    const tasks::TaskView task = tasks::taskAt(*list, index);
    // The callback captures this screen, which can be closed while the box is open, so the
    // screen's lifeline is handed over along with it.
    pq::sendNotice(Format(text("E_TASK_FINISH_NOW"), task.price), WNotifyManager::kOkCancelBox,
                   {lifeline(), [this](int code) { onFinishNowDialogOk(code); }, nullptr});
}

// Runs some time after the button was pressed, so the list, the task and the player's tickets are
// all read anew. Tickets equal to the price are enough: 10 against a price of 10 goes through,
// while 9 shows the message and sends nothing.
void Scene_Task::onFinishNowDialogOk(int button) {
    TaskGetTaskListOk* list = keptList();
    if (button != kOkButton || !list) return;
    const tasks::TaskView task = tasks::taskAt(*list, selectedTask_);
    const AccountRoleActorLoginOk* r = role();
    if (!r || r->ticket < task.price) {
        WuiHelper::showMessage(text("E_TIP_DIAMOND_NOT_ENOUGH"));
        return;
    }
    // If the pane no longer holds this task's finish-now menu, nothing is sent.
    Node* menu = pane_ ? pane_->childByTag(selectedTask_ + 1) : nullptr;
    if (!menu) return;
    if (auto* now = dynamic_cast<MenuItem*>(menu->childByTag(selectedTask_ + 1)))
        now->setEnabled(false);
    auto finish = std::make_unique<TaskDiamondCompletion>();
    finish->taskId = task.taskId;
    Send(std::move(finish), true, true);
}

// Only starts the jump; the replies it leads to come back through OnReceiveCallback, which passes
// them to the same jumper.
void Scene_Task::onJumpToTask(MenuItem* item) {
    TaskGetTaskListOk* list = keptList();
    if (!item || !list) return;
    const tasks::TaskView task = tasks::taskAt(*list, item->tag());
    jumper_.gotoTarget(task.code, task.jump, *this);
}

// Gives back the replies that InitProtocol took over, so that the screen beneath answers them
// again.
void Scene_Task::onExit() {
    UI_PushSceneFrame::onExit();
    takeover_.handBack();
}

// Moves the tutorial on before the screen goes: step 2 becomes 3 and step 13 becomes 15, while
// other steps stay. It then asks for the task status and takes the screen off its parent.
void Scene_Task::onClose() {
    kvt_global& g = WKVT_GLOBAL;
    if (g.teachRunning && g.teachStep == kGuideOpen) {
        g.teachStep = kGuideAfterFirstOpening;
        if (lock_ && flash_ && bubble_) {
            drop(lock_);
            drop(flash_);
            drop(bubble_);
        }
    } else if (g.teachRunning && g.teachStep == kGuideReward) {
        g.teachStep = kGuideAfterReward;
        if (flash_) {
            drop(flash_);
            drop(bubble_);
        }
    }
    Send(std::make_unique<TaskGetTaskStatus>(), false, false);
    // Removing the screen from its parent can release the last other reference to it; this one
    // keeps the object alive until the method returns.
    Ptr<Scene_Task> self(this);
    removeFromParent(true);
    NewerTaskGuide::lock(1);
}

// Sets the news flag from the whole kept list, not just the tab on show: one finished task
// anywhere turns it on, none turns it off. Without a list or a status object it changes nothing.
void Scene_Task::checkTask() {
    TaskGetTaskListOk* list = keptList();
    TaskGetTaskStatusOk* status = WKVT_GLOBAL.account.taskStatus.get();
    if (!list || !status) return;
    bool waiting = false;
    for (int i = 0; i < tasks::taskCount(*list); ++i)
        waiting = waiting || list->statuses[static_cast<size_t>(i)] == tasks::kFinished;
    status->hasNews = waiting;
}

// Puts up the guide pieces for the step the tutorial has reached. The scene tree owns them and the
// members only watch them. Step 1 turns into 2 at once, while step 13 stays until the screen
// closes.
void Scene_Task::startGuide() {
    kvt_global& g = WKVT_GLOBAL;
    if (!g.teachRunning) return;
    if (g.teachStep == kGuideFirstOpening) {
        schedule(&Scene_Task::guideTick);
        Ptr<WuiTeachLayerLockTouch> lock = WuiTeachLayerLockTouch::node();
        lock->setRect(kFirstOpeningOpen);
        addChild(lock, kGuideZ);
        lock_ = lock.get();
        if (Ptr<teach_task_guide> overlay = teach_task_guide::node()) {
            overlay->setAnchorPoint(Vec2(0, 0));
            overlay->setPosition(kOverlayAt);
            addChild(overlay, kGuideZ);
            overlay_ = overlay.get();
        }
        g.teachStep = kGuideOpen;
    } else if (g.teachStep == kGuideReward) {
        Ptr<WuiTeachLayerLockTouch> lock = WuiTeachLayerLockTouch::node();
        lock->setRect(kRewardOpen);
        addChild(lock, kGuideZ);
        lock_ = lock.get();
        Ptr<WDialog> bubble = WDialog::node();
        bubble->pushString(text("E_TEACH_DIALOG_33"));
        bubble->autoAdaptDialog(false, true);
        bubble->setBgScaleY(kBubbleSquash);
        bubble->setDialogPosition(kRewardBubbleAt);
        addChild(bubble, 1);
        bubble_ = bubble.get();
    }
}

// Waits at step 2 until the player has scrolled the pane to its end, then replaces the overlay
// with the pointer to the close button. Dropping the overlay empties overlay_, so later ticks stop
// at the check above.
void Scene_Task::guideTick(float) {
    if (!pane_ || !pane_->endReachedInGuide()) return;
    if (WKVT_GLOBAL.teachStep != kGuideOpen || !overlay_) return;
    drop(overlay_);
    guideToCloseButton();
    pane_->clearEndReachedInGuide();
}

// Moves the lock's opening to the close button and adds a flash and a bubble there. It overwrites
// bubble_, so a bubble still on screen has to be dropped before the call, as teachToCloseTask
// does, or it would stay with nothing pointing to it.
void Scene_Task::guideToCloseButton() {
    if (lock_) lock_->setRect(kCloseOpen);
    Ptr<WuiButtonBackgroundAni> flash = WuiButtonBackgroundAni::node();
    flash->setAnchorPoint(Vec2(0, 0));
    flash->backGroundFlash(kCloseFlashSize);
    flash->setPosition(kCloseFlashAt);
    addChild(flash, 0);
    flash_ = flash.get();
    Ptr<WDialog> bubble = WDialog::node();
    bubble->pushString(text("E_TEACH_DIALOG_22"));
    bubble->autoAdaptDialog(true, false);
    bubble->setBgScaleY(kBubbleSquash);
    bubble->setDialogPosition(kCloseBubbleAt);
    addChild(bubble, 0);
    bubble_ = bubble.get();
}

// Acts only at step 13 of a running tutorial. It is called for a successful claim and for error
// messages alike; the step is reported first, whether or not the bubble is still there to be
// replaced.
void Scene_Task::teachToCloseTask() {
    kvt_global& g = WKVT_GLOBAL;
    if (!g.teachRunning || g.teachStep != kGuideReward) return;
    if (g.account.noviceTasks) g.account.noviceTasks->sendTeachStep(-1, kRewardStepReport);
    if (!bubble_) return;
    drop(bubble_);
    guideToCloseButton();
}

/*
 * Runs the row of system buttons, the badges on two of them, the tutorial steps that point at them
 * and the friends guide. InitData builds the children and requests the task status and mail check;
 * the handlers from InitProtocol keep those replies in the account and raise a changed flag.
 * checkStatus turns raised flags into guide prompts and badges, and runs on those replies, on
 * entry and on a repeating tick. Tutorial progress lives in the global teachStep: a step is placed
 * only at its stage, and pressing the matching button moves the stage on.
 */
#include "hub/UI_SysFunction.h"

#include "base/Log.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "net/NetSocketConnection.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/task/TaskMessages.h"
#include "spritekit/WCharacter.h"
#include "ui/MenuTable.h"
#include "ui/Pictures.h"
#include "ui/WDialog.h"
#include "ui/WuiButtonBackgroundAni.h"
#include "ui/WuiNumberTips.h"
#include "ui/WuiScrollMenu.h"
#include "widgets/NewerTaskGuide.h"
#include "widgets/OptionalTeach.h"
#include "widgets/WuiTeachLayerLockTouch.h"

#include <array>

using namespace eng;

namespace {

constexpr int kButtonSound = 5;
constexpr float kButtonGap = 2;
constexpr float kButtonsX = 160;
constexpr float kChatX = 25;
constexpr int kButtonsZOrder = 1;
constexpr float kBarInset = 4;
/// The bar's table flags: items anchored at their left edge (the 2 bit means nothing to the
/// builder).
constexpr int kTableFlags = pq::kMenuItemLeft | 0x2;
constexpr float kBadgeY = 34, kBadgeOverhang = 6;
constexpr float kFrameDelay = 0.2f;
/// The friends guide's hint step and the bubble slot it uses.
constexpr int kFriendsHintStep = 3, kFriendsHintSlot = 1;
/// The friends guide's stage while its hint shows, after the friends button was pressed, and
/// once the guide is over.
constexpr int kFriendGuideShown = 3, kFriendGuidePressed = 4, kFriendGuideOver = -100;
/// The hint nodes of the friends step that stay on the bar until the guide is over.
constexpr int kFriendsHintTags[] = {3, 4};
constexpr int kGuideBubbleTag = 100;
constexpr Size kFlashSize{90, 70};
constexpr int kGuideZOrder = 3;
/// The task-status push's state that means a task became ready.
constexpr int kTaskReady = 2;

/// The main tutorial's stages on the bar.
enum Stage : int {
    kTasksStage = 0,
    kTasksDone = 1,
    // The second visit to the tasks button goes from 14 down to 13, so stages are compared by
    // equality and cannot be read as a rising order.
    kBackToTasksStage = 14,
    kBackToTasksDone = 13,
    kItemsStage = 15,
    kItemsDone = 17,
};

using pq::PopupEntry;

// One button: its tag, the file stem of its three pictures and where a press leads. Building the
// menu, switching the buttons on or off and finding the popup all loop over these rows.
struct ButtonRow {
    int tag;
    const char* stem;
    /// The popup it opens; the items button opens the own information panel instead.
    PopupEntry pq::Navigation::*popup;
};
constexpr std::array<ButtonRow, 7> kButtons{{
    {UI_SysFunction::Recharge, "sys_recharge", &pq::Navigation::payLayer},
    {UI_SysFunction::Shop, "sys_shop", &pq::Navigation::shopPopup},
    {UI_SysFunction::Items, "sys_items", nullptr},
    {UI_SysFunction::Friends, "sys_friends", &pq::Navigation::friends},
    {UI_SysFunction::Mail, "sys_mail", &pq::Navigation::mail},
    {UI_SysFunction::Tasks, "sys_mission", &pq::Navigation::tasks},
    {UI_SysFunction::Settings, "sys_setting", &pq::Navigation::settings},
}};

// An empty state gives the normal picture. The stem "sys_shop" with "_sel" gives
// "gameResources/ui/system_func/sys_shop_sel.png".
std::string buttonPicture(const char* stem, const char* state) {
    return std::string("gameResources/ui/system_func/") + stem + state + ".png";
}

bool english() {
    return WKVT_GLOBAL.language == "en";
}

// With no running scene the answer is None, so the comparisons with Island simply fail and callers
// need no null check.
int runningSceneTag() {
    Scene* scene = Director::instance().runningScene();
    return scene ? scene->tag() : pq::SceneTag::None;
}

// A borrowed pointer into the account, null while no novice-task reply is kept; callers test it
// first.
TaskTiroTaskOk* noviceTasks() {
    return WKVT_GLOBAL.account.noviceTasks.get();
}

// Moves a received message into an account slot and frees the one kept before. autoDelete has to
// be cleared, or the receiving side would delete the message after the handler while the slot
// still owns it.
template <typename T>
void keep(std::unique_ptr<T>& slot, T& message) {
    message.autoDelete = false;
    slot.reset(&message);
}

// ---- The tutorial pieces the bar places -------------------------------------------------

/// A lock that lets touches through only inside the rectangle (the bar's coordinates).
Ptr<Node> makeTouchLock(Rect open) {
    auto lock = WuiTeachLayerLockTouch::node();
    lock->setRect(open);
    return lock;
}

OptionalTeach* featureHints() {
    return dynamic_cast<OptionalTeach*>(WKVT_GLOBAL.optionalTeach.get());
}

/// The new-player guide's prompt for the news, when one is due.
NewerTaskGuide* guidePrompt(const TaskGetTaskStatusOk* tasks, const MailLoginCheckMailOk* mail) {
    // Finished tasks outrank mail. With finishedCount 0 and newMailCount 5 the mail guide is
    // tried, with 0 and 0 the normal one, and with 2 and 5 the task-finish one. When the chosen
    // guide does not qualify the result is null; no other guide is tried in its place.
    if (tasks && tasks->finishedCount < 1) {
        if (mail && mail->newMailCount > 0)
            return NewerTaskGuide::checkQualify(NewerTaskGuide::kHaveMail)
                       ? NewerTaskGuide::GetHaveMail()
                       : nullptr;
        return NewerTaskGuide::checkQualify(NewerTaskGuide::kNormal) ? NewerTaskGuide::GetNormal()
                                                                     : nullptr;
    }
    return NewerTaskGuide::checkQualify(NewerTaskGuide::kTaskFinish)
               ? NewerTaskGuide::GetTaskFinish()
               : nullptr;
}

} // namespace

/// One tutorial step on the bar: the open rectangle of its lock, the flash and the bubble, in
/// the usual layout and the English one.
struct UI_SysFunction::TeachStep {
    // The step tables fill these fields by position, so a reordered field would silently change
    // their meaning. Coordinates are the bar's own.
    Rect open, openEnglish;
    Vec2 flash, flashEnglish;
    Vec2 bubble, bubbleEnglish;
    const char* text;
    int bubbleZOrder;
    float bubbleScaleY;
};

namespace {
// Shared by both steps on the tasks button, which differ only in their bubble's place, text and z
// order.
constexpr Rect kTasksOpen{595, 20, 68, 50}, kTasksOpenEnglish{625, 20, 68, 30};
constexpr Vec2 kTasksFlash{635, 40}, kTasksFlashEnglish{660, 40};
} // namespace

Ptr<UI_SysFunction> UI_SysFunction::node() {
    auto bar = Ptr<UI_SysFunction>::adopt(new UI_SysFunction());
    bar->setIsTouchEnabled(true, false);
    return bar;
}

UI_SysFunction::UI_SysFunction() = default;

// Null before InitData has built the menu, and for a tag that is not in it.
MenuItem* UI_SysFunction::button(int tag) const {
    return buttons_ ? dynamic_cast<MenuItem*>(buttons_->childByTag(tag)) : nullptr;
}

Ptr<WCharacter> UI_SysFunction::CreateAnime(const std::string& file, int count, int width,
                                            int height) {
    auto character = WCharacter::node();
    auto frames = WCharacter::AnimationWithFile(WKVT_GLOBAL.getLocalResFile(file), count, width,
                                                height, 0, 0, kFrameDelay);
    // The animation is stored under key 0 first, because setAnimation(0) selects it by that key.
    character->AddAnimationToDict(0, frames.get());
    character->setAnimation(0);
    character->PlayRepeat();
    character->setAnchorPoint(Vec2(0, 0));
    character->setContentSize(Size(float(width), float(height)));
    return character;
}

// ---- What it shows ----------------------------------------------------------------------

void UI_SysFunction::InitData() {
    // The friends guide is held back while the shop guide still has a row among the novice tasks.
    if (!panduanZhiXingLiuCheng(kShopGuideInterface)) {
        panduanWhichTypeDateNeedGet(kFriendsGuideInterface);
        // Interval 0 runs the check every frame; it unschedules itself once the friends row is
        // gone.
        schedule(&UI_SysFunction::updateIsShowOptionalDialog, 0);
    }

    const float windowWidth = WUtil::GetWindowSize().width;
    Ptr<Node> back = pq::plistSprite(kBackground);
    // Stays 0 when the background picture is missing; the buttons and the chat item are then
    // centred on the bar's lower edge.
    float height = 0;
    if (back) {
        back->setAnchorPoint(Vec2(1, 0));
        back->setPosition(Vec2(windowWidth, 0));
        addChild(back);
        height = back->contentSize().height;
    }
    setContentSize(Size(windowWidth, height));

    std::vector<tagMenuItemCorrespond> rows;
    std::vector<std::string> pictures;
    // Room for all 21 names (7 buttons with 3 pictures) is taken up front, so push_back never
    // moves the strings and references to earlier ones stay valid while the rows are built.
    pictures.reserve(kButtons.size() * 3);
    for (const ButtonRow& row : kButtons) {
        pictures.push_back(buttonPicture(row.stem, ""));
        pictures.push_back(buttonPicture(row.stem, "_sel"));
        pictures.push_back(buttonPicture(row.stem, "_not"));
        // Index of this button's normal picture: after the second button's three names the size is
        // 6, so it uses entries 3, 4 and 5.
        const size_t at = pictures.size() - 3;
        // The callback captures a raw this, so it also carries the bar's lifeline and does nothing
        // when the bar is gone.
        pq::WeakLifeline weak = lifeline();
        rows.push_back({row.tag,
                        [this, weak](MenuItem* sender) {
                            if (pq::alive(weak)) OnCkickFunction(sender);
                        },
                        pictures[at], pictures[at + 1], pictures[at + 2]});
    }
    buttons_ = WuiScrollMenu::menuWithItem(nullptr);
    pq::addMenuItemsFromTable(buttons_, rows, kTableFlags);
    buttons_->setIsEnableClip(false);
    buttons_->scrollEnabled = false;
    buttons_->alignItemsHorizontallyWithPadding(kButtonGap, true);
    buttons_->setPosition(Vec2(kButtonsX, height / 2));
    addChild(buttons_, kButtonsZOrder);

    // Only the two tasks steps are placed while building. The items step waits for updateShowShop,
    // since its stage may be reached while the bar is already up.
    if (WKVT_GLOBAL.teachRunning) {
        static const TeachStep kTasks{
            kTasksOpen, kTasksOpenEnglish, kTasksFlash,         kTasksFlashEnglish,
            {390, 310}, {410, 310},        "E_TEACH_DIALOG_20", 3,
            1};
        static const TeachStep kBack{
            kTasksOpen, kTasksOpenEnglish, kTasksFlash,         kTasksFlashEnglish,
            {380, 310}, {430, 310},        "E_TEACH_DIALOG_32", 1,
            1};
        if (WKVT_GLOBAL.teachStep == kTasksStage) placeTeachStep(kTasks);
        if (WKVT_GLOBAL.teachStep == kBackToTasksStage) placeTeachStep(kBack);
    }

    // The content is as wide as the window, so where window units equal pixels x comes out as -4:
    // an 800 wide bar in an 800 pixel window starts 4 left of the edge.
    setPosition(
        Vec2(WUtil::GetWindowSizeInPixels().width - contentSize().width - kBarInset, kBarInset));

    // The chat item gets no callback of its own; as a global item it is handled by tag in
    // onClickGlobalMenu.
    if (auto chat = pq::plistItem(kChatButton, buttonPicture("sys_chat", "_sel"),
                                  buttonPicture("sys_chat", "_not"), nullptr)) {
        chat->setAnchorPoint(Vec2(0, 0.5f));
        addGlobalItem(chat, kChatTag, kChatX, height / 2);
    }

    Send(std::make_unique<TaskGetTaskStatus>(), true, false);
    Send(std::make_unique<MailLoginCheckMail>(), true, false);
    // The kept counts are drawn directly below, so nothing is pending; the replies to the two
    // requests raise the flags again.
    taskChanged_ = false;
    mailChanged_ = false;
    // The kept counts outlive the bar: a bar on a later screen shows them at once.
    const Account& account = WKVT_GLOBAL.account;
    if (account.taskStatus) showBadge(Tasks, kTaskBadgeTag, account.taskStatus->finishedCount);
    if (account.mailCheck && !WKVT_GLOBAL.teachRunning)
        showBadge(Mail, kMailBadgeTag, account.mailCheck->newMailCount);
}

// Puts the lock, the flash and the bubble of one step on the bar and remembers them for
// removeTeachStep. The language is read once, so the three pieces agree on the layout.
void UI_SysFunction::placeTeachStep(const TeachStep& step) {
    const bool en = english();
    // Clears the previous step first, so at most one step is tracked and no older lock is left
    // blocking touches.
    removeTeachStep();
    lock_ = makeTouchLock(en ? step.openEnglish : step.open);
    addChild(lock_, 0);

    auto flash = WuiButtonBackgroundAni::initButtonAni();
    flash->setAnchorPoint(Vec2(0, 0));
    flash->setPosition(en ? step.flashEnglish : step.flash);
    flash->backGroundFlash(kFlashSize);
    flash_ = flash;
    addChild(flash_, 0);

    // Without a dialog the step still has its lock and flash, and bubble_ stays null.
    if (auto dialog = WDialog::node()) {
        dialog->pushString(lookupClientText(step.text));
        dialog->setDialogPosition(en ? step.bubbleEnglish : step.bubble);
        dialog->autoAdaptDialog(false, false);
        if (step.bubbleScaleY != 1) dialog->setBgScaleY(step.bubbleScaleY);
        bubble_ = dialog;
        addChild(bubble_, step.bubbleZOrder);
    }
}

// Can be called at any time: pieces that are already gone are skipped. The members are reset as
// well, so flash(), bubble() and touchLock() report null afterwards.
void UI_SysFunction::removeTeachStep() {
    for (Ptr<Node>* node : {&flash_, &bubble_, &lock_}) {
        if (*node) (*node)->removeFromParent(true);
        node->reset();
    }
}

// ---- What a touch does ------------------------------------------------------------------

void UI_SysFunction::OnCkickFunction(MenuItem* sender) {
    WMusic::shareMusic().PlaySound(kButtonSound);
    const int tag = sender->tag();
    kvt_global& g = WKVT_GLOBAL;
    switch (tag) {
    case Items:
        // The lock goes first and on its own, so the press frees the touches even if the rest of
        // the step is incomplete.
        if (g.teachRunning && g.teachStep == kItemsStage) {
            if (lock_) lock_->removeFromParent(true);
            lock_.reset();
            // The stage moves from 15 to 17 only when both the flash and the bubble were on the
            // bar, which means the items step had really been placed.
            if (flash_ && bubble_) {
                removeTeachStep();
                g.teachStep = kItemsDone;
            }
        }
        // The own information panel takes the add-friend answers.
        off<FriendAddFriend>();
        off<FriendAddFriendOk>();
        break;
    case Friends:
        // Only a guide whose hint is showing moves on, from 3 to 4. A press at another time leaves
        // friendOrigin as it is.
        if (g.friendOrigin == kFriendGuideShown) g.friendOrigin = kFriendGuidePressed;
        break;
    case Tasks:
        if (g.teachRunning) {
            // During the tutorial a press on tasks clears whatever step is placed, whatever the
            // stage; the stage itself changes only from 0 to 1 or from 14 to 13.
            removeTeachStep();
            if (g.teachStep == kTasksStage) g.teachStep = kTasksDone;
            if (g.teachStep == kBackToTasksStage) g.teachStep = kBackToTasksDone;
        }
        break;
    default: break;
    }
    // Items has no popup in the table, so it leaves before the lookup. A sender whose tag matches
    // no row only plays the sound.
    if (tag == Items) return openSelfInfo();
    for (const ButtonRow& row : kButtons)
        if (row.tag == tag && row.popup) {
            (pq::navigation().*row.popup).open(0);
            return;
        }
}

// Does nothing without a running scene or before the player's own actor info is kept, because the
// panel is asked for by player id.
void UI_SysFunction::openSelfInfo() {
    Scene* scene = Director::instance().runningScene();
    const auto* role = WKVT_GLOBAL.account.actorInfo.get();
    if (!scene || !role) return;
    if (Ptr<Node> panel = pq::navigation().selfInfoPanel(role->playerId))
        scene->addChild(panel, 0, pq::PopupTag::SelfInfo);
}

void UI_SysFunction::onClickGlobalMenu(MenuItem* item) {
    if (!item || item->tag() != kChatTag) return;
    Scene* scene = Director::instance().runningScene();
    if (!scene) return;
    // The one panel moves to the running scene, wherever it was shown before.
    WKVT_GLOBAL.account.openChat(scene, 0, pq::PopupTag::Chat);
}

// Covers the table's buttons only; the chat item keeps its state. Before the menu is built each
// lookup gives null and is skipped.
void UI_SysFunction::setIsEnable(bool enable) {
    for (const ButtonRow& row : kButtons)
        if (MenuItem* item = button(row.tag)) item->setEnabled(enable);
}

// ---- What a reply does ------------------------------------------------------------------

void UI_SysFunction::InitProtocol() {
    on<TaskGetTaskStatusOk>([this](TaskGetTaskStatusOk& status) {
        // The reply must be stored before the flag is raised and checkStatus runs, since
        // checkStatus reads the count from the account and not from the message.
        keep(WKVT_GLOBAL.account.taskStatus, status);
        taskChanged_ = true;
        checkStatus();
    });
    on<TaskStatusChanged>([this](TaskStatusChanged& changed) {
        Account& account = WKVT_GLOBAL.account;
        // The push carries no count that is used here, so the status is requested again and the
        // badge changes when that reply comes. Without a kept status the push is ignored.
        if (account.taskStatus && changed.status == kTaskReady) {
            account.taskStatus->hasNews = true;
            Send(std::make_unique<TaskGetTaskStatus>(), true, false);
        }
    });
    on<MailHasNewMail>([this](MailHasNewMail&) {
        Account& account = WKVT_GLOBAL.account;
        // There must be a kept mail check to count on. Unlike the task push this one sends no
        // request: a kept count of 2 simply becomes 3.
        if (!account.mailCheck) return;
        mailChanged_ = true;
        account.mailCheck->hasNewMail = true;
        account.mailCheck->newMailCount += 1;
        checkStatus();
    });
    on<MailLoginCheckMailOk>([this](MailLoginCheckMailOk& mail) {
        keep(WKVT_GLOBAL.account.mailCheck, mail);
        mailChanged_ = true;
        checkStatus();
    });
    // The condition is tested once, when the handlers are registered. A friends row that appears
    // later, or a bar set up outside the island, gets no handler here.
    if (panduanZhiXingLiuCheng(kFriendsGuideInterface) && runningSceneTag() == pq::SceneTag::Island)
        on<FriendSendFriendList>([this](FriendSendFriendList& friends) {
            WNotifyManager::shareNotifyManager()->EndShowLoading();
            onFriendList(int(friends.playerIds.size()));
        });
}

bool UI_SysFunction::OnReceiveCallback(AbstractData* message) {
    // An error reply stops here, before the frame's own handling, and the caller is told false.
    if (message->isError()) return false;
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

// ---- Badges and the guide bubble --------------------------------------------------------

void UI_SysFunction::checkStatus() {
    Account& account = WKVT_GLOBAL.account;
    const TaskGetTaskStatusOk* tasks = account.taskStatus.get();
    const MailLoginCheckMailOk* mail = account.mailCheck.get();
    // The prompt is chosen before the flags are cleared below; moved after them, this test would
    // miss the change that caused the call.
    if (taskChanged_ || mailChanged_)
        if (NewerTaskGuide* prompt = guidePrompt(tasks, mail)) addChild(prompt, kGuideZOrder);
    // Without a kept status the flag stays raised for a later call. Once drawn it is cleared, so
    // the ticks do not rebuild an unchanged badge.
    if (taskChanged_ && tasks) {
        showBadge(Tasks, kTaskBadgeTag, tasks->finishedCount);
        taskChanged_ = false;
    }
    // During the tutorial the mail badge waits; the flag stays set until it can be drawn.
    if (mailChanged_ && mail && !WKVT_GLOBAL.teachRunning) {
        showBadge(Mail, kMailBadgeTag, mail->newMailCount);
        mailChanged_ = false;
    }
}

// Replaces the badge on one button. Nothing happens when the button does not exist, so it can only
// work after InitData has built the menu.
void UI_SysFunction::showBadge(int buttonTag, int badgeTag, int count) {
    MenuItem* item = button(buttonTag);
    if (!item) return;
    // The old badge goes first, otherwise two children would share the tag and the numbers would
    // pile up.
    item->removeChildByTag(badgeTag, true);
    auto badge = WuiNumberTips::node();
    badge->setNumber(count);
    badge->setAnchorPoint(Vec2(1, 0));
    // The badge is anchored at its lower right corner, so x is its right edge. On a button 70 wide
    // a badge 20 wide gets x = 70 - 20 + 6 = 56.
    badge->setPosition(
        Vec2(item->contentSize().width - badge->contentSize().width + kBadgeOverhang, kBadgeY));
    item->addChild(badge, 0, badgeTag);
}

void UI_SysFunction::_checkTick(float) {
    checkStatus();
}

// ---- Tutorial steps and the friends guide -----------------------------------------------

void UI_SysFunction::updateShowShop(float) {
    const kvt_global& g = WKVT_GLOBAL;
    // Runs every frame but acts once per entry: onEnter arms shopStepPending_, and it stays armed
    // until the tutorial reaches stage 15.
    if (!shopStepPending_ || !g.teachRunning || g.teachStep != kItemsStage) return;
    static const TeachStep kItems{
        {330, 20, 84, 60}, {355, 20, 84, 60},   {380, 40}, {400, 40}, {150, 260},
        {150, 260},        "E_TEACH_DIALOG_34", 2,         0.7f};
    placeTeachStep(kItems);
    shopStepPending_ = false;
}

// Also false when no novice tasks are kept, so false does not prove that a guide was finished.
bool UI_SysFunction::panduanZhiXingLiuCheng(int id) const {
    const TaskTiroTaskOk* tasks = noviceTasks();
    if (!tasks) return false;
    for (int interfaceId : tasks->interfaceIds)
        if (interfaceId == id) return true;
    return false;
}

// Walks parallel lists: entry n of interfaceIds, levels and taskIds describe the same row.
void UI_SysFunction::panduanWhichTypeDateNeedGet(int id) {
    const TaskTiroTaskOk* tasks = noviceTasks();
    const auto* role = WKVT_GLOBAL.account.actorInfo.get();
    if (!tasks || !role) return;
    for (size_t row = 0; row < tasks->interfaceIds.size(); ++row) {
        if (tasks->interfaceIds[row] != id) continue;
        // A row without a level entry is skipped, as is one above the player: for a required level
        // of 10, level 9 is refused and level 10 passes.
        if (row >= tasks->levels.size() || role->level < tasks->levels[row]) continue;
        if (runningSceneTag() != pq::SceneTag::Island) continue;
        // onFriendList shows the hint only when this is set, so a friend list requested by
        // something else cannot start the guide.
        friendsCheckSent_ = true;
        Send(std::make_unique<FriendGetFriendList>(), true, true);
    }
}

// Decides the friends guide by the number of friends. With at least one, its rows are reported as
// finished and marked; with none, the hint is shown.
void UI_SysFunction::onFriendList(int friendCount) {
    TaskTiroTaskOk* tasks = noviceTasks();
    if (!tasks) return;
    kvt_global& g = WKVT_GLOBAL;
    if (friendCount > 0) {
        for (size_t row = 0; row < tasks->interfaceIds.size(); ++row)
            removeChildByTag(kGuideBubbleTag, true);
        for (size_t row = 0; row < tasks->interfaceIds.size(); ++row) {
            if (tasks->interfaceIds[row] != kFriendsGuideInterface) continue;
            // The task id is looked up by the same index, and a row without one is not reported.
            // The marking below happens even when there is no id or no connection.
            if (row < tasks->taskIds.size())
                if (NetSocketConnection* connection = g.getConnection()) {
                    auto finish = std::make_unique<TaskTiroFinish>();
                    finish->taskId = tasks->taskIds[row];
                    connection->send(std::move(finish), false);
                }
            // Overwritten in place, not erased, so the indexes of the parallel lists still match.
            // Since -150 no longer equals 21, updateIsShowOptionalDialog then takes the hints
            // away.
            tasks->interfaceIds[row] = kFinishedInterface;
            g.friendOrigin = kFriendGuideOver;
        }
        return;
    }
    OptionalTeach* hints = featureHints();
    // The test on the bubble slot keeps a second friend list from placing the hint again while one
    // is already there.
    if (friendsCheckSent_ && panduanZhiXingLiuCheng(kFriendsGuideInterface) && hints &&
        !hints->dialog(kFriendsHintSlot) && runningSceneTag() == pq::SceneTag::Island) {
        hints->setNextOptionalTeach(this, kFriendsHintStep, kFriendsHintSlot);
        g.friendOrigin = kFriendGuideShown;
    }
}

// Polls until no friends row is left, then removes the hint nodes and stops itself. A missing
// novice-task list counts as no row.
void UI_SysFunction::updateIsShowOptionalDialog(float) {
    if (panduanZhiXingLiuCheng(kFriendsGuideInterface)) return;
    for (int tag : kFriendsHintTags)
        removeChildByTag(tag, true);
    unschedule(&UI_SysFunction::updateIsShowOptionalDialog);
}

// ---- Life on stage ----------------------------------------------------------------------

void UI_SysFunction::onEnter() {
    Layer_Frame::onEnter();
    // Draws changes still pending from before the entry at once, without waiting 2 seconds for the
    // first tick.
    checkStatus();
    // Armed again on each entry, so the items step can be placed anew when the bar returns to the
    // stage.
    shopStepPending_ = true;
    schedule(&UI_SysFunction::_checkTick, kStatusInterval);
    if (!isScheduled(&UI_SysFunction::updateShowShop)) schedule(&UI_SysFunction::updateShowShop, 0);
}

// Stops the two timers that onEnter starts, so the tick and the items step rest while the bar is
// off stage.
void UI_SysFunction::onExit() {
    unschedule(&UI_SysFunction::_checkTick);
    unschedule(&UI_SysFunction::updateShowShop);
    Layer_Frame::onExit();
}

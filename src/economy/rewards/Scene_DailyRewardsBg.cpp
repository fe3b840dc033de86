/*
 * Shows a month of signed days, two reward packs and the buttons to sign, read the rules and
 * leave. `onEnter` makes the content node and asks the server for the sign-in list; when it
 * arrives, `loadData` throws the old content away and lays everything out again. A press on the
 * sign button just sends a request: the reward reply shows what was won and asks for the list once
 * more, so the calendar follows the server and not the press. The vectors of labels, marks and
 * cells refer to the current content and are refilled with it.
 */
#include "economy/rewards/Scene_DailyRewardsBg.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "economy/rewards/DailyRewardsNoticeLayer.h"
#include "economy/rewards/RewardCell.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/Columns.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/task/SignInCalendar.h"
#include "protocol/task/TaskMessages.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"

#include <iterator>
#include <vector>

using namespace eng;
namespace rewards = pq::rewards;

namespace {
/// The hidden touch sequence's corner codes, after the panel's own id.
constexpr int kHiddenCodes[] = {2, 4, 1, 3, 2};
constexpr const char* kBackground = "gameResources/ui/growup/grow_up_bg";
constexpr const char* kTitle = "gameResources/ui/attendance/attendance_title.png";
constexpr const char* kPanel = "gameResources/ui/attendance/attendance_bg.png";
constexpr const char* kSignStem = "gameResources/ui/attendance/attendance";
constexpr const char* kExplainStem = "gameResources/ui/strengthen/explain";
constexpr const char* kReturnStem = "gameResources/ui/common/return";
constexpr const char* kMark = "gameResources/ui/attendance/daily_nor.png";
constexpr const char* kFont = "Helvetica";
constexpr int kButtonSound = 3;
constexpr int kBackgroundMusic = 2;
constexpr int kHintSlot = 1;

// Pixels from the window's centre.
constexpr Vec2 kReturnAt{385, -275};
constexpr Vec2 kPanelAt{-230, 0};
constexpr Vec2 kSignAt{230, 185};
constexpr Vec2 kExplainAt{235, -275};
constexpr float kLineY[2] = {105, -65};
constexpr float kLineX = 20, kLineXPt = 0;
constexpr Vec2 kNoteAt{285, 175};
constexpr float kCounterY = -185;
constexpr float kConsecutiveValueX = 297, kAccumulatedValueX = 500;
// Column c starts at 140 + 58 * c, so column 6 is at 488. A day of one digit is moved 10 further
// right, nearer to the middle of the space that two digits take.
constexpr float kWeekY = 130, kCellX = 140, kCellStep = 58, kOneDigitShift = 10;
// Takes the place of the 488 that column 6 would get, which moves the English caption 5 to the
// left.
constexpr float kLastWeekdayEn = 483;
constexpr float kRowY[6] = {75, 35, -5, -45, -85, -125};
// A mark is placed by its own picture, whereas a day label's x is the centre of a box almost as
// wide as the layer. This is why the same column has -400 here and 140 there; a change of the
// column step moves both, a change of `kCellX` moves the labels alone.
constexpr float kMarkX = -400;
constexpr float kRewardY[2] = {-20, -190};
constexpr float kRewardX = 150;
/// The packs' cells stand 170 apart with a line of text between them, whose middle is 45 below
/// the upper cells' centres: they are drawn at half size (64 points), so that the line and the
/// cells' count plates stay clear of each other.
constexpr float kRewardScale = 0.5f;
constexpr float kBoxCut = 20;

constexpr Color3B kLineText{250, 160, 0};
constexpr Color3B kNumber{50, 182, 255};
constexpr Color3B kDark{50, 0, 0};
constexpr Color3B kConsecutiveCaption{47, 1, 0};
constexpr Color3B kCounterValue{34, 125, 200};

// Indexed by column: the caption with the key ending in 7 heads column 0, so the server's first
// calendar cell belongs under that one.
constexpr const char* kWeekdays[7] = {
    "E_ATTENDANCE_WEEK7", "E_ATTENDANCE_WEEK1", "E_ATTENDANCE_WEEK2", "E_ATTENDANCE_WEEK3",
    "E_ATTENDANCE_WEEK4", "E_ATTENDANCE_WEEK5", "E_ATTENDANCE_WEEK6"};

/// The counter captions' places and scale by language.
struct CaptionLayout {
    float consecutiveX, accumulatedX, scale;
};
// The scale works about the middle of the wide caption box, so shrinking also pulls the start of
// the text to the right. The smaller x values that go with 0.82 and 0.8 offset this; scale and x
// have to be tuned together.
CaptionLayout captionLayout() {
    const std::string& language = pq::ui::language();
    if (language == "en") return {132, 370, 1};
    if (language == "ja") return {27, 230, 0.82f};
    if (language == "pt") return {12, 225, 0.8f};
    return {132, 335, 1};
}

float fontSize() {
    return pq::ui::language() == "pt" ? 24 : 26;
}
/// Where the screen's places are counted from.
Vec2 windowCentre() {
    const Size win = Director::instance().winSize();
    return Vec2(win.width / 2, win.height / 2);
}

} // namespace

Ptr<Scene_DailyRewardsBg> Scene_DailyRewardsBg::node() {
    return Ptr<Scene_DailyRewardsBg>::adopt(new Scene_DailyRewardsBg());
}

Ptr<Scene> Scene_DailyRewardsBg::scene(int tag) {
    return pq::screenScene<Scene_DailyRewardsBg>(tag);
}

void Scene_DailyRewardsBg::onEnter() {
    const Size win = Director::instance().winSize();
    setContentSize(win);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPositionAtAnchor(true);
    setPosition(Vec2(win.width / 2, win.height / 2));
    setIsTouchEnabled(true, true);
    WMusic::shareMusic().PlayBackGroundMusic(kBackgroundMusic);
    WuiHelper::addBackGround(this, kBackground);
    // The layer takes the background's size and stands at the centre of it, so that its origin
    // is the window's: the scene name keeps inside the window, the rest is placed from the
    // window's centre.
    setPosition(Vec2(contentSize().width / 2, contentSize().height / 2));
    // `loadData` and the label helpers use this node without a null check, so it is made before
    // the list is requested. All that a list builds goes under it, which lets a new list clear the
    // screen without touching the background.
    content_ = Node::create();
    addChild(content_, 1);
    addReturnButton();
    pq::navigation().hiddenSequence(
        this, std::vector<int>(std::begin(kHiddenCodes), std::end(kHiddenCodes)),
        [this] { cheatCallback(); }, lifeline());

    Send(std::make_unique<TaskGetSignInList>(), false, true);
    auto channel = std::make_unique<ChatChangeChannel>();
    channel->location = kChatLocation;
    Send(std::move(channel), false, false);
    Layer_Frame::onEnter();
    WUtil::setFPS();
}

void Scene_DailyRewardsBg::onExit() {
    pq::purgeUnusedPictures();
    WUtil::resetFPS();
    Layer_Frame::onExit();
}

void Scene_DailyRewardsBg::InitProtocol() {
    // The loading display is ended before the rebuild; the error path in `OnReceiveCallback` ends
    // it too, as a failed request does not get here.
    on<TaskSendSignInList>([this](TaskSendSignInList& list) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        loadData(list);
    });
    on<TaskAttendanceGetRewardOk>([this](TaskAttendanceGetRewardOk& got) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        std::string text = lookupClientText("E_REWARDS_GETED");
        // Pairs of name and count are shown as far as both columns reach: names {A, B} with counts
        // {5} add "AX5、" and leave B out.
        const size_t n = std::min({got.rewardNames.size(), got.rewardCounts.size()});
        for (size_t i = 0; i < n; ++i)
            text += Format("%sX%d、", got.rewardNames[i], got.rewardCounts[i]);
        WuiHelper::showMessage(text);
        // The button is disabled at once, so that a second press cannot send another request while
        // the new list is on its way. That list then makes a new button and sets it from
        // `signedToday`.
        if (sign_) sign_->setEnabled(false);
        Send(std::make_unique<TaskGetSignInList>(), false, true);
    });
    onInvitations();
    // A team challenge's invitation opens over the calendar as the rooms' invitations do.
    on<ChallengeBeInvite>(
        [](ChallengeBeInvite& invite) { WKVT_GLOBAL.OnReceiveInviteCallback(&invite); });
}

// An error ends the loading display and is reported as not handled, without reaching the handlers
// of `InitProtocol`. The present content stays as it is.
bool Scene_DailyRewardsBg::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

// `fromCentre` is the middle of the box, not the start of the text. In an unscaled layer as wide
// as the window the half widths cancel out and the text starts 10 to the right of x, counted from
// the window's left edge: x = 140 gives 150. The height of 0 leaves the box without a fixed
// height. The label is returned so that the caller can scale or keep it.
Ptr<Label> Scene_DailyRewardsBg::boxLabel(const std::string& text, Vec2 fromCentre,
                                          Color3B colour) {
    // A box as wide as the layer less 20 pixels, its text from the left: the text starts half
    // a box to the left of the point given.
    Ptr<Label> label = Label::create(text, kFont, fontSize(),
                                     Size(contentSize().width - kBoxCut, 0), TextAlign::Left);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setColor(colour);
    label->setPositionInPixels(windowCentre() + fromCentre);
    content_->addChild(label, 1);
    return label;
}

// Writes one sentence as three labels, because the number has a colour of its own. Each label is
// anchored at its left edge and the next one starts where its measured width ends, so the line
// stays closed up whatever the language or the number of digits. `from` is therefore the start of
// the line, unlike the point given to `boxLabel`.
void Scene_DailyRewardsBg::addLine(const char* first, int number, const char* second, Vec2 from) {
    Vec2 at = windowCentre() + from;
    const std::pair<std::string, Color3B> parts[3] = {{lookupClientText(first), kLineText},
                                                      {itoa(number), kNumber},
                                                      {lookupClientText(second), kLineText}};
    for (const auto& [text, colour] : parts) {
        Ptr<Label> label = Label::create(text, kFont, fontSize());
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setColor(colour);
        label->setPositionInPixels(at);
        content_->addChild(label, 1);
        at.x += label->contentSizeInPixels().width;
    }
}

void Scene_DailyRewardsBg::addReturnButton() {
    WuiHelper::addSingleButton(
        content_.get(), pq::stemPicture(kReturnStem), pq::stemPicture(kReturnStem, "_sel"),
        pq::stemPicture(kReturnStem, "_not"), [this](MenuItem*) { onExitClick(); },
        windowCentre() + kReturnAt, 2);
}

void Scene_DailyRewardsBg::addRewardCells(const std::vector<rewards::RewardItem>& items, float y) {
    const Vec2 centre = windowCentre();
    for (size_t i = 0; i < items.size(); ++i) {
        // The pack is centred on x = 150 from the window's centre: three items stand at 0, 150 and
        // 300, a single one at 150.
        const Vec2 at(centre.x + kRewardX + rewards::rowOffset(i, items.size()), centre.y + y);
        // The result is kept even when it is null, so the index in `cells_` still matches the
        // item's place in its pack.
        cells_.push_back(rewards::addRewardCell(content_.get(), at, items[i], rewards::nameWidth(),
                                                false, 1, nullptr, kRewardScale));
    }
}

// Clears the content first and then drops the references into it, so that no accessor hands out a
// node of the former list. The return button is among the removed children and has to be added
// again, or the player could not leave by it.
void Scene_DailyRewardsBg::loadData(const TaskSendSignInList& list) {
    content_->removeAllChildren(true);
    days_.clear();
    marks_.clear();
    cells_.clear();
    sign_ = nullptr;
    addReturnButton();

    const Vec2 centre = windowCentre();
    const bool pt = pq::ui::language() == "pt";
    const std::vector<rewards::RewardItem> consecutive =
        rewards::rewardRows(list.continuousRewardNames, list.continuousRewardIcons,
                            list.continuousRewardCounts, kRewardPlaces);
    const std::vector<rewards::RewardItem> accumulated =
        rewards::rewardRows(list.accumulatedRewardNames, list.accumulatedRewardIcons,
                            list.accumulatedRewardCounts, kRewardPlaces);

    WuiHelper::addTopSceneName(content_.get(), kTitle);
    if (Ptr<Node> panel = pq::plistSprite(kPanel)) {
        panel->setPositionInPixels(centre + kPanelAt);
        content_->addChild(panel, 0);
    }
    sign_ = WuiHelper::addSingleButton(
        content_.get(), pq::stemPicture(kSignStem), pq::stemPicture(kSignStem, "_sel"),
        pq::stemPicture(kSignStem, "_not"), [this](MenuItem*) { onAttendanceClick(); },
        centre + kSignAt, 2);
    // The pointer is checked because the button may not have been made; the rest of the calendar
    // is still built then.
    if (sign_) sign_->setEnabled(!list.signedToday);
    WuiHelper::addSingleButton(
        content_.get(), pq::stemPicture(kExplainStem), pq::stemPicture(kExplainStem, "_sel"),
        pq::stemPicture(kExplainStem, "_not"), [this](MenuItem*) { onExplainClick(); },
        centre + kExplainAt, 2);

    const float lineX = pt ? kLineXPt : kLineX;
    addLine("E_ATTENDANCE_CONTINUOUS1", list.continuousTarget, "E_ATTENDANCE_CONTINUOUS2",
            Vec2(lineX, kLineY[0]));
    // Without accumulated rewards the second line is left out, and the later call for that pack
    // adds no cells. The first line is shown even if its pack is empty.
    if (!accumulated.empty())
        addLine("E_ATTENDANCE_ACCMULATIVE1", list.accumulatedTarget, "E_ATTENDANCE_ACCMULATIVE2",
                Vec2(lineX, kLineY[1]));

    const CaptionLayout captions = captionLayout();
    boxLabel(lookupClientText("E_ATTENDANCE_CONTINUOUSED"), Vec2(captions.consecutiveX, kCounterY),
             kConsecutiveCaption)
        ->setScale(captions.scale);
    boxLabel(lookupClientText("E_ATTENDANCE_ACCMULATIVED"), Vec2(captions.accumulatedX, kCounterY),
             kDark)
        ->setScale(captions.scale);
    boxLabel(itoa(list.continuousDays), Vec2(kConsecutiveValueX, kCounterY), kCounterValue);
    boxLabel(itoa(list.accumulatedDays), Vec2(kAccumulatedValueX, kCounterY), kCounterValue);
    boxLabel(list.note, kNoteAt, kDark);

    const bool en = pq::ui::language() == "en";
    for (int i = 0; i < 7; ++i) {
        const float x = i == 6 && en ? kLastWeekdayEn : kCellX + kCellStep * float(i);
        boxLabel(lookupClientText(kWeekdays[i]), Vec2(x, kWeekY), kDark);
    }
    // Every cell is drawn; a cell the lists lack is empty and unsigned.
    for (int k = 0; k < pq::sign_in::kCells; ++k) {
        // Cells run row by row: k = 9 is row 1, column 2. `kRowY` has six entries, one for each
        // row of the 42 cells.
        const int row = k / 7, column = k % 7;
        const int day = pq::columnAt(list.calendarDays, k);
        const float x =
            kCellX + kCellStep * float(column) + (day > 0 && day < 10 ? kOneDigitShift : 0);
        days_.push_back(boxLabel(day > 0 ? itoa(day) : "", Vec2(x, kRowY[row]), kDark));
        Ptr<Node> mark;
        if (pq::columnAt(list.markedDays, k)) {
            mark = pq::plistSprite(kMark);
            if (mark) {
                mark->setPositionInPixels(centre +
                                          Vec2(kMarkX + kCellStep * float(column), kRowY[row]));
                content_->addChild(mark, 1);
            }
        }
        // A null is stored for an unmarked cell as well, so that `marks_[k]` and `days_[k]` speak
        // of the same cell.
        marks_.push_back(mark);
    }

    // The order matters to readers of `rewardCells()`, who find the consecutive pack first.
    addRewardCells(consecutive, kRewardY[0]);
    addRewardCells(accumulated, kRewardY[1]);
}

void Scene_DailyRewardsBg::onAttendanceClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    Send(std::make_unique<TaskSign>(), false, true);
    // Set on the press, whatever the server answers.
    WKVT_GLOBAL.attendanceSeen = true;
}

void Scene_DailyRewardsBg::onExplainClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // The rules are added to the running scene and not to this layer, so a new sign-in list does
    // not remove them. Without a running scene the press makes its sound and nothing opens.
    if (Scene* running = Director::instance().runningScene())
        running->addChild(DailyRewardsNoticeLayer::node(), kExplainZ, kExplainTag);
}

void Scene_DailyRewardsBg::onExitClick() {
    // The teaching object is optional and may be null; its dialog in this slot is dropped before
    // the island opens.
    if (WKVT_GLOBAL.optionalTeach) WKVT_GLOBAL.optionalTeach->forgetDialog(kHintSlot);
    WMusic::shareMusic().PlaySound(kButtonSound);
    pq::navigation().island.open(pq::SceneTag::Island);
}

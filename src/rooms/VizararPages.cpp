// The challenge screen's pages: the event information, the open teams and the ranking, with the
// points labels and the bottom buttons they show or hide.
#include "base/Format.h"
#include "base/Random.h"
#include "core/WUtil.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "protocol/Columns.h"
#include "rooms/ChallengeScreenParts.h"
#include "rooms/CreateTeamLayer.h"
#include "rooms/CropsItem.h"
#include "rooms/Vizarar_Scene.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"

using namespace pq::challenge;

namespace {

const eng::Color3B kWhite{255, 255, 255};
const eng::Color3B kOrange{255, 127, 0};
constexpr const char* kFont = "Helvetica";
constexpr const char* kWorldBossUi = "gameResources/ui/world_boss/";
// Shared by the header band in listFrame and by the rows of both lists, so that band and rows are
// stretched alike.
constexpr float kRowStretch = 1.2f;
/// Top-three names are cut to this display width.
constexpr int kTopNameLimit = 4;
/// The top three are written small, in the panel's 39-pixel rows.
constexpr float kTopSize = 12;

std::string worldBoss(std::string_view name) {
    return kWorldBossUi + std::string(name);
}

bool language(const char* code) {
    return WKVT_GLOBAL.language == code;
}

// Adds a text to parent and returns it for later changes. The anchor decides which edge stays put
// when the text changes: (1, 0.5) holds the right edge at the given point, (0, 0.5) the left one.
eng::Ptr<eng::Label> label(eng::Node* parent, const std::string& text, float size,
                           eng::Color3B colour, eng::Vec2 anchor, eng::Vec2 at, int z = 2) {
    auto made = eng::Label::create(text, kFont, size);
    made->setColor(colour);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    parent->addChild(made, z);
    return made;
}

/// A column head of the lists, standing on the header band; 1.2 times larger.
void columnHead(eng::Node* parent, const std::string& picture, float x) {
    // The anchor is the head's bottom centre, so x names the middle of the column and the scaling
    // grows the picture upwards and to both sides.
    const float y = language("ja") ? 690 : 680;
    if (auto head =
            WuiHelper::addSprite(parent, eng::Vec2(0.5f, 0), eng::Vec2(x, y), picture, -1, 2))
        head->setScale(1.2f);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Points labels and bottom buttons

void Vizarar_Scene::buildPointsLabels() {
    // Both labels are children of the screen, not of content_, so clearContent leaves them alone
    // and each page has to show or hide them itself. In Japanese they stand one above the other,
    // 30 apart with a common right edge; otherwise they share a line, with right edges 170 apart.
    const pq::Size window = WUtil::GetWindowSize();
    const bool ja = language("ja");
    const eng::Vec2 total = ja ? eng::Vec2(window.width - 100, window.height - 90)
                               : eng::Vec2(window.width - 30, window.height - 110);
    const eng::Vec2 today = ja ? eng::Vec2(window.width - 100, window.height - 120)
                               : eng::Vec2(window.width - 200, window.height - 110);
    totalPoints_ = label(this, "", 26, kWhite, eng::Vec2(1, 0.5f), total, 3);
    todayPoints_ = label(this, "", 26, kWhite, eng::Vec2(1, 0.5f), today, 3);
    for (eng::Label* one : {totalPoints_.get(), todayPoints_.get()}) {
        // Created empty and hidden; showInformation gives them their text and is the one place
        // here that shows them.
        one->setVisible(false);
        if (ja) one->setScale(0.85f);
    }
}

void Vizarar_Scene::buildBottomButtons() {
    const float w = WUtil::GetWindowSizeInPixels().width;
    // The stem yields the three state pictures: "join_team" becomes join_team.png,
    // join_team_sel.png and join_team_not.png. The result can be null, which is why the uses of
    // these buttons test them first.
    auto button = [this](const char* stem, eng::MenuItem::Callback tap, eng::Vec2 at) {
        const std::string base = ui(stem);
        auto item = WuiHelper::addSingleButton(this, base + ".png", base + "_sel.png",
                                               base + "_not.png", std::move(tap), at, 3);
        // Hidden until a page calls showBottomButtons.
        if (item) item->setVisible(false);
        return item;
    };
    // Choosing tab 1 takes the same way as a tap on the team tab, so the request for the open
    // teams is written once, in onTab.
    joinBattlefield_ = button(
        "join_battlefield", [this](eng::MenuItem*) { selectTab(1); },
        eng::Vec2(w / 2 - (language("pt") ? 20 : 0), 50));
    if (joinBattlefield_) joinBattlefield_->setTag(JoinBattlefieldButton);
    createTeam_ = button(
        "create_team", [this](eng::MenuItem*) { onCreateTeam(); }, eng::Vec2(w / 2 - 150, 50));
    if (createTeam_) createTeam_->setTag(CreateTeamButton);
    joinTeam_ = button(
        "join_team", [this](eng::MenuItem*) { onJoinTeam(); }, eng::Vec2(w / 2 + 150, 50));
    if (joinTeam_) joinTeam_->setTag(JoinTeamButton);
}

// Null stands for an unknown tag as well as for a button that could not be made.
eng::MenuItem* Vizarar_Scene::bottomButton(int tag) const {
    switch (tag) {
    case JoinBattlefieldButton: return joinBattlefield_.get();
    case CreateTeamButton: return createTeam_.get();
    case JoinTeamButton: return joinTeam_.get();
    default: return nullptr;
    }
}

// Two flags are enough because create and join appear together: (true, false) on the information
// page, (false, true) on the team list, (false, false) on the ranking and in the team room. This
// sets visibility only; whether a button can be tapped is set separately with setEnabled.
void Vizarar_Scene::showBottomButtons(bool joinBattlefield, bool createAndJoin) {
    if (joinBattlefield_) joinBattlefield_->setVisible(joinBattlefield);
    if (createTeam_) createTeam_->setVisible(createAndJoin);
    if (joinTeam_) joinTeam_->setVisible(createAndJoin);
}

// Empties the page and forgets the pointers into it in one go. They have to be reset together:
// onRowSelected walks rows_, and the seat and button code takes a non-null menu as one that is on
// the page. The container content_ itself stays for the next page.
void Vizarar_Scene::clearContent() {
    if (content_) content_->removeAllChildren();
    list_ = nullptr;
    rows_.clear();
    topLabels_.clear();
    seatMenu_ = nullptr;
    buttonMenu_ = nullptr;
    seats_.clear();
    teamName_ = nullptr;
    teamNameSign_ = nullptr;
}

void Vizarar_Scene::addAdvertisement(eng::Vec2 at, eng::Vec2 anchor, float maxWidth) {
    // A remainder of 0 to 2 plus 1 picks one of ad1, ad2 and ad3; a draw of 7 gives 7 % 3 + 1 = 2.
    const int ad = pq::random().lrand48() % 3 + 1;
    if (auto picture = pq::plistSprite(Format("%sui/ad/ad%d.png", "gameResources/", ad))) {
        picture->setAnchorPoint(anchor);
        picture->setPosition(at);
        const float width = picture->contentSize().width;
        // A maxWidth of 0 means no limit, and a picture is never enlarged. With a limit of 240, a
        // picture 300 wide is scaled to 0.8 in both directions, while one 200 wide keeps its size.
        if (maxWidth > 0 && width > maxWidth) picture->setScale(maxWidth / width);
        content_->addChild(picture, 0);
    }
}

// Clears the page for the team room, so it has to run before drawTeamRoom; the other way round it
// would wipe the seats and buttons just drawn.
void Vizarar_Scene::showAdvertisement() {
    totalPoints_->setVisible(false);
    todayPoints_->setVisible(false);
    clearContent();
    // The team room's seats end just left of the picture, and the panel's rim right of it: the
    // picture starts at its place and shrinks to the room between them, so no seat covers it.
    const eng::Vec2 at(1160, 530);
    addAdvertisement(at, eng::Vec2(0, 0.5f), kContentRight - at.x);
}

// ---------------------------------------------------------------------------------------------
// The event information

void Vizarar_Scene::showInformation(const GetInfoChallengeOk& info) {
    // The looked-up text is itself the format string and has to hold a place for the number.
    totalPoints_->setString(Format(lookupClientText("E_CHALLENGE_MY_INTERGRAL"), info.myPoints));
    totalPoints_->setVisible(true);
    todayPoints_->setString(
        Format(lookupClientText("E_CHALLENGE_CURDAY_INTERGRAL"), info.todayPoints));
    // Today's points are shown only when there are some; the total is shown even at 0.
    todayPoints_->setVisible(info.todayPoints > 0);
    clearContent();
    eng::Node* page = content_.get();
    addAdvertisement(eng::Vec2(710, 590), eng::Vec2(0.5f, 0.5f), 0);
    for (size_t i = 0; i < info.rewardIcons.size(); ++i) {
        // One slot every 110 units: the frames of icons 0, 1 and 2 start at x 495, 605 and 715.
        // The icon's corner lies 9 left of its frame's and 8 below, and its higher z-order puts it
        // on top.
        const float step = 110.f * static_cast<float>(i);
        if (auto bg = WuiHelper::addSprite(page, eng::Vec2(0, 0), eng::Vec2(495 + step, 343),
                                           "gameResources/ui/strengthen/Item_icon_bg.png", -1, 1))
            bg->setScale(0.7f);
        // A server path that the resolver refuses gives no picture.
        if (auto icon = pq::plistSprite("gameResources/" + info.rewardIcons[i])) {
            icon->setAnchorPoint(eng::Vec2(0, 0));
            icon->setPosition(eng::Vec2(486 + step, 335));
            icon->setScale(0.8f);
            page->addChild(icon, 2);
        }
    }
    WuiHelper::addSprite(page, eng::Vec2(0.5f, 0), eng::Vec2(1170, 700), ui("king_title2.png"), -1,
                         1);
    // The heads' band and the top three's panel stand on their bottom left corners; the heads
    // sit on the band.
    WuiHelper::addSprite(page, eng::Vec2(0, 0), eng::Vec2(968, 650),
                         worldBoss("world_boss_bg2.png"), -1, 1);
    const bool ja = language("ja"), pt = language("pt");
    // The rank and name heads are narrowed in width only, to 0.9 in Japanese and 0.8 in
    // Portuguese, and moved 10 to the right in both.
    const float squeeze = ja ? 0.9f : pt ? 0.8f : 1;
    constexpr float kHeadsY = 655;
    if (auto rank = WuiHelper::addSprite(page, eng::Vec2(0.5f, 0),
                                         eng::Vec2(ja || pt ? 1020 : 1010, kHeadsY),
                                         worldBoss("world_boss_rank.png"), -1, 2))
        rank->setScaleX(squeeze);
    if (auto name = WuiHelper::addSprite(page, eng::Vec2(0.5f, 0),
                                         eng::Vec2(ja || pt ? 1135 : 1125, kHeadsY),
                                         worldBoss("world_boss_name.png"), -1, 2))
        name->setScaleX(squeeze);
    WuiHelper::addSprite(page, eng::Vec2(0.5f, 0), eng::Vec2(1290, kHeadsY), ui("king_power.png"),
                         -1, 2);
    WuiHelper::addSprite(page, eng::Vec2(0, 0), eng::Vec2(968, 515), ui("king_bg2.png"), -1, 1);
    // Three rows always; a row the reply lacks stays empty.
    const int present = topRows(info);
    for (int j = 0; j < kTopRows; ++j) {
        // Rows go down from 610 in steps of 39, giving 610, 571 and 532.
        const float y = 610 - 39.f * static_cast<float>(j);
        // The reply's columns are indexed only below present, so a reply with fewer than three
        // entries is not read past its end. A missing entry still gets its rank number, with empty
        // name and power.
        const bool has = j < present;
        const std::string name =
            has ? WUtil::getLimitedString(info.topNames[static_cast<size_t>(j)], kTopNameLimit)
                : "";
        const std::string power = has ? info.topPowers[static_cast<size_t>(j)] : "";
        // Each row puts three labels into topLabels_, in the order number, name, power.
        topLabels_.push_back(label(page, Format("%d", j + 1), kTopSize, kOrange, eng::Vec2(0, 0.5f),
                                   eng::Vec2(995, y)));
        topLabels_.push_back(
            label(page, name, kTopSize, kOrange, eng::Vec2(0, 0.5f), eng::Vec2(1068, y)));
        topLabels_.push_back(
            label(page, power, kTopSize, kOrange, eng::Vec2(0, 0.5f), eng::Vec2(1250, y)));
    }
    label(page, lookupClientText("E_CHALLENGE_RULE"), 32, kWhite, eng::Vec2(0, 0.5f),
          eng::Vec2(1000, 480));
    // The height follows the text.
    auto rules = eng::Label::create(info.rulesText, kFont, 24, eng::Size(350, 0));
    rules->setColor(kWhite);
    // Anchored at the top left, so a longer text grows downwards from 460 and stays clear of the
    // heading at 480. The fixed width of 350 makes it wrap.
    rules->setAnchorPoint(eng::Vec2(0, 1));
    rules->setPosition(eng::Vec2(1020, 460));
    page->addChild(rules, 2);
    showBottomButtons(true, false);
}

// ---------------------------------------------------------------------------------------------
// The open teams

eng::Ptr<WuiScrollMenu> Vizarar_Scene::listFrame(const char* panel, float panelBottom) {
    // Common start of the team list and the ranking: clears the page, then lays down the header
    // band, the panel and an empty list over the panel. Since clearContent has just reset list_,
    // the caller has to store the returned list there before it adds rows.
    clearContent();
    eng::Node* page = content_.get();
    if (auto band = WuiHelper::addSprite(page, eng::Vec2(0, 0), eng::Vec2(495, 680),
                                         ui("king_bg3.png"), -1, 1))
        band->setScaleY(kRowStretch);
    eng::Ptr<eng::Node> frame =
        WuiHelper::addSprite(page, eng::Vec2(0, 0), eng::Vec2(495, panelBottom), ui(panel), -1, 1);
    // The list takes the panel picture's size; the fixed size stands in when the picture could not
    // be loaded.
    const eng::Size size = frame ? frame->contentSize() : eng::Size(880, 330);
    auto list = WuiScrollMenu::node();
    list->setContentSize(size);
    list->setPosition(eng::Vec2(495, panelBottom));
    // Rows are clipped 5 units inside the panel at bottom and top: with a height of 330 the
    // visible strip is 320 high, from 5 to 325.
    list->setClipPosition(eng::Vec2(0, 5));
    list->setClipContentSize(eng::Size(size.width, size.height - 10));
    page->addChild(list, 2);
    return list;
}

// Expects the same list to be held in teamList_ already, because onTeamRow looks up a tapped row
// there.
void Vizarar_Scene::showTeamList(const GetBattleTeamList& list) {
    list_ = listFrame("king_bg6.png", 350);
    for (auto [picture, x] : {std::pair{"king_people.png", 580.f},
                              {"king_team_name.png", 785.f},
                              {"king_captain.png", 990.f},
                              {"king_combat_power.png", 1220.f}})
        columnHead(content_.get(), ui(picture), x);
    totalPoints_->setVisible(false);
    todayPoints_->setVisible(false);
    rows_.clear();
    // The parallel columns are read up to this count, and onTeamRow checks a tap against the same
    // count, so the rows drawn and the rows accepted agree.
    const int n = teamRows(list);
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<size_t>(i);
        // The first callback handles the tap and records the chosen team; the second gets the tag
        // of the newly framed row, so that the other frames can be removed.
        auto row =
            CropsItem::itemWithTarget([this](eng::MenuItem* item) { onTeamRow(item); },
                                      [this](int tag) { onRowSelected(tag); }, CropsItem::TeamRow);
        // Shown as members over places, such as 3/5.
        row->setCropsNum(Format("%d/%d", list.memberCounts[k], list.capacities[k]));
        row->setCropsName(list.teamNames[k]);
        row->setCaptain(list.captainNames[k]);
        row->setAvergeForce(Format("%d", list.averageForces[k]));
        row->setScaleY(kRowStretch);
        // The row's index becomes its tag, which onTeamRow uses to find the team and onRowSelected
        // to tell the rows apart.
        list_->addChild(row.get(), 0, i);
        rows_.push_back(row);
    }
    list_->alignItemsVerticallyWithPadding(1, true);
    // The timer redraws the whole list, so the highlight has to be put back on the new rows. The
    // team id is read again from the new list to match the framed row; a negative result frames
    // nothing and leaves the earlier choice untouched.
    const int row = highlightedRow(selectedRow_, n);
    if (row >= 0) {
        selectedRow_ = row;
        selectedTeam_ = list.teamIds[static_cast<size_t>(row)];
        rows_[static_cast<size_t>(row)]->selected();
    }
    showBottomButtons(false, true);
    // Gives back the buttons that a create or join request has locked. Joining needs at least one
    // team to choose from.
    if (createTeam_) createTeam_->setEnabled(true);
    if (joinTeam_) joinTeam_->setEnabled(n > 0);
}

// Only remembers the choice; the request goes out when the join button calls onJoinTeam.
void Vizarar_Scene::onTeamRow(eng::MenuItem* item) {
    click();
    const int row = item->tag();
    if (!teamList_ || row < 0 || row >= teamRows(*teamList_)) return;
    selectedRow_ = row;
    selectedTeam_ = teamList_->teamIds[static_cast<size_t>(row)];
}

// Keeps at most one row framed by taking the frame off every row except the one just selected.
void Vizarar_Scene::onRowSelected(int tag) {
    for (const auto& row : rows_)
        if (row->tag() != tag) row->removeFrame();
}

void Vizarar_Scene::onCreateTeam() {
    // Stops the refresh for the time of the popup: the running timer is cancelled, and
    // requestTeamList does nothing while refreshArmed_ is false.
    refreshArmed_ = false;
    cancelRefresh();
    pq::WeakLifeline alive = lifeline();
    // The popup hangs on the running scene and not on this screen, so its answer could come when
    // the screen is gone; the lifeline is tested before this is used.
    auto popup = CreateTeamLayer::createTipsBox([this, alive](int result, int second) {
        if (pq::alive(alive)) onCreateTeamAnswer(result, second);
    });
    if (eng::Scene* scene = eng::Director::instance().runningScene())
        scene->addChild(popup, WuiHelper::kPopupZOrder);
    // Kept so that an arriving team record can take the popup off the scene.
    createPopup_ = popup;
}

// Locks both team buttons first and gives them back only for result 1, with join depending on the
// list having rows. After another result they stay locked until a new team list is shown.
void Vizarar_Scene::onCreateTeamAnswer(int result, int) {
    click();
    if (joinBattlefield_) joinBattlefield_->setVisible(false);
    if (createTeam_) createTeam_->setEnabled(false);
    if (joinTeam_) joinTeam_->setEnabled(false);
    if (result == 1) {
        if (createTeam_) createTeam_->setEnabled(true);
        if (joinTeam_) joinTeam_->setEnabled(teamList_ && teamRows(*teamList_) > 0);
    }
    // Lets the next team record be drawn: while otherPage_ is true such a record is stored without
    // touching the page.
    otherPage_ = false;
    createPopup_ = nullptr;
}

// Applies to the team last chosen in onTeamRow or showTeamList. The team buttons are locked after
// sending, so that one tap makes one request; the server's acceptance or the next team list
// unlocks them.
void Vizarar_Scene::onJoinTeam() {
    auto apply = std::make_unique<ChallengeApplyJoinTeam>();
    apply->playerId = ownId();
    apply->teamId = selectedTeam_;
    Send(std::move(apply), true, true);
    if (joinBattlefield_) joinBattlefield_->setVisible(false);
    if (createTeam_) createTeam_->setEnabled(false);
    if (joinTeam_) joinTeam_->setEnabled(false);
    otherPage_ = false;
}

// ---------------------------------------------------------------------------------------------
// The ranking

void Vizarar_Scene::showRanking(const ChallengeSendRankList& ranking) {
    list_ = listFrame("king_bg4.png", 278);
    columnHead(content_.get(), worldBoss("world_boss_rank.png"), 560);
    columnHead(content_.get(), worldBoss("world_boss_name.png"), language("pt") ? 780 : 720);
    columnHead(content_.get(), ui("king_integration.png"), 970);
    columnHead(content_.get(), ui("king_server.png"), 1235);
    showBottomButtons(false, false);
    enableTabs(true);
    totalPoints_->setVisible(false);
    todayPoints_->setVisible(false);
    rows_.clear();
    const int n = rankRows(ranking);
    // The number shown comes from ranks(), worked out from the values, and not from the row's
    // position.
    const std::vector<int> rank = ranks(ranking.values, n);
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<size_t>(i);
        // A tap does nothing but move the highlight: one framed row at a time, as in the team list.
        auto row = CropsItem::itemWithTarget(
            [](eng::MenuItem*) {}, [this](int tag) { onRowSelected(tag); }, CropsItem::RankRow);
        row->setCropsNum(Format("%d", rank[k]));
        row->setCropsName(ranking.teamNames[k]);
        // The rows are of the same class as in the team list, so the setter names fit that list:
        // here setCaptain carries the ranking value. The force column is passed on as it comes,
        // without Format.
        row->setCaptain(Format("%d", ranking.values[k]));
        row->setAvergeForce(ranking.averageForces[k]);
        row->setScaleY(kRowStretch);
        list_->addChild(row.get(), 0, i);
        rows_.push_back(row);
    }
    // Laid out once, after the last row has been added.
    list_->alignItemsVerticallyWithPadding(1, true);
}

/*
 * Builds the applicant list screen and its rows, and keeps the rows, the page label and the member
 * count in step with the server's answers. An incoming list is copied into records_, and showPage
 * turns one page of it into row items whose tags are indices into records_. A press on a row's
 * button travels through the row's decide_ callback to ApplyPlayerList::decide, which sends the
 * decision, drops the record and redraws. Each decision also joins pending_, and answers are
 * matched to it purely by order, so every send needs its entry there.
 */
#include "rooms/ApplyPlayerList.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "protocol/Columns.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "rooms/BossmapInfo.h"
#include "rooms/ChallengeRules.h"
#include "rooms/RoomCalls.h"
#include "ui/Pictures.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"

using namespace pq::rooms::calls;

namespace {

constexpr const char* kUi = "gameResources/ui/challenge/";
const eng::Color3B kBlack{0, 0, 0};
// Used for the heading band and for the rows alike, so both are stretched by the same factor: a
// picture 50 high is drawn 60 high.
constexpr float kRowStretch = 1.2f;

std::string ui(std::string_view name) {
    return kUi + std::string(name);
}

/// Dark text, as on the guild lists: the row picture is a light paper band.
const eng::Color3B kRowText{52, 21, 1};

// Creates an empty label whose text starts at x, because the anchor is the left edge at half
// height. The height is read from the row here, so the row must have its size before this is
// called. In a row 60 high the text sits at y 35.
eng::Ptr<eng::Label> rowLabel(eng::Node* row, float x) {
    auto label = eng::Label::create("", "Helvetica", 30);
    label->setColor(kRowText);
    label->setAnchorPoint(eng::Vec2(0, 0.5f));
    label->setPosition(eng::Vec2(x, row->contentSize().height / 2 + 5));
    row->addChild(label, 2);
    return label;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// A row

eng::Ptr<ApplyListItem> ApplyListItem::itemWithTarget(Callback tap, DecisionCallback decide) {
    // The row is filled by InitData before it is handed out, so setIsLeader and setPlayer can be
    // called on it straight away.
    auto row = eng::Ptr<ApplyListItem>::adopt(new ApplyListItem());
    row->setCallback(std::move(tap));
    row->decide_ = std::move(decide);
    row->InitData();
    return row;
}

void ApplyListItem::InitData() {
    if (auto band = pq::plistSprite("gameResources/ui/community/item_white_bg.png")) {
        band->setAnchorPoint(eng::Vec2(0, 0));
        // The row takes its size from the band picture. This has to come before the buttons and
        // labels, which are placed by the row's height.
        setContentSize(band->contentSize());
        addChild(band, 0);
    }
    const float half = contentSize().height / 2;
    // Builds one button for a picture stem and a decision value. The result may be null when the
    // pictures yield no item, which is why later uses of agree_ and refuse_ test them first.
    auto button = [this](const char* stem, int decision) {
        const std::string base = ui(stem);
        auto item = pq::plistItem(base + ".png", base + "_sel.png", base + "_not.png",
                                  [this, decision](eng::MenuItem*) {
                                      if (!decide_) return;
                                      // Deciding leads to showPage, which takes this row out of
                                      // the list and out of rows_. The extra reference keeps the
                                      // row, and the button inside it, alive until the callback
                                      // has returned.
                                      eng::Ptr<ApplyListItem> self(this);
                                      // The callable is copied to the stack too, so what is
                                      // running does not depend on the row's member.
                                      auto decide = decide_;
                                      // Tag and applicant id are read at the moment of the press,
                                      // not when the button is built, since both are set on the
                                      // row after InitData.
                                      decide(tag(), decision, applicantId_);
                                  });
        if (item) {
            item->setScaleX(0.8f);
            item->setScaleY(0.7f);
        }
        return item;
    };
    agree_ = button("agree", Agree);
    refuse_ = button("refusal", Refuse);
    for (auto [item, x] : {std::pair{agree_.get(), 680.f}, {refuse_.get(), 810.f}}) {
        if (!item) continue;
        // Each button gets a menu of its own, so the x of the pair places it directly: agree at
        // 680, refuse at 810, both at half the row's height.
        auto menu = eng::Menu::create({eng::Ptr<eng::MenuItem>(item)});
        menu->setPosition(eng::Vec2(x, half));
        addChild(menu, 3);
    }
    name_ = rowLabel(this, 50);
    level_ = rowLabel(this, 300);
    power_ = rowLabel(this, 470);
}

// Enables both buttons for the captain and disables both for everyone else. The rest of the row
// stays as it is, so a member can still tap it.
void ApplyListItem::setIsLeader(bool leader) {
    if (agree_) agree_->setEnabled(leader);
    if (refuse_) refuse_->setEnabled(leader);
}

// Fills the three labels and remembers the id that a later press reports. The labels exist from
// InitData on, so they are used without a test.
void ApplyListItem::setPlayer(const std::string& name, int level, int power, int32_t id) {
    name_->setString(name);
    level_->setString(Format("%d", level));
    power_->setString(Format("%d", power));
    applicantId_ = id;
}

void ApplyListItem::selected() {
    eng::MenuItem::selected();
}

void ApplyListItem::unselected() {
    eng::MenuItem::unselected();
}

// ---------------------------------------------------------------------------------------------
// The list

eng::Ptr<ApplyPlayerList> ApplyPlayerList::layerWithString(eng::Node* caller, int32_t roleId,
                                                           int32_t teamId, bool isCaptain,
                                                           bool showTitle, bool request,
                                                           int playerCount, CloseCallback onClose) {
    auto list = eng::Ptr<ApplyPlayerList>::adopt(new ApplyPlayerList());
    if (!list->initWithString(caller, roleId, teamId, isCaptain, showTitle, request, playerCount,
                              std::move(onClose)))
        return nullptr;
    return list;
}

// Stores the values the later calls rely on, then builds the screen from back to front:
// background, heading, panel, scrolling list, paging row. With request false no handler is
// registered and nothing is asked, so the list stays empty.
bool ApplyPlayerList::initWithString(eng::Node* caller, int32_t roleId, int32_t teamId,
                                     bool isCaptain, bool showTitle, bool request, int playerCount,
                                     CloseCallback onClose) {
    (void)caller;
    roleId_ = roleId;
    teamId_ = teamId;
    captain_ = isCaptain;
    playerCount_ = playerCount;
    onClose_ = std::move(onClose);
    const pq::Size window = WUtil::GetWindowSize();
    const float w = window.width, h = window.height;
    setContentSize(eng::Size(w, h));
    WuiHelper::addBackGround(this, "gameResources/ui/bossmap/select_hurdle_bg");
    // The close button goes through exit(), the one way of closing here that calls onClose_.
    pq::rooms::addCloseButton(this, eng::Vec2(w - 60, h - 44), [this](eng::MenuItem*) { exit(); });
    const float headY = h - 150;
    if (auto band = WuiHelper::addSprite(this, eng::Vec2(0, 0), eng::Vec2(40, headY),
                                         ui("king_bg3.png"), -1, 1))
        band->setScaleY(kRowStretch);
    for (auto [picture, x] : {std::pair{"king_name.png", 130.f},
                              {"king_lv.png", 320.f},
                              {"king_power.png", w / 2 + 50}})
        WuiHelper::addSprite(this, eng::Vec2(0.5f, 0), eng::Vec2(x, headY), ui(picture), -1, 2);
    if (showTitle)
        WuiHelper::addSprite(this, eng::Vec2(0.5f, 0.5f), eng::Vec2(w / 2, h - 50),
                             ui("king_title3.png"), -1, 2);
    eng::Ptr<eng::Node> panel =
        WuiHelper::addSprite(this, eng::Vec2(0, 0), eng::Vec2(40, 110), ui("king_bg4.png"), -1, 1);
    // Without the panel picture a fixed size of 880 by 330 stands in, so the list still gets a
    // usable area. Its clip is then 880 by 320, ten less in height than the panel.
    const eng::Size size = panel ? panel->contentSize() : eng::Size(880, 330);
    list_ = WuiScrollMenu::node();
    list_->setContentSize(size);
    list_->setClipPosition(eng::Vec2(40, 115));
    list_->setClipContentSize(eng::Size(size.width, size.height - 10));
    list_->setPosition(eng::Vec2(0, 0));
    addChild(list_, 2);
    // The paging row: first, previous, the page, next, last.
    auto pager = [this, w](float dx, const char* arrow, bool turned,
                           void (ApplyPlayerList::*go)()) {
        auto item = pq::plistItem(ui("king_next.png"), ui("king_next_sel.png"), {},
                                  [this, go](eng::MenuItem*) { (this->*go)(); });
        if (!item) return;
        if (auto sign = pq::plistSprite(ui(arrow))) {
            const eng::Size own = item->contentSize();
            sign->setPosition(eng::Vec2(own.width / 2, own.height / 2));
            sign->setScaleX(2.2f);
            sign->setScaleY(1.8f);
            // The same two arrow pictures serve both directions; the buttons that lead back show
            // them turned by half a circle.
            if (turned) sign->setRotation(180);
            item->addChild(sign, 1);
        }
        auto menu = eng::Menu::create({item});
        menu->setPosition(eng::Vec2(w / 2 + dx, 80));
        addChild(menu, 2);
    };
    pager(-190, "king_next2.png", true, &ApplyPlayerList::firstPage);
    pager(-110, "king_next1.png", true, &ApplyPlayerList::previousPage);
    pager(110, "king_next1.png", false, &ApplyPlayerList::nextPage);
    pager(190, "king_next2.png", false, &ApplyPlayerList::lastPage);
    WuiHelper::addSprite(this, eng::Vec2(0.5f, 0.5f), eng::Vec2(w / 2, 80), ui("king_bg8.png"), -1,
                         1);
    pageLabel_ = eng::Label::create("", "Helvetica", 26);
    pageLabel_->setColor(kBlack);
    pageLabel_->setPosition(eng::Vec2(w / 2, 80));
    addChild(pageLabel_, 3);
    // No list has arrived yet, so page_ is still 0 and the label reads "1/1".
    setPageLabel();
    if (request) {
        // The handlers are registered before the request goes out, so that the answer finds them
        // in place.
        on<ChallengeGetApplyListOk>([this](ChallengeGetApplyListOk& reply) { onList(reply); });
        on<ChallengeAuditPlayerOk>([this](ChallengeAuditPlayerOk&) {
            // A confirmed decision just leaves the queue. An approval was already counted in
            // decide, so playerCount_ stays as it is.
            if (!pending_.empty()) pending_.pop_front();
        });
        askList();
    }
    return true;
}

// Asks for the applicants of this team. It runs once when the screen is built and again after a
// refused decision; in both cases the answer arrives in onList.
void ApplyPlayerList::askList() {
    auto ask = std::make_unique<ChallengeGetApplyList>();
    ask->playerId = roleId_;
    ask->teamId = teamId_;
    Send(std::move(ask), true, true);
}

void ApplyPlayerList::onEnter() {
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

void ApplyPlayerList::onExit() {
    Layer_Frame::onExit();
}

bool ApplyPlayerList::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        endLoading();
        // A refused decision: its row went too early and an approval kept a place the team does
        // not have. The list is asked again, so the applicant shows as still waiting.
        if (message->main == ChallengeAuditPlayer::kMain &&
            message->sub == ChallengeAuditPlayer::kSub && !pending_.empty()) {
            // The oldest entry belongs to this error, since answers are matched by order. Example:
            // with two members an approval raises the count to 3 and its error lowers it to 2
            // again. A failed refusal holds false and leaves the count alone.
            if (pending_.front()) --playerCount_;
            pending_.pop_front();
            askList();
        }
        return false;
    }
    // Every answer of the challenge family ends the loading notice.
    if (message->main == ChallengeGetApplyListOk::kMain) endLoading();
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void ApplyPlayerList::onList(ChallengeGetApplyListOk& reply) {
    // The flag is cleared before reply_ takes the pointer, so that the message has one owner. The
    // previous reply is freed by the reset.
    reply.autoDelete = false;
    reply_.reset(&reply);
    records_.clear();
    // This count bounds the index into all four columns read below, so the row count is not taken
    // from any single column.
    const int n = pq::challenge::applicantRows(reply);
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<size_t>(i);
        records_.push_back({reply.playerIds[k], reply.names[k], reply.levels[k], reply.forces[k]});
    }
    pageCount_ = pq::challenge::pageCount(static_cast<int>(records_.size()));
    // Page 0 means that no list has been shown yet. Later lists keep the page the player is on.
    if (page_ == 0) page_ = 1;
    // A shorter list may no longer have that page: a player on page 3 of a list that now has 2
    // pages lands on page 2.
    page_ = std::min(page_, pageCount_);
    setPageLabel();
    showPage(page_);
}

void ApplyPlayerList::setPageLabel() {
    if (pageLabel_) pageLabel_->setString(Format("%d/%d", std::max(page_, 1), pageCount_));
}

// Throws the current rows away and builds those of the given page. It sets neither page_ nor the
// label, so callers do that themselves.
void ApplyPlayerList::showPage(int page) {
    for (const auto& row : rows_)
        row->removeFromParent();
    rows_.clear();
    if (page < 1 || !list_) return;
    // The range leaves out its end. With twelve applicants at ten a page, page 2 covers the
    // indices 10 and 11.
    const auto [first, end] = pq::challenge::pageRecords(page, static_cast<int>(records_.size()));
    for (int i = first; i < end; ++i) {
        const ApplyListStr& record = records_[static_cast<size_t>(i)];
        auto row = ApplyListItem::itemWithTarget(
            [this](eng::MenuItem* item) {
                click();
                selectedRow_ = item->tag();
                // The cast holds because this callback is given to ApplyListItem rows and nothing
                // else.
                selectedId_ = static_cast<ApplyListItem*>(item)->applicantId();
            },
            [this](int tag, int decision, int32_t id) { decide(tag, decision, id); });
        row->setIsLeader(captain_);
        row->setPlayer(record.name, record.level, record.power, record.id);
        row->setScaleY(kRowStretch);
        // The tag is the index in records_, not the position on the page, so the first row of page
        // 2 has tag 10. decide erases by it.
        row->setTag(i);
        list_->addChild(row.get(), 0, i);
        rows_.push_back(row);
    }
    list_->alignItemsVerticallyWithPadding(1, true);
}

void ApplyPlayerList::firstPage() {
    page_ = 1;
    setPageLabel();
    showPage(page_);
}

void ApplyPlayerList::previousPage() {
    // Stays on page 1 at the front, and also turns the initial 0 into 1.
    page_ = std::max(1, page_ - 1);
    setPageLabel();
    showPage(page_);
}

void ApplyPlayerList::nextPage() {
    // Stops at the last page: on page 2 of 2 the result is min(2, 3), which is 2.
    page_ = std::min(pageCount_, page_ + 1);
    setPageLabel();
    showPage(page_);
}

void ApplyPlayerList::lastPage() {
    page_ = pageCount_;
    setPageLabel();
    showPage(page_);
}

// Sends one decision and updates the list without waiting for the answer. Tag and id must belong
// to the same record: the id goes to the server, while the tag picks the record to erase.
void ApplyPlayerList::decide(int tag, int decision, int32_t applicantId) {
    const bool agree = decision == ApplyListItem::Agree;
    // Approvals stop once three members are counted, including approvals still unanswered. With 2
    // the approval goes out and makes 3; the next one gets the notice and its record stays.
    // Refusals skip this test.
    if (agree && playerCount_ > 2) {
        WNotifyManager::shareNotifyManager()->SendNotifyToShow(
            lookupClientText("E_CHALLENGE_PLAYER_FULL"), WNotifyManager::kFadingText);
        showPage(page_);
        return;
    }
    if (tag < 0 || tag >= static_cast<int>(records_.size())) return;
    if (agree) ++playerCount_;
    auto audit = std::make_unique<ChallengeAuditPlayer>();
    audit->playerId = applicantId;
    audit->teamId = teamId_;
    audit->accept = agree ? 1 : 0;
    // Both outcomes are queued, because the server answers both. The bool tells OnReceiveCallback
    // whether there is a place to give back.
    pending_.push_back(agree);
    Send(std::move(audit), true, false);
    // Every later record moves down by one here, so the tags of the rows on screen are out of date
    // until showPage has rebuilt them.
    records_.erase(records_.begin() + tag);
    page_ = pq::challenge::pageAfterRemoval(tag);
    pageCount_ = pq::challenge::pageCount(static_cast<int>(records_.size()));
    setPageLabel();
    // The rows are rebuilt after the pressed row's own call returns.
    eng::Ptr<ApplyPlayerList> self(this);
    showPage(page_);
}

void ApplyPlayerList::exit() {
    click();
    // Removal may drop the last reference to the list, yet onClose_ is still read afterwards.
    eng::Ptr<ApplyPlayerList> self(this);
    removeFromParent(true);
    if (onClose_) {
        // The callback runs from a local copy, after the list has left the screen.
        auto close = onClose_;
        close();
    }
}

void ApplyPlayerList::onOkClick() {
    eng::Ptr<ApplyPlayerList> self(this);
    removeFromParent(true);
}

void ApplyPlayerList::onCloseClick() {
    eng::Ptr<ApplyPlayerList> self(this);
    removeFromParent(true);
}

/*
 * Runs the mail screen as a small state machine over two cached pages, one for the inbox and one
 * for the outbox. Touches change the tab or the state, and the current state then draws the list
 * layer from the cache. Replies reach the handlers set in InitProtocol, which replace a cached
 * page or fill the open read view. Each redraw needs resetScene first, or the old rows and buttons
 * would stay among the new ones.
 */
#include "social/mail/MailHomeLayer.h"

#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/chat/ChatMessages.h"
#include "social/mail/MailHomeState.h"
#include "social/mail/ReadMailLayer.h"
#include "social/mail/WriteMailState.h"
#include "ui/Pictures.h"
#include "ui/WuiHelper.h"
#include "ui/WuiLayer.h"

using namespace eng;

namespace {
constexpr const char* kBackground = "gameResources/ui/mail/mail_background.png";
constexpr const char* kTitle = "gameResources/ui/mail/text_mail.png";
/// Each tab's picture when another is current, and when it is.
constexpr const char* kTabPictures[3][2] = {
    {"gameResources/ui/mail/inbox_1.png", "gameResources/ui/mail/inbox_2.png"},
    {"gameResources/ui/mail/outbox_1.png", "gameResources/ui/mail/outbox_2.png"},
    {"gameResources/ui/mail/writemail_1.png", "gameResources/ui/mail/writemail_2.png"},
};
constexpr int kButtonSound = 3;
constexpr int kSentNotice = 11, kDeletedNotice = 12;
constexpr int kTitleTag = 1, kCloseTag = 2;
/// The tab row stands under the frame's title ribbon, above the list.
constexpr float kTabGap = 4, kTabsX = 218, kTabsBelowTop = 100;

std::string tabPicture(int tab, bool current) {
    return kTabPictures[tab][current ? 1 : 0];
}

WNotifyManager& notices() {
    return *WNotifyManager::shareNotifyManager();
}
} // namespace

Ptr<MailHomeLayer> MailHomeLayer::node() {
    return Ptr<MailHomeLayer>::adopt(new MailHomeLayer());
}

MailHomeLayer::~MailHomeLayer() = default;

// ---- What it shows -------------------------------------------------------------------------

void MailHomeLayer::onEnter() {
    Layer_Frame::onEnter();
    setIsTouchEnabled(true, true);
    if (built_) return;
    built_ = true;
    build();
    // build() draws the inbox tab as the current one, so an opener's other choice is put right
    // here.
    showTab(tab_);
    state_ = stateOf(tab_);
    // Both pages are still empty at this point; the rows come when the answers to requestLists
    // reach onList.
    LoadData();
    // The preset name reaches only a write form shown at entry. If the screen opens on another tab
    // the name is dropped, and a later switch to the write tab starts without it.
    if (auto* write = dynamic_cast<WriteMailState*>(state_.get());
        write && !presetReceiver_.empty())
        write->setReceiver(presetReceiver_);
    presetReceiver_.clear();
    requestLists();
    auto location = std::make_unique<ChatChangeChannel>();
    location->location = ChatChangeChannel::kMail;
    Send(std::move(location), false, false);
}

void MailHomeLayer::InitProtocol() {
    on<MailSendInboxMail>([this](MailSendInboxMail& page) { onList(kInbox, page); });
    on<MailSendOutboxMail>([this](MailSendOutboxMail& page) { onList(kOutbox, page); });
    on<MailSendMailContent>(
        [this](MailSendMailContent& mail) { onContent(mail.content, mail.timeText); });
    on<MailSendMailOk>([this](MailSendMailOk&) { onSent(); });
    on<MailDeleteMailOk>([this](MailDeleteMailOk&) { onDeleted(); });
    // Requests that the states and the read view queue on the connection themselves: their
    // refusals come here too.
    onErrorsOf<MailGetMailContent>();
    onErrorsOf<MailSendMail>();
    onErrorsOf<MailDeleteMail>();
}

void MailHomeLayer::build() {
    WuiHelper::initLayer(this);
    tabs_[0] = tabs_[1] = tabs_[2] = nullptr;
    listTitle_ = nullptr;
    WuiHelper::addMessageBox(this, kBackground);
    // The list layer claims every touch it is offered: the buttons come after it, so they are
    // offered theirs first.
    Ptr<WuiLayer> list = WuiLayer::node();
    list->setIsTouchEnabled(true, true);
    listLayer_ = list;
    addChild(listLayer_, 0);
    // The button callbacks hold a plain this, so each checks the lifeline before it touches the
    // screen.
    const pq::WeakLifeline weak = lifeline();
    WuiHelper::addCloseBtn(
        this,
        [this, weak](MenuItem*) {
            if (pq::alive(weak)) onExitClick();
        },
        kCloseTag);
    WuiHelper::addMessageBoxTitle(this, kTitle, kTitleTag);

    std::vector<Ptr<MenuItem>> items;
    for (int tab = 0; tab < 3; ++tab) {
        const std::string picture = tabPicture(tab, tab == kInbox);
        tabs_[tab] = pq::plistItem(picture, picture, {}, [this, weak, tab](MenuItem*) {
            if (pq::alive(weak)) selectTab(tab);
        });
        // A tab whose picture cannot be loaded stays null: it is left out of the menu, and showTab
        // skips it.
        if (tabs_[tab]) items.push_back(tabs_[tab]);
    }
    Ptr<Menu> menu = Menu::create(items);
    menu->alignItemsHorizontally(kTabGap);
    menu->setPosition(Vec2(kTabsX, contentSize().height - kTabsBelowTop));
    addChild(menu, 0);
}

void MailHomeLayer::showTab(int tab) {
    for (int i = 0; i < 3; ++i) {
        if (!tabs_[i]) continue;
        const std::string picture = tabPicture(i, i == tab);
        // Normal and selected get the same picture, so a tab looks the same while pressed. A
        // picture that fails to load leaves the earlier image standing.
        if (Ptr<Node> normal = pq::plistSprite(picture)) tabs_[i]->setNormalImage(normal.get());
        if (Ptr<Node> selected = pq::plistSprite(picture))
            tabs_[i]->setSelectedImage(selected.get());
    }
}

std::unique_ptr<MailHomeState> MailHomeLayer::stateOf(int tab) {
    switch (tab) {
    case kInbox: return std::make_unique<InboxState>(*this);
    case kOutbox: return std::make_unique<OutboxState>(*this);
    case kWrite: return std::make_unique<WriteMailState>(*this);
    default: return nullptr; // no opener asks for another tab: nothing is built
    }
}

void MailHomeLayer::setHomeState(std::unique_ptr<MailHomeState> state) {
    // Several switches within one frame each add an entry here, so every replaced state lasts
    // until the next tick.
    if (state_) retired_.push_back(std::move(state_));
    state_ = std::move(state);
}

void MailHomeLayer::tick(float dt) {
    retired_.clear();
    Layer_Frame::tick(dt);
}

void MailHomeLayer::LoadData() {
    if (state_) state_->LoadData();
}

void MailHomeLayer::resetScene() {
    // Only these tags go; the close button and the tab menu stay through every redraw.
    removeChildByTag(kReadViewTag);
    removeChildByTag(kTipTag);
    removeChildByTag(kBottomMenuTag);
    if (listLayer_) listLayer_->removeAllChildren();
    // With no title kept, setItemTitle of the list states does nothing until setListTitle is
    // called again.
    listTitle_ = nullptr;
}

void MailHomeLayer::setListTitle(Ptr<Sprite> title) {
    listTitle_ = std::move(title);
}

ReadMailLayer* MailHomeLayer::readView() const {
    // Null when no read view is open, which onContent relies on.
    return dynamic_cast<ReadMailLayer*>(childByTag(kReadViewTag));
}

void MailHomeLayer::requestLists() {
    Send(std::make_unique<MailGetInboxMail>(), true, true);
    Send(std::make_unique<MailGetOutboxMail>(), true, false);
}

// ---- What a touch does -----------------------------------------------------------------------

void MailHomeLayer::selectTab(int tab) {
    // Edit mode leaves tab_ unchanged, so pressing the current tab does not end it. The range
    // check also keeps the index within the picture table.
    if (tab == tab_ || tab < kInbox || tab > kWrite) return;
    tab_ = tab;
    showTab(tab);
    // The new state must be current before LoadData, which draws whatever state_ holds.
    setHomeState(stateOf(tab));
    resetScene();
    LoadData();
}

void MailHomeLayer::onItemClick(int row) {
    if (tab_ != kInbox && tab_ != kOutbox) return;
    _MailDataList& list = tab_ == kOutbox ? outbox_ : inbox_;
    // The row must exist in the page cached now, which may be shorter than the one the row was
    // drawn from.
    if (row < 0 || static_cast<size_t>(row) >= list.rows()) return;
    if (state_) state_->setItemIcon(row, true);
    const auto at = static_cast<size_t>(row);
    // The flag is kept in the cached page too, so the mail still counts as read after a change of
    // tab. A flag column too short for this row is left as it is.
    if (at < list.readFlags.size()) list.readFlags[at] = true;
    _MailboxData mail = pq::mail::mailAt(list, at, tab_ == kInbox);
    // mailAt reports a row without a flag as unread, so the opened mail is marked here in any
    // case.
    mail.read = true;
    // All read views share one tag, so the old one goes first and readView() finds the new one.
    removeChildByTag(kReadViewTag);
    Ptr<ReadMailLayer> view = ReadMailLayer::node();
    view->setMail(mail);
    addChild(view, 0, kReadViewTag);
}

void MailHomeLayer::switchTo(std::unique_ptr<MailHomeState> state) {
    // Checked before resetScene, so a missing state leaves the screen as it was.
    if (!state) return;
    resetScene();
    state->LoadData();
    setHomeState(std::move(state));
}

void MailHomeLayer::startEditing() {
    // tab_ stays the same during editing; finishEditing builds the normal state again from it. On
    // the write tab neither line applies.
    if (tab_ == kInbox) switchTo(std::make_unique<InboxEditState>(*this));
    if (tab_ == kOutbox) switchTo(std::make_unique<OutboxEditState>(*this));
}

void MailHomeLayer::finishEditing() {
    switchTo(stateOf(tab_));
}

void MailHomeLayer::onNextPageClick(int page) {
    if (tab_ == kInbox) {
        auto ask = std::make_unique<MailGetInboxMail>();
        // Takes the number of the page shown and asks for the one after it: from page 3 it asks
        // for page 4.
        ask->page = page + 1;
        Send(std::move(ask), true, true);
    } else if (tab_ == kOutbox) {
        auto ask = std::make_unique<MailGetOutboxMail>();
        ask->page = page + 1;
        Send(std::move(ask), true, true);
    }
}

void MailHomeLayer::onPreviousPageClick(int page) {
    // Going back reuses the step forward: from page 3 it passes 1, and the request asks for page
    // 2.
    onNextPageClick(page - 2);
}

void MailHomeLayer::onExitClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    Send(std::make_unique<MailLoginCheckMail>(), true, false);
    // Leaving the parent may release the last other reference; this one keeps the screen alive
    // until the function ends.
    Ptr<Node> hold(this);
    removeFromParent();
}

// ---- What a reply does -----------------------------------------------------------------------

bool MailHomeLayer::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        notices().EndShowLoading();
        // A refused send is shown here in a message box, with a stock text if the server gave
        // none, and counts as handled. Other refusals only end the loading notice and return
        // false.
        if (message->main == MailSendMail::kMain && message->sub == MailSendMail::kSub) {
            const auto* error = static_cast<ErrorProtocol*>(message);
            notices().SendNotifyToShow(error->errorText.empty() ? kEmptyErrorText
                                                                : error->errorText,
                                       WNotifyManager::kMessageBox);
            return true;
        }
        return false;
    }
    // Only the main number is compared, so any reply that shares it ends the notice, whichever
    // request raised it.
    if (message->main == MailSendMail::kMain) notices().EndShowLoading();
    return Layer_Frame::OnReceiveCallback(message);
}

void MailHomeLayer::onList(int tab, pq::MailboxPageFields& page) {
    _MailDataList& list = tab == kOutbox ? outbox_ : inbox_;
    // _MailDataList adds no fields of its own, so assigning the base part replaces the whole page.
    // The columns are moved, so the message must not be read afterwards.
    static_cast<pq::MailboxPageFields&>(list) = std::move(page);
    // A page for the other list waits in the cache and is drawn when its tab is opened.
    if (tab_ != tab) return;
    // This also closes an open read view. state_ is not changed, so a list in edit mode is drawn
    // again in edit mode.
    resetScene();
    LoadData();
}

void MailHomeLayer::onContent(const std::string& content, const std::string& timeText) {
    // A content that comes after its read view closed has nowhere to go.
    ReadMailLayer* view = readView();
    if (!view) return;
    // For a content of one line, the blank line between puts the time on the third line.
    view->setContent(content + "  \n  \n" + timeText, timeText);
    view->LoadMailContentData();
}

void MailHomeLayer::onSent() {
    if (tab_ != kOutbox) {
        tab_ = kOutbox;
        showTab(kOutbox);
        setHomeState(stateOf(kOutbox));
        resetScene();
        LoadData();
    }
    // The outbox drawn above is still the cached page; onList draws it again when the new one
    // arrives.
    requestLists();
    notices().SendNotifyToShow(WNotify::GetNotifyString(kSentNotice), WNotifyManager::kFadingText);
}

void MailHomeLayer::onDeleted() {
    // No row is taken out of the cache here, so the deleted mail stays listed until onList
    // receives the new page.
    requestLists();
    // Only this screen's own read view: the running scene's other children are not ours.
    removeChildByTag(kReadViewTag);
    notices().SendNotifyToShow(WNotify::GetNotifyString(kDeletedNotice),
                               WNotifyManager::kFadingText);
}

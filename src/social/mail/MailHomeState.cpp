/*
 * Draws the inbox and the outbox, each in a normal and an edit mode, with one state class for each
 * case. LoadData expects an emptied list layer and adds the background, then the rows from the
 * screen's cached page, then the buttons. When a row is opened the screen calls setItemIcon, whose
 * effect depends on the mode.
 */
#include "social/mail/MailHomeState.h"

#include "social/mail/MailHomeLayer.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"

using namespace eng;

namespace {
constexpr const char* kInboxTitle = "gameResources/ui/mail/inbox_list_title.png";
constexpr const char* kOutboxTitle = "gameResources/ui/mail/outbox_list_title.png";
constexpr const char* kInboxTip = "gameResources/ui/mail/tip_2.png";

/// Shows another list title in the place of the screen's.
void swapTitle(MailHomeLayer& screen, const char* picture) {
    Sprite* title = screen.listTitle();
    // The screen has no title after resetScene until a new one is set.
    if (!title) return;
    Ptr<Sprite> other = pq::plistPicture(picture);
    if (!other) return;
    // Only the frame is taken from the new sprite, so the title keeps its node and its place.
    title->setDisplayFrame(other->displayFrame().get());
}
} // namespace

// The state keeps a reference to the screen that owns it, so it must not outlive that screen.
MailHomeState::MailHomeState(MailHomeLayer& screen) : screen_(screen), helper_(screen) {}

MailHomeState::~MailHomeState() = default;

// ---- Inbox -----------------------------------------------------------------------------------

void InboxState::LoadData() {
    helper_.addListLayerBackground();
    helper_.addScrollMenu(*this, screen_.inbox());
    const std::string& language = pq::ui::language();
    const float tipY = language == "ja" || language == "pt" ? 50 : 70;
    WuiHelper::addSprite(&screen_, Vec2(0, 0), Vec2(68, tipY), kInboxTip, MailHomeLayer::kTipTag,
                         0);
    // The callback captures the screen and not this state, because the press itself replaces the
    // state.
    MailHomeLayer* screen = &screen_;
    helper_.addEditButton([screen] { screen->startEditing(); });
}

void InboxState::setItemTitle() {
    swapTitle(screen_, kInboxTitle);
}

void InboxState::setItemIcon(int row, bool read) {
    helper_.setReadMark(row, read);
}

int InboxState::tab() const {
    return MailHomeLayer::kInbox;
}

// ---- Outbox ----------------------------------------------------------------------------------

void OutboxState::LoadData() {
    helper_.addListLayerBackground();
    helper_.addScrollMenu(*this, screen_.outbox());
    MailHomeLayer* screen = &screen_;
    helper_.addEditButton([screen] { screen->startEditing(); });
}

void OutboxState::setItemTitle() {
    swapTitle(screen_, kOutboxTitle);
}

int OutboxState::tab() const {
    return MailHomeLayer::kOutbox;
}

// ---- Edit mode -------------------------------------------------------------------------------

void MailEditState::LoadData() {
    helper_.addListLayerBackground();
    // tab_ is fixed when the state is made, so the same class serves both lists.
    helper_.addScrollMenu(*this, screen_.listOf(tab_));
    helper_.addButtonList();
}

void MailEditState::setItemTitle() {
    swapTitle(screen_, tab_ == MailHomeLayer::kOutbox ? kOutboxTitle : kInboxTitle);
}

// The read flag is ignored: in edit mode a row gets a check box whether its mail was read or not.
void MailEditState::setItemIcon(int row, bool) {
    helper_.addCheckBox(row);
}

InboxEditState::InboxEditState(MailHomeLayer& screen)
    : MailEditState(screen, MailHomeLayer::kInbox) {}

OutboxEditState::OutboxEditState(MailHomeLayer& screen)
    : MailEditState(screen, MailHomeLayer::kOutbox) {}

#pragma once
/// The states of the mail screen: the inbox, the outbox and their edit modes (the write form is
/// `WriteMailState`). A state builds the screen's list layer and bottom controls for its tab,
/// the title of its list and the mark of each row; each owns the builder of its list.
#include "social/mail/MailUiHelper.h"

class MailHomeLayer;

class MailHomeState {
public:
    explicit MailHomeState(MailHomeLayer& screen);
    virtual ~MailHomeState();
    MailHomeState(const MailHomeState&) = delete;
    MailHomeState& operator=(const MailHomeState&) = delete;

    virtual void LoadData() {}
    virtual void setItemTitle() {}
    virtual void setItemIcon(int row, bool read) {
        (void)row;
        (void)read;
    }
    /// The tab the state belongs to.
    virtual int tab() const = 0;
    MailUiHelper& helper() { return helper_; }

protected:
    MailHomeLayer& screen_;
    MailUiHelper helper_;
};

/// The inbox: its rows with their read marks, the tip and the edit button.
class InboxState : public MailHomeState {
public:
    using MailHomeState::MailHomeState;
    void LoadData() override;
    void setItemTitle() override;
    void setItemIcon(int row, bool read) override;
    int tab() const override;
};

/// The outbox: its rows and the edit button.
class OutboxState : public MailHomeState {
public:
    using MailHomeState::MailHomeState;
    void LoadData() override;
    void setItemTitle() override;
    int tab() const override;
};

/// A list in edit mode: a check box on every row and the select-all, delete and finish
/// buttons; pressing a row opens nothing.
class MailEditState : public MailHomeState {
public:
    MailEditState(MailHomeLayer& screen, int tab) : MailHomeState(screen), tab_(tab) {}
    void LoadData() override;
    void setItemTitle() override;
    void setItemIcon(int row, bool read) override;
    int tab() const override { return tab_; }

private:
    int tab_;
};

class InboxEditState : public MailEditState {
public:
    explicit InboxEditState(MailHomeLayer& screen);
};

class OutboxEditState : public MailEditState {
public:
    explicit OutboxEditState(MailHomeLayer& screen);
};

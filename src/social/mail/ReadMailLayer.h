#pragma once
/// The read view over the mail screen: who sent or received the mail, its time and theme, and
/// its content in a scrolling area once the server has sent it, with buttons to close, delete
/// and, for a player's mail in the inbox, reply. Three layers: the container that swallows
/// touches and takes the content, the frame with its title and buttons, and the scrolling
/// header and content, which asks for the content when it enters.
#include "social/mail/MailData.h"
#include "ui/WuiLayer.h"
#include "ui/WuiScrollLayer.h"

class MailHomeLayer;
class ReadMailBackgroundLayer;
class ReadMailMoveableLayer;
namespace eng {
class Label;
class MenuItem;
class MenuItemSprite;
} // namespace eng

class ReadMailLayer : public WuiLayer {
public:
    static eng::Ptr<ReadMailLayer> node();
    ~ReadMailLayer() override;

    /// Given by the opener before the view enters the stage.
    void setMail(const _MailboxData& mail) { mail_ = mail; }
    const _MailboxData& mail() const { return mail_; }
    /// The content as the screen received it (with its time text below), and the time text.
    void setContent(const std::string& content, const std::string& timeText);
    /// Hands the content to the scrolling layer, which lays it out.
    void LoadMailContentData();
    void onExitClick();

    /// The mail screen that holds the view (its parent), if it is one.
    MailHomeLayer* owner() const;
    ReadMailBackgroundLayer* background() const { return background_.get(); }
    ReadMailMoveableLayer* moveable() const { return moveable_.get(); }

    void onEnter() override;
    std::string describe() const override { return "ReadMailLayer"; }

protected:
    ReadMailLayer() = default;

private:
    _MailboxData mail_;
    std::string content_, timeText_;
    eng::Ptr<ReadMailBackgroundLayer> background_;
    eng::Ptr<ReadMailMoveableLayer> moveable_;
};

class ReadMailBackgroundLayer : public WuiLayer {
public:
    static eng::Ptr<ReadMailBackgroundLayer> node();
    void setMail(const _MailboxData& mail) { mail_ = mail; }
    void onEnter() override;
    void onDeleteClick(eng::MenuItem* button);
    void onReplyClick();
    /// Puts the buttons' touches before the scrolling content's (after everything entered).
    void raiseButtons();
    eng::MenuItemSprite* deleteButton() const { return delete_.get(); }
    eng::MenuItemSprite* replyButton() const { return reply_.get(); }
    std::string describe() const override { return "ReadMailBackgroundLayer"; }

protected:
    ReadMailBackgroundLayer() = default;

private:
    ReadMailLayer* view() const;
    _MailboxData mail_;
    eng::Ptr<eng::MenuItemSprite> delete_, reply_;
};

class ReadMailMoveableLayer : public WuiScrollLayer {
public:
    static eng::Ptr<ReadMailMoveableLayer> node();
    void setMail(const _MailboxData& mail) { mail_ = mail; }
    void setContent(const std::string& content, const std::string& timeText) {
        content_ = content;
        timeText_ = timeText;
    }
    void LoadMailContentData();
    void onEnter() override;
    eng::Label* contentLabel() const { return contentLabel_.get(); }
    eng::Label* timeLabel() const { return timeLabel_.get(); }
    std::string describe() const override { return "ReadMailMoveableLayer"; }

protected:
    ReadMailMoveableLayer() = default;

private:
    _MailboxData mail_;
    std::string content_, timeText_;
    eng::Ptr<eng::Label> contentLabel_, timeLabel_;
    float separatorY_ = 0;
};

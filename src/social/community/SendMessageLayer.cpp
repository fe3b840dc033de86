/*
 * Builds a text entry box whose look and request depend on a style number, and sends what was
 * typed. The opener sets style and text, calls initial() and then adds the layer to a parent;
 * onEnter() registers the reply handlers but builds nothing. onOkClick() picks the request by
 * style. Mail and feedback boxes remove themselves on success, while declaration and notice boxes
 * wait for their opener to do it.
 */
#include "social/community/SendMessageLayer.h"

#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "protocol/community/CommunityMessages.h"
#include "protocol/community/CommunityRules.h"
#include "protocol/mail/MailMessages.h"
#include "social/community/CommunityKit.h"
#include "ui/Input.h"
#include "ui/WuiHelper.h"

using namespace eng;
using namespace pq::community;

namespace {
// What differs in appearance between styles: the path of the title picture and the text key of the
// placeholder.
struct StyleLook {
    const char* title;
    const char* placeholder;
};
// The rows follow LayerStyle, which starts at 1; a new style needs its row at the matching place
// and a wider range in lookOf().
constexpr StyleLook kLooks[] = {
    {"gameResources/ui/community/modify_declaration_text.png", "E_COMMUNITY_NOTICECONTENT"},
    {"gameResources/ui/community/modify_notice_text.png", "E_COMMUNITY_NOTICECONTENT"},
    {"gameResources/ui/community/group_email_text.png", "E_COMMUNITY_MAILCONTENT"},
    {"gameResources/ui/setting/text_bug.png", "E_COMMUNITY_INPUTCONTENT"},
};
constexpr const char* kInputBack = "gameResources/ui/community/approve_community_bg.png";

// Style 3 (GroupMail) reads kLooks[2]. A number outside 1 to 4 falls back to the first row, so the
// index stays within the table.
const StyleLook& lookOf(int style) {
    return kLooks[style >= 1 && style <= 4 ? style - 1 : 0];
}
} // namespace

Ptr<SendMessageLayer> SendMessageLayer::node() {
    return Ptr<SendMessageLayer>::adopt(new SendMessageLayer());
}

// Clears the children first, so a second call rebuilds the box instead of stacking another on top.
// The input then starts from text again, not from what was typed meanwhile.
void SendMessageLayer::initial() {
    removeAllChildren();
    centreInWindow(this);
    WuiHelper::addMessageBox(this);
    const pq::WeakLifeline weak = lifeline();
    WuiHelper::addCloseBtn(
        this,
        [this, weak](MenuItem*) {
            if (pq::alive(weak)) onCancelClick();
        },
        -1);
    const StyleLook& look = lookOf(style_);
    WuiHelper::addMessageBoxTitle(this, localized(look.title), 0);
    const Size size = contentSize();

    input_ = Input::create(12);
    input_->setBackGround(kInputBack, TextAlign::Left, 36, true);
    input_->setMaxCount(kInputCharacters);
    // White on the dark field, as the share pop-up writes on it.
    input_->setTextColor(kWhite);
    input_->setString(text);
    input_->setPlaceholder(pq::community::text(look.placeholder));
    input_->setMoveNode(this);
    // The width of the field is needed to centre it: in a box 600 wide, a field of 500 goes to x =
    // (600 - 500) / 2 = 50.
    const float backWidth = input_->contentSize().width;
    input_->setPosition(Vec2((size.width - backWidth) / 2, 160));
    addChild(input_, 1);

    Ptr<MenuItemSprite> ok = pictureButton(
        "gameResources/ui/common/button_ok.png", "gameResources/ui/common/button_ok_sel.png",
        "gameResources/ui/common/button_ok_not.png", [this, weak](MenuItem*) {
            if (pq::alive(weak)) onOkClick();
        });
    Ptr<MenuItemSprite> cancel =
        pictureButton("gameResources/ui/common/button_cancel.png",
                      "gameResources/ui/common/button_cancel_sel.png",
                      "gameResources/ui/common/button_cancel_not.png", [this, weak](MenuItem*) {
                          if (pq::alive(weak)) onCancelClick();
                      });
    // OK and Cancel sit in separate menus, each 160 from its own side, so they stay symmetrical
    // for any box width.
    addMenu(this, {ok.get()}, Vec2(160, 100), 1);
    addMenu(this, {cancel.get()}, Vec2(size.width - 160, 100), 1);
}

void SendMessageLayer::onEnter() {
    setIsTouchEnabled(true, true);
    InitProtocol();
    Layer_Frame::onEnter();
}

// Success is handled for feedback and group mail only. The replies for the declaration and the
// notice belong to the screen below, which has to update its own data.
void SendMessageLayer::InitProtocol() {
    onErrorsOf<MailSendMail>();
    onErrorsOf<CommunitySendGroupMail>();
    on<MailSendMailOk>([this](MailSendMailOk&) {
        // Removal from the parent may drop the last reference to this layer. The local one keeps
        // it alive until the notice has been shown.
        Ptr<Node> keep(this);
        removeFromParent();
        fadingNotice(kMailSentNotice);
    });
    on<CommunitySendGroupMailOk>([this](CommunitySendGroupMailOk&) {
        Ptr<Node> keep(this);
        removeFromParent();
        fadingNotice(kGroupMailSentNotice);
    });
}

void SendMessageLayer::onOkClick() {
    playButtonSound();
    // Without an input, because initial() has not run, the preset text is sent.
    const std::string typed = input_ ? input_->getString() : text;
    // The check looks at a trimmed copy; what is sent keeps its leading blanks.
    const bool blank = trimLeading(typed).empty();
    switch (style_) {
    case Declaration: {
        auto request = std::make_unique<CommunityModifyDeclaration>();
        request->communityId = WKVT_GLOBAL.communityId;
        request->declaration = typed;
        Send(std::move(request), true, false);
        break;
    }
    case Notice: {
        auto request = std::make_unique<CommunityModifyNotice>();
        request->communityId = WKVT_GLOBAL.communityId;
        request->notice = typed;
        Send(std::move(request), true, false);
        break;
    }
    case GroupMail: {
        // Returns before the request and before text is updated; the box stays open for another
        // try.
        if (blank) return fadingNotice(kGroupMailEmptyNotice);
        auto request = std::make_unique<CommunitySendGroupMail>();
        request->content = typed;
        Send(std::move(request), true, false);
        break;
    }
    case Feedback: {
        if (blank) return boxNotice(kInputEmptyNotice);
        auto request = std::make_unique<MailSendMail>();
        request->senderId = ownPlayerId();
        request->receiverId = 0;
        request->mailType = 1;
        request->content = typed;
        Send(std::move(request), true, false);
        break;
    }
    // setLayerStyle() accepts any int, so an unknown style can arrive here; it sends nothing and
    // leaves text alone.
    default: return;
    }
    // Reached only after a request was sent, so a rebuild by initial() shows the text that went
    // out.
    text = typed;
}

void SendMessageLayer::onCancelClick() {
    playButtonSound();
    removeFromParent();
}

/*
 * Supplies the rows, the reply filter and the notices that the account popups share. InitData
 * enables touch and calls the popup's build, which adds its rows through addRow or addInput. The
 * order of those calls fixes the index by which input and text find a row later. OK leads to the
 * popup's submit, and the free functions at the end deal with the channel and the stored account.
 */
#include "hub/AccountForm.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "net/AbstractData.h"
#include "ui/UI_BackgroundLayer.h"

void AccountForm::InitData() {
    setIsTouchEnabled(true, true);
    build();
}

// Only a reply without an error is passed to the base, so the typed handlers do not have to test
// for one.
bool AccountForm::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    UI_PushSceneFrame::OnReceiveCallback(message);
    return true;
}

void AccountForm::onOk() {
    submit();
}

Input* AccountForm::addInput(const Row& row, eng::Vec2 leftMiddle) {
    auto input = Input::create(kInputFont);
    input->setColorSpaceHolder(kPlaceholderColour);
    input->setBackGround(kInputBackground, eng::TextAlign::Left, kInputFont, false);
    input->setMaxCount(row.maxCharacters);
    input->setPlaceholder(row.placeholder);
    if (WuiTextFieldTTF* field = input->textField()) {
        field->setTextColor(kTextColour);
        field->setSecure(row.password);
    }
    input->setMoveNode(this);
    // The caller gives the middle of the left edge, so half the height comes off: a middle at 320
    // and a height of 60 put the input at 290.
    input->setPosition(eng::Vec2(leftMiddle.x, leftMiddle.y - input->contentSize().height / 2));
    addChild(input, 1);
    inputs_.push_back(input);
    return input.get();
}

Input* AccountForm::addRow(const Row& row, float captionRight, float inputLeft, float y) {
    // A null key and an empty key both mean a row without a caption.
    if (row.captionKey && *row.captionKey) {
        // A caption has the room between the panel's rim and its input: a longer one wraps,
        // then shrinks, rather than run out of the panel.
        const eng::Size box(captionRight - kCaptionInset, kCaptionHeight);
        auto caption =
            eng::Label::create(lookupClientText(row.captionKey), "Helvetica", kCaptionFont, box,
                               eng::TextAlign::Right, eng::VerticalAlign::Center);
        caption->setColor(kCaptionColour);
        // Anchored at its right middle, the box ends at captionRight: for 180 it is 156 wide and
        // spans 24 to 180.
        caption->setAnchorPoint(eng::Vec2(1, 0.5f));
        caption->setPosition(eng::Vec2(captionRight, y));
        addChild(caption, 1);
    }
    return addInput(row, eng::Vec2(inputLeft, y));
}

// A row that was not added reads like an empty input.
std::string AccountForm::text(size_t row) const {
    const Input* in = input(row);
    return in ? in->getString() : std::string();
}

void AccountForm::notice(const char* key) {
    noticeText(lookupClientText(key));
}

void AccountForm::noticeText(const std::string& text) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(text, WNotifyManager::kFadingText);
}

namespace pq::account {

std::string placeholderWithNumber(const char* key, int number) {
    return Format(lookupClientText(key), number);
}

bool mobileChannel() {
    return WUtil::GetChannelId() == AccountForm::kMobileChannel;
}

void rememberAndRestart(const std::string& account, const std::string& password) {
    kvt_global& g = WKVT_GLOBAL;
    // The account is stored first, because the start flow logs in with it.
    g.account.setAccount(account, password);
    if (eng::Node* chat = g.account.chatNode()) chat->setVisible(false);
    g.gotoFirstScene();
}

} // namespace pq::account

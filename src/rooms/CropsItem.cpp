/*
 * Draws one selectable list row: a band picture that gives the row its size, a hidden frame above
 * it and up to four text columns. The factory builds the pictures first; the column setters then
 * go through setColumn and may be called again to change a text. Selecting the row shows the frame
 * and reports the tag, and the frame stays until removeFrame is called.
 */
#include "rooms/CropsItem.h"

#include "core/WUtil.h"
#include "engine/Label.h"
#include "ui/Pictures.h"

namespace {

constexpr const char* kFont = "Helvetica";
constexpr const char* kBand = "gameResources/ui/challenge/king_bg5.png";
constexpr const char* kFrame = "gameResources/ui/challenge/king_bg5_sel.png";
const eng::Color3B kWhite{255, 255, 255};
/// Team and captain names are cut to this display width.
constexpr int kNameLimit = 8;
constexpr float kNumSize = 30, kTextSize = 28;

} // namespace

eng::Ptr<CropsItem> CropsItem::itemWithTarget(Callback tap, SelectNotify notify, int kind) {
    auto row = eng::Ptr<CropsItem>::adopt(new CropsItem());
    row->setCallback(std::move(tap));
    row->InitData(kind);
    row->notify_ = std::move(notify);
    return row;
}

void CropsItem::InitData(int) {
    if ((background_ = pq::plistSprite(kBand))) {
        background_->setAnchorPoint(eng::Vec2(0, 0));
        setContentSize(background_->contentSize());
        addChild(background_, 0);
    }
    if ((frame_ = pq::plistSprite(kFrame))) {
        frame_->setAnchorPoint(eng::Vec2(0, 0));
        frame_->setPosition(eng::Vec2(0, 0));
        frame_->setVisible(false);
        addChild(frame_, 1);
    }
}

// Needs the band's size, so it runs after InitData: a row 70 high puts the text at y = 40. The old
// label is removed first, or both texts would show on top of each other. A limit of 0 leaves the
// text uncut.
void CropsItem::setColumn(eng::Ptr<eng::Label>& label, const char* word, const std::string& text,
                          float fontSize, float x, bool leftAligned, int limit) {
    if (label) label->removeFromParent();
    label = eng::Label::create(word, kFont, fontSize);
    label->setString(limit > 0 ? WUtil::getLimitedString(text, limit) : text);
    label->setColor(kWhite);
    label->setAnchorPoint(leftAligned ? eng::Vec2(0, 0.5f) : eng::Vec2(0.5f, 0.5f));
    label->setPosition(eng::Vec2(x, contentSize().height / 2 + 5));
    addChild(label, 2);
}

void CropsItem::setCropsNum(const std::string& text) {
    setColumn(num_, "人数", text, kNumSize, 40, false, 0);
}

void CropsItem::setCropsName(const std::string& text) {
    setColumn(name_, "队伍名", text, kTextSize, 225, false, kNameLimit);
}

void CropsItem::setCaptain(const std::string& text) {
    setColumn(captain_, "队长", text, kTextSize, 475, false, kNameLimit);
}

void CropsItem::setAvergeForce(const std::string& text) {
    setColumn(force_, "平均战斗力", text, kTextSize, 685, true, 0);
}

void CropsItem::removeFrame() {
    if (frame_) frame_->setVisible(false);
}

bool CropsItem::frameShown() const {
    return frame_ && frame_->isVisible();
}

void CropsItem::selected() {
    eng::MenuItem::selected();
    if (frame_) frame_->setVisible(true);
    if (background_) background_->setVisible(true);
    if (notify_) {
        eng::Ptr<CropsItem> self(this);
        // The listener may drop this row or replace notify_ during the call, so both the row and
        // the function are held locally until it returns.
        auto notify = notify_;
        notify(tag());
    }
}

void CropsItem::unselected() {
    // The frame is left showing on purpose of the list: only removeFrame hides it again.
    eng::MenuItem::unselected();
}

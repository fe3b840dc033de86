/*
 * Turns an item's skill list into radio rows, tracks the picked skill id and, once the player
 * confirms, sends that id as the new lock. InitData lays out the panel, the list and the lock
 * button, while bulidList fills them; either may run first, because a list given early is kept
 * until the layout exists. A press of the lock button reaches onClickGlobalMenu, which opens a
 * message box whose answer lands in lock_skill_confirm.
 */
#include "widgets/Shop_Lock.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/WNotifyManager.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "protocol/Columns.h"
#include "protocol/strengthen/StrengthenMessages.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/RadioMenuItems.h"
#include "widgets/ShopIconItem.h"
#include "widgets/Shop_Buy.h"

using namespace eng;

namespace {
constexpr Vec2 kIconAt{60, 200};
constexpr float kPanelX = 280;
constexpr float kPanelDrop = 20;
constexpr float kButtonInsetX = 80;
constexpr float kButtonY = 60;
constexpr float kOptionGap = 40;
// Pixels inside the icon cell.
constexpr Vec2 kLevelAt{90, 85};
} // namespace

Ptr<Shop_Lock> Shop_Lock::node() {
    return Ptr<Shop_Lock>::adopt(new Shop_Lock());
}

Shop_Lock::Shop_Lock() {
    setIsTouchEnabled(true, true);
}

Shop_Lock::~Shop_Lock() = default;

void Shop_Lock::InitData() {
    setIsEnableAnimeAction(false);
    setIsTouchEnabled(true, true);
    setTitle(kTitle);
    panel_ = pq::plistSprite(Shop_Buy::kPanel);
    const Vec2 at(kPanelX, contentSize().height / 2 - kPanelDrop);
    if (panel_) {
        panel_->setPosition(at);
        addChild(panel_);
    }
    list_ = Shop_Buy::addOptionList(this, panel_.get(), at);
    // The frame's close button stays; its OK button gives way to the lock button.
    UI_PushSceneFrame::InitGlobalButton();
    if (okButton()) okButton()->removeFromParent(true);
    lockButton_ = pq::plistItem("gameResources/ui/strengthen/locking_nor.png",
                                "gameResources/ui/strengthen/locking_sel.png",
                                "gameResources/ui/strengthen/locking_nor_not.png", nullptr);
    if (lockButton_) {
        lockButton_->setAnchorPoint(Vec2(1, 0));
        // The button is added under the OkButton tag, the one onClickGlobalMenu tests, so a press
        // arrives there as the frame's OK would. It stays disabled until bulidList has rows to
        // choose from.
        addGlobalItem(lockButton_, OkButton, contentSize().width - kButtonInsetX, kButtonY);
        lockButton_->setEnabled(false);
    }
    // A list given before the dialog was shown is built now.
    if (reply_) bulidList(std::move(reply_));
}

// Without a list this gives kNoSkill, so any other result also proves that reply_ is set.
int Shop_Lock::lockedSkill() const {
    return reply_ ? reply_->getLockSkillId() : StrengthenSendSkillList::kNoSkill;
}

void Shop_Lock::bulidList(std::unique_ptr<StrengthenSendSkillList> reply) {
    // InitData passes reply_ itself, moved out, and this puts it back. Before InitData there is no
    // list_, so the call only stores the reply and returns.
    reply_ = std::move(reply);
    if (!list_ || !reply_) return;
    for (auto& option : options_)
        option->removeFromParent(true);
    options_.clear();

    if (iconCell_) iconCell_->removeFromParent(true);
    iconCell_ = ShopIconItem::node();
    iconCell_->setPosition(kIconAt);
    iconCell_->setPrice(-1);
    iconCell_->setIcon(reply_->icon);
    iconCell_->setPriceType(-1);
    if (reply_->strengthenLevel > 0) {
        // The atlas starts at '0', so ':' picks the glyph after '9': level 7 becomes ":7" and
        // draws glyphs 10 and 7.
        Ptr<LabelAtlas> digits =
            LabelAtlas::create(":" + std::to_string(reply_->strengthenLevel),
                               "gameResources/ui/strengthen/weapon_level_number.png", 24, 31, '0');
        if (digits) {
            digits->setAnchorPoint(Vec2(0.5f, 0.5f));
            digits->setPositionInPixels(kLevelAt);
            iconCell_->addChild(digits, 5);
        }
    }
    addChild(iconCell_, 1);

    // Rows are only those with both an id and a name.
    const size_t rows = std::min(reply_->skillIds.size(), reply_->skillNames.size());
    // This is a skill id, not a row number; each row's callback captures its own id for the same
    // reason. With 4 ids and 3 names the loop makes 3 rows.
    selected_ = reply_->getSelectedSkillId();
    for (size_t i = 0; i < rows; ++i) {
        const int id = reply_->skillIds[i];
        Ptr<RadioMenuItemLock> option =
            RadioMenuItemLock::itemWithTarget([this, id](MenuItem*) { choose(id); });
        option->setString(reply_->skillNames[i]);
        option->setLock(pq::columnAt(reply_->marks, static_cast<int64_t>(i)));
        if (id == selected_) option->selected();
        option->setAnchorPoint(Vec2(0.5f, 0.5f));
        list_->addChild(option, 0, static_cast<int>(i));
        options_.push_back(option);
    }
    // The button is on only when a press would change the lock: with skill 12 locked, picking 15
    // enables it and going back to 12 disables it again in choose.
    if (lockButton_) lockButton_->setEnabled(!options_.empty() && selected_ != lockedSkill());
    if (auto* radio = dynamic_cast<RadioGroupMenu*>(list_.get()))
        radio->alignItemsVerticallyWithPadding(kOptionGap, false);
}

// Does nothing until bulidList has made the icon. A later list makes a new icon, so the stars have
// to be set again after it.
void Shop_Lock::setStarLv(int level) {
    if (!iconCell_) return;
    iconCell_->setStarLevel(level);
    iconCell_->setStarLvBg();
}

void Shop_Lock::setMosaic(int a, int b, int c) {
    if (iconCell_) iconCell_->setMosaic(a, b, c);
}

void Shop_Lock::choose(int skillId) {
    selected_ = skillId;
    if (lockButton_) lockButton_->setEnabled(skillId != lockedSkill());
}

void Shop_Lock::onClickGlobalMenu(MenuItem* item) {
    if (item->tag() != OkButton) return UI_PushSceneFrame::onClickGlobalMenu(item);
    pressed_ = item;
    const int locked = lockedSkill();
    // Choosing the skill that is already locked needs no question and no request; the dialog just
    // closes.
    if (locked != StrengthenSendSkillList::kNoSkill && selected_ == locked) return onOk();
    const std::string chosen = reply_ ? reply_->getSkillName(selected_) : std::string();
    // The first text names only the new skill; the second also names the one it replaces, and
    // reads reply_ unchecked because a locked skill implies a list.
    const std::string text = locked == StrengthenSendSkillList::kNoSkill
                                 ? Format(lookupClientText("E_STRENGTHEN_CONFIRM_MSG_1"), chosen)
                                 : Format(lookupClientText("E_STRENGTHEN_CONFIRM_MSG_2"), chosen,
                                          reply_->getSkillName(locked));
    pq::sendNotice(text, WNotifyManager::kMessageBox,
                   {lifeline(), [this](int code) { lock_skill_confirm(code); }, nullptr});
}

void Shop_Lock::lock_skill_confirm(int code) {
    // Keeps the dialog alive until this method returns, even if closing it drops the last other
    // reference.
    Ptr<Shop_Lock> hold(this);
    if (code == kConfirmed) {
        auto lock = std::make_unique<StrengthenLockSkill>();
        lock->itemId = 0;
        lock->skillId = selected_;
        Send(std::move(lock), false, false);
    }
    onOk();
}

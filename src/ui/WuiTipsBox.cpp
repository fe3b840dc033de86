/*
 * Shows a box that reports one answer and then removes itself. createTipsBox only stores the
 * values; initial builds the buttons from flags_, and onEnter fills in the title and rewards and
 * starts the entrance. Every button leads to answer, which starts the exit and calls back, and
 * update takes the box off its parent once the exit has finished.
 */
#include "ui/WuiTipsBox.h"

#include "core/ClientTexts.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiWindowActionContrlor.h"

using namespace eng;

namespace {
constexpr const char* kRechargeStem = "gameResources/ui/pay/recharge";
constexpr const char* kBindStem = "gameResources/ui/setting/bind_account";
constexpr const char* kGoldName = "E_REWARD_GOLD";
constexpr const char* kDiamondName = "E_REWARD_DIAMOND";
constexpr const char* kGoldIcon = "shopitems/gold.png";
constexpr const char* kDiamondIcon = "shopitems/tickets.png";
// Measured from the middle of the box: at a size of 800 by 500 the close button stands at (755,
// 467).
constexpr Vec2 kCloseOffset{355, 217};
constexpr float kPairOffset = 100;
constexpr float kButtonLift = 35;
} // namespace

Ptr<WuiTipsBox> WuiTipsBox::createTipsBox(const std::string& text, int gold, int diamonds,
                                          int flags, void* user, Callback callback) {
    auto box = Ptr<WuiTipsBox>::adopt(new WuiTipsBox());
    box->text_ = text;
    box->gold_ = gold;
    box->diamonds_ = diamonds;
    box->flags_ = flags;
    box->user_ = user;
    box->callback_ = callback;
    box->refreshOnClose_ = false;
    Size win = Director::instance().winSizeInPixels();
    box->setPosition(Vec2(win.width / 2, win.height / 2));
    return box;
}

void WuiTipsBox::onEnter() {
    setTitle(text_);
    setTitleAlignment(TextAlign::Center);
    WuiBaseTipsLayer::onEnter();
    // The three lists run in parallel, one entry per reward. Gold 0 with diamonds 50 gives a
    // single entry, and a bind-account box loads none.
    if (!(flags_ & WithBindAccount)) {
        std::vector<std::string> names, icons;
        std::vector<int> counts;
        if (gold_ > 0) {
            names.push_back(lookupClientText(kGoldName));
            icons.push_back(kGoldIcon);
            counts.push_back(gold_);
        }
        if (diamonds_ > 0) {
            names.push_back(lookupClientText(kDiamondName));
            icons.push_back(kDiamondIcon);
            counts.push_back(diamonds_);
        }
        loadData(names, icons, counts);
    }
    // Starts from nothing so that the bounce can grow the box while the fade runs beside it.
    setScale(0);
    runAction(WuiWindowActionContrlor::enterBounce());
    runAction(FadeIn::create(0.4f));
}

void WuiTipsBox::addButton(const char* stem, void (WuiTipsBox::*handler)(), Vec2 position,
                           bool japaneseClose) {
    // The plain pointer avoids a cycle: the box holds the menu, which holds the item with this
    // callback.
    WuiTipsBox* self = this;
    auto item = pq::stemItem(stem, true, [self, handler](MenuItem*) { (self->*handler)(); });
    // Without an item for the stem, the box simply goes without that button.
    if (!item) return;
    if (japaneseClose) pq::enlargeCloseForJapanese(item);
    item->setAnchorPoint(Vec2(0.5f, 0.5f));
    item->setPosition(position);
    menu_->addChild(item);
}

void WuiTipsBox::initial() {
    WuiBaseTipsLayer::initial();
    menu_ = Menu::create();
    menu_->setPosition(Vec2(0, 0));
    addChild(menu_, 0, Node::kNoTag);
    const Size size = contentSize();
    addButton(pq::kCloseStem, &WuiTipsBox::_onClose,
              Vec2(size.width / 2 + kCloseOffset.x, size.height / 2 + kCloseOffset.y), true);
    // The buttons sit on the bottom edge, lifted by half their own height.
    auto lifted = [](const char* stem) {
        // The sprite is made only to read its height: 60 gives 30 + 35 = 65, and a missing picture
        // gives 35.
        Ptr<Node> probe = pq::plistSprite(std::string(stem) + ".png");
        return (probe ? probe->contentSize().height / 2 : 0) + kButtonLift;
    };
    // Only the first matching flag counts, so WithOk and WithOkCancel together give the pair. The
    // close button above does not depend on the flags.
    if (flags_ & WithOkCancel) {
        addButton(pq::kCancelStem, &WuiTipsBox::_onCancel,
                  Vec2(size.width / 2 - kPairOffset, lifted(pq::kCancelStem)));
        addButton(pq::kOkStem, &WuiTipsBox::_onOk,
                  Vec2(size.width / 2 + kPairOffset, lifted(pq::kOkStem)));
    } else if (flags_ & WithOk) {
        addButton(pq::kOkStem, &WuiTipsBox::_onOk, Vec2(size.width / 2, lifted(pq::kOkStem)));
    } else if (flags_ & WithRecharge) {
        addButton(kRechargeStem, &WuiTipsBox::_onCharge,
                  Vec2(size.width / 2, lifted(kRechargeStem)));
    } else if (flags_ & WithBindAccount) {
        // Answers with Charge just like the recharge button, so the code alone does not tell the
        // two apart.
        addButton(kBindStem, &WuiTipsBox::_onCharge, Vec2(size.width / 2, lifted(kBindStem)));
    }
}

void WuiTipsBox::answer(int code) {
    if (exit_) return; // the first answer wins
    // Keeps the box alive to the end of this call even if the callback drops it.
    Ptr<WuiTipsBox> self(this);
    // exit_ is both the mark that an answer was given and the action update waits for.
    exit_ = runAction(ScaleTo::create(0.2f, 1.2f));
    runAction(FadeOut::create(0.2f));
    scheduleUpdate();
    // Runs while the box is still shrinking from view, not after its removal.
    if (callback_) callback_(user_, code, 0, 0);
}

void WuiTipsBox::update(float dt) {
    (void)dt;
    if (exit_ && exit_->isDone()) {
        unscheduleUpdate();
        removeFromParent(true);
    }
}

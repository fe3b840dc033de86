/*
 * Decides when the reminder to bind an account appears and runs the box that carries it. The one
 * shared dialog counts time in update, and show puts a box on the given node once the clock, the
 * account state and the level allow it. The box reports back through setShowStatus when it enters
 * and leaves, which blocks a second box and starts the next interval at the closing. On entering
 * it asks for the binding task, and the reply fills the reward rows. Both buttons end in leave,
 * which fades the box out before checkLeft removes it.
 */
#include "hub/BindAccountTips.h"

#include "base/Log.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "hub/AccountPopups.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/task/TaskMessages.h"
#include "ui/Pictures.h"

namespace {
constexpr float kExitScale = 1.2f, kExitTime = 0.2f;
constexpr int kRegistrationZOrder = 100;
} // namespace

BindAccountTipsDialog* BindAccountTipsDialog::sharedTipsDailog() {
    static BindAccountTipsDialog dialog;
    return &dialog;
}

void BindAccountTipsDialog::reset() {
    // The clock starts at 1795 against an interval of 1800, so the first reminder is due after 5
    // counted seconds and later ones after the full interval.
    elapsed_ = kFirstElapsed;
    delta_ = kDefaultDelta;
    level_ = kDefaultLevel;
    showing_ = false;
    enabled_ = false;
}

void BindAccountTipsDialog::setShowStatus(bool showing) {
    showing_ = showing;
    if (!showing) elapsed_ = 0;
}

std::string BindAccountTipsDialog::reminderText(int channel) {
    std::string text =
        lookupClientText(channel == kMobileChannel ? "E_TIPS_DIALOG_BIND_ACCOUNT_MOBILE_MM"
                                                   : "E_TIPS_DIALOG_BIND_ACCOUNT");
    // The client text holds a backslash and an n as two characters. Each pair shrinks to one line
    // break, so the four characters a, \, n, b become three, and the search goes on from the break
    // just written.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return text;
}

bool BindAccountTipsDialog::show(eng::Node* node) {
    // True here means that a reminder is already up; no second box is made.
    if (showing_) return true;
    kvt_global& g = WKVT_GLOBAL;
    if (g.account.readAccount() == 1) return false;
    if (!g.islandState || !g.islandState->showBindTips) return false;
    // A refusal leaves the clock running. A player of level 4 with 2000 counted seconds gets no
    // box, but the first call after reaching level 5 shows one at once.
    if (elapsed_ < delta_) return false;
    const AccountRoleActorLoginOk* role = g.account.actorInfo.get();
    if (!role || role->level < level_) return false;
    // Tested before the clock is cleared, so that a call without a node does not use up the
    // interval.
    if (!node) return false;
    elapsed_ = 0;
    const std::string text = reminderText(WUtil::GetChannelId());
    pq::logInfo("tips", "str=", text);
    // No callback is passed, so on this path the codes given to leave reach nobody; the dialog
    // learns of the closing from onExit.
    node->addChild(BindAccountTipsBox::createTipsBox(this, text, nullptr, nullptr), kBoxZOrder,
                   kBoxTag);
    return true;
}

eng::Ptr<BindAccountTipsBox> BindAccountTipsBox::createTipsBox(BindAccountTipsDialog* dialog,
                                                               const std::string& text,
                                                               void* userData, Callback callback) {
    auto box = eng::Ptr<BindAccountTipsBox>::adopt(new BindAccountTipsBox());
    box->dialog_ = dialog;
    box->userData_ = userData;
    box->callback_ = callback;
    box->setTitle(text);
    return box;
}

void BindAccountTipsBox::initial() {
    WuiBaseTipsLayer::initial();
    const eng::Size size = contentSize();
    auto menu = eng::Menu::create();
    menu->setPosition(eng::Vec2(0, 0));
    // A picture that yields no item leaves out its button alone; the rest of the menu is still
    // built.
    if (auto close = pq::stemItem(pq::kCloseStem, true,
                                  [this](eng::MenuItem* item) { onCloseClick(item); })) {
        pq::enlargeCloseForJapanese(close.get());
        close->setPosition(eng::Vec2(size.width / 2 + 355, size.height / 2 + 217));
        menu->addChild(close);
    }
    if (auto bind = pq::plistItem(kBind, kBindPressed, kBindDisabled,
                                  [this](eng::MenuItem*) { onBind(); })) {
        bind->setPosition(eng::Vec2(size.width / 2, bind->contentSize().height / 2 + 35));
        menu->addChild(bind);
    }
    addChild(menu, 0);
}

void BindAccountTipsBox::onEnter() {
    WuiBaseTipsLayer::onEnter();
    if (dialog_) dialog_->setShowStatus(true);
    // The handler is in place before the request goes out, so the reply finds it.
    on<TaskSendTask>([this](TaskSendTask& task) { onTask(task); });
    auto request = std::make_unique<TaskGetTask>();
    request->taskId = kBindTask;
    Send(std::move(request), true, true);
}

void BindAccountTipsBox::onExit() {
    unschedule(&BindAccountTipsBox::checkLeft);
    WuiBaseTipsLayer::onExit();
    // Clears the clock as well as the showing flag, so time counted while the box was open does
    // not shorten the next interval.
    if (dialog_) dialog_->setShowStatus(false);
}

void BindAccountTipsBox::onTask(const TaskSendTask& task) {
    std::vector<std::string> names, icons;
    std::vector<int> counts;
    if (task.goldReward > 0) {
        names.push_back(lookupClientText("E_REWARD_GOLD"));
        icons.emplace_back("shopitems/gold.png");
        counts.push_back(task.goldReward);
    }
    if (task.diamondReward > 0) {
        names.push_back(lookupClientText("E_REWARD_DIAMOND"));
        icons.emplace_back("shopitems/tickets.png");
        counts.push_back(task.diamondReward);
    }
    // As many item rows as the reply counts, and only as far as all three columns reach.
    const auto counted = static_cast<size_t>(std::max(0, task.rewardItemCount));
    // A negative count has become 0 above; cast directly, it would turn into a huge size and let
    // the columns alone decide. With a count of 3, three names, three amounts and two icons, two
    // rows are added.
    const size_t items = std::min(
        {counted, task.rewardNames.size(), task.rewardIcons.size(), task.rewardCounts.size()});
    for (size_t i = 0; i < items; ++i) {
        names.push_back(task.rewardNames[i]);
        icons.push_back(task.rewardIcons[i]);
        counts.push_back(task.rewardCounts[i]);
    }
    loadData(names, icons, counts);
    WNotifyManager::shareNotifyManager()->EndShowLoading();
}

void BindAccountTipsBox::onCloseClick(eng::Node*) {
    WMusic::shareMusic().PlaySound(kCloseSound);
    leave(kClosed);
}

void BindAccountTipsBox::onBind() {
    // The registration goes on the running scene and not on this box, which is already fading and
    // would take a child away with it.
    leave(kBindChosen);
    if (eng::Scene* running = eng::Director::instance().runningScene())
        running->addChild(LayerAccountRegistry::node(), kRegistrationZOrder);
}

void BindAccountTipsBox::leave(int code) {
    // A set exit_ means the box is already leaving, so a second tap neither restarts the fade nor
    // calls the callback again.
    if (exit_) return;
    exit_ = eng::ScaleTo::create(kExitTime, kExitScale);
    runAction(exit_);
    runAction(eng::FadeOut::create(kExitTime));
    schedule(&BindAccountTipsBox::checkLeft, 0);
    if (callback_) callback_(userData_, code, 0, 0);
}

void BindAccountTipsBox::checkLeft(float) {
    // Polled until the scaling is done; the fade has the same length, so both have run out by
    // then.
    if (exit_ && !exit_->isDone()) return;
    unschedule(&BindAccountTipsBox::checkLeft);
    // Stays last, because the parent may hold the final reference and the box may be gone when
    // this returns.
    removeFromParent(true);
}

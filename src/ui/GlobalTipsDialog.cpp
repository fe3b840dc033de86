/*
 * Holds a queue of tips and one shared clock that spaces them out. update advances the clock and
 * the tips; show offers the node to each tip in turn until one accepts, then restarts the clock
 * and moves that tip to the back.
 */
#include "ui/GlobalTipsDialog.h"

#include "ui/UiHooks.h"
#include "ui/UiState.h"
#include "ui/VIPTipsDialog.h"

#include <algorithm>

GlobalTipsDialog* GlobalTipsDialog::sharedTipsDialog() {
    static GlobalTipsDialog dialog;
    return &dialog;
}

GlobalTipsDialog::GlobalTipsDialog() {
    GlobalTipsDialogTips* bindAccount = nullptr;
    if (pq::uiHooks().bindAccountTip)
        bindAccount = pq::uiHooks().bindAccountTip();
    else
        pq::logMissingUiHook("bindAccountTip");
    reset(bindAccount, VIPTipsDialog::sharedTipsDailog());
}

void GlobalTipsDialog::reset(GlobalTipsDialogTips* bindAccount, GlobalTipsDialogTips* vip) {
    interval_ = kInterval;
    elapsed_ = kFirstElapsed;
    enabled_ = false;
    bindAccount_ = bindAccount;
    vip_ = vip;
    tips_.clear();
    // A null tip is left out, so update and show need no null checks.
    for (GlobalTipsDialogTips* tip : {bindAccount_, vip_})
        if (tip) tips_.push_back(tip);
}

void GlobalTipsDialog::update(float dt) {
    if (pq::ui::guideRunning()) return;
    elapsed_ += dt;
    for (GlobalTipsDialogTips* tip : tips_)
        tip->update(dt);
}

void GlobalTipsDialog::show(eng::Node* node) {
    if (pq::ui::guideRunning() || elapsed_ < interval_) return;
    // One visible tip blocks all the others, even when the interval has passed.
    for (GlobalTipsDialogTips* tip : tips_)
        if (tip->isShowing()) return;
    for (size_t i = 0; i < tips_.size(); ++i) {
        GlobalTipsDialogTips* tip = tips_[i];
        if (!tip->isEnable() || !tip->show(node)) continue;
        // Restarted only after a tip was shown; if all decline, the next call may try again at
        // once.
        elapsed_ = 0;
        // The tips take turns: the one shown goes to the end.
        std::rotate(tips_.begin() + long(i), tips_.begin() + long(i) + 1, tips_.end());
        return;
    }
}

void GlobalTipsDialog::setEnable(bool enable) {
    enabled_ = enable;
    if (vip_) vip_->setEnable(enable);
    if (bindAccount_) bindAccount_->setEnable(enable);
}

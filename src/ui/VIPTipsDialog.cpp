/*
 * Decides when the VIP reminder is due and which box it opens. Time gathers in update() until
 * show() finds it has reached the interval; show() then picks a box kind and text from the
 * player's VIP mark and days left, and has the hook build the box. The box reports back through
 * setShowStatus(), and its close code switches the reminders off.
 */
#include "ui/VIPTipsDialog.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/ClientTexts.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Node.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/system/SystemMessages.h"
#include "ui/UiHooks.h"

namespace {
constexpr const char* kRebuyText = "E_TIPS_REBUY_VIP";
/// The player's VIP state.
constexpr int kNoVip = 0, kVipRunning = 1, kVipExpired = 2;
/// The close button's code.
constexpr int kCloseCode = 1;
} // namespace

VIPTipsDialog* VIPTipsDialog::sharedTipsDailog() {
    static VIPTipsDialog dialog;
    return &dialog;
}

void VIPTipsDialog::reset() {
    *this = VIPTipsDialog();
}

void VIPTipsDialog::setShowStatus(bool showing) {
    showing_ = showing;
    if (!showing) elapsed_ = 0;
}

bool VIPTipsDialog::show(eng::Node* node) {
    if (showing_) return true;
    const SystemGetIslandStateOk* island = WKVT_GLOBAL.islandState.get();
    if (!remind_ || elapsed_ < delta_ || !island || !island->showVipTips) return false;
    // The clock restarts before the remaining checks, so an attempt that fails below waits a whole
    // interval before the next one. The first attempt comes early: elapsed time starts at 1795 of
    // the default 1800 seconds, so it is due after 5.
    elapsed_ = 0;
    const AccountRoleActorLoginOk* player = WKVT_GLOBAL.account.actorInfo.get();
    if (!player || !node) return false;

    const int days = player->vipDaysLeft;
    int kind = 0;
    std::string text;
    // Remarks and client texts come from the server and downloaded files: the formatter fills
    // only the one number passed and leaves any other conversion as written.
    switch (player->vipMark) {
    case kNoVip:
        kind = kBuyBox;
        text = WUtil::smscode_getRemark(kRemarkId, true);
        break;
    case kVipRunning:
        // With 3 days left the reminder shows, with 4 it does not.
        if (days > kRemindDays) return false;
        kind = kRenewBox;
        text = Format(WUtil::smscode_getRemark(kRemarkId, false), days);
        break;
    case kVipExpired:
        if (days > kRemindDays) return false;
        kind = kRebuyBox;
        text = Format(lookupClientText(kRebuyText), days);
        break;
    default: return false;
    }
    if (!pq::uiHooks().vipBox) {
        pq::logMissingUiHook("vipBox");
        return false;
    }
    // Capturing this is sound for the shared dialog, a static object that outlives the boxes it
    // opens.
    eng::Ptr<eng::Node> box = pq::uiHooks().vipBox(*this, kind, text, [this](int code) {
        if (code == kCloseCode) remind_ = false;
    });
    if (!box) return false;
    if (kind == kBuyBox)
        node->addChild(box, kBoxZOrder);
    else
        node->addChild(box, kBoxZOrder, kBoxTag);
    return true;
}

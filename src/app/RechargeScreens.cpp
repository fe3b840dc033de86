/*
 * Connects the payment, VIP and growth screens to the navigation table, and the VIP box to the UI
 * hooks. Two entries return no screen: one restarts the purchase processor, the other asks a
 * running one for its login check.
 */
#include "app/RechargeScreens.h"

#include "core/Navigation.h"
#include "economy/growth/Scene_Growup.h"
#include "economy/recharge/PayLayer.h"
#include "economy/recharge/PurchaseMessageProcesser.h"
#include "economy/stardraw/Scene_Siphon_Select.h"
#include "economy/vip/NewVipLayer.h"
#include "economy/vip/VipTipsBox.h"
#include "engine/Scene.h"
#include "ui/UiHooks.h"

namespace pq {

void fillRechargeScreens() {
    Navigation& nav = navigation();
    nav.payLayer.fill([]() -> eng::Ptr<eng::Node> { return PayLayer::node(); });
    nav.startPurchaseProcessor.fill([] { PurchaseMessageProcesser::restart(); });
    nav.vip.fill([](int tag) { return NewVipLayer::scene(tag); });
    nav.growup.fill([](int tag) { return Scene_Growup::scene(tag); });
    nav.siphonSelect.fill([](int tag) { return Scene_Siphon_Select::scene(tag); });
    uiHooks().vipBox = [](VIPTipsDialog& tip, int kind, const std::string& text,
                          std::function<void(int code)> onClose) -> eng::Ptr<eng::Node> {
        // The lambda owns its by-value callback, so it can move it on instead of copying it.
        return VipTipsBox::createTipsBox(tip, kind, text, std::move(onClose));
    };
    // This never starts a processor: when current() gives null, the login check is skipped.
    nav.loginCheckPurchase.fill([] {
        if (PurchaseMessageProcesser* processor = PurchaseMessageProcesser::current())
            processor->loginCheckPurchase();
    });
}

} // namespace pq

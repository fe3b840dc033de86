#include "app/RechargeScreens.h"

#include "core/Navigation.h"
#include "economy/recharge/PayLayer.h"
#include "economy/recharge/PurchaseMessageProcesser.h"

namespace pq {

void fillRechargeScreens() {
    Navigation& nav = navigation();
    nav.payLayer.fill([]() -> eng::Ptr<eng::Node> { return PayLayer::node(); });
    nav.startPurchaseProcessor.fill([] { PurchaseMessageProcesser::restart(); });
    nav.loginCheckPurchase.fill([] {
        if (PurchaseMessageProcesser* processor = PurchaseMessageProcesser::current())
            processor->loginCheckPurchase();
    });
}

} // namespace pq

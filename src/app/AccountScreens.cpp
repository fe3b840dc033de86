/*
 * Registers the account screens: the tip and the settings page are fetched by lambdas when asked
 * for, whereas the settings receiver is fetched during the fill itself.
 */
#include "app/AccountScreens.h"

#include "core/Navigation.h"
#include "hub/BindAccountTips.h"
#include "hub/SettingLayer.h"
#include "protocol/system/BindAccountTipsSettings.h"
#include "ui/UiHooks.h"

namespace pq {

void fillAccountScreens() {
    uiHooks().bindAccountTip = [] { return BindAccountTipsDialog::sharedTipsDailog(); };
    setBindAccountTipsSettings(BindAccountTipsDialog::sharedTipsDailog());
    navigation().settings.fill([] { return eng::Ptr<eng::Node>(SettingLayer::node()); });
}

} // namespace pq

#include "app/AccountScreens.h"

#include "hub/BindAccountTips.h"
#include "protocol/system/BindAccountTipsSettings.h"
#include "ui/UiHooks.h"

namespace pq {

void fillAccountScreens() {
    uiHooks().bindAccountTip = [] { return BindAccountTipsDialog::sharedTipsDailog(); };
    setBindAccountTipsSettings(BindAccountTipsDialog::sharedTipsDailog());
}

} // namespace pq

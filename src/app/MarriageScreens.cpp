#include "app/MarriageScreens.h"

#include "core/Navigation.h"
#include "social/share/SendWeibo.h"

namespace pq {

void fillMarriageScreens() {
    Navigation& nav = navigation();
    nav.weibo.fill([]() -> eng::Ptr<eng::Node> { return SendWeibo::node(); });
}

} // namespace pq

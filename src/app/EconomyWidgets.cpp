#include "app/EconomyWidgets.h"

#include "economy/ledgementPrice.h"
#include "ui/RadioMenuItems.h"

namespace pq {

void fillEconomyWidgets() {
    RadioMenuItemBuy::setFormerPriceMaker([](int fullPrice) -> eng::Ptr<eng::Node> {
        auto former = ledgementPrice::node();
        former->setPrice(fullPrice);
        return former;
    });
}

} // namespace pq

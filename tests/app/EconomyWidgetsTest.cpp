// The shop's pieces that the kit's widgets show: a reduced offer's full price, struck through,
// right after the price text of its shop line.
#include "app/EconomyWidgets.h"
#include "core/Navigation.h"
#include "economy/ledgementPrice.h"
#include "engine/Ref.h"
#include "ui/RadioMenuItems.h"

#include <gtest/gtest.h>

namespace {

TEST(EconomyWidgets, AReducedShopLineShowsItsFullPriceAfterThePrice) {
    pq::fillEconomyWidgets();
    auto line = RadioMenuItemBuy::itemWithTarget();
    line->setPrice(1, -1, -1, 80, 100);
    auto* former = dynamic_cast<ledgementPrice*>(line->formerPrice());
    ASSERT_NE(former, nullptr);
    EXPECT_EQ(former->label()->string(), "( 100 )");
    EXPECT_EQ(former->price(), 100);
    EXPECT_EQ(former->position().x, line->label()->contentSize().width);
    EXPECT_FLOAT_EQ(former->contentSize().width, former->label()->contentSize().width);
    // The line over the number grows with its digits.
    EXPECT_EQ(ledgementPrice::strokeEnd(99), 55);
    EXPECT_EQ(ledgementPrice::strokeEnd(100), 65);
    EXPECT_EQ(ledgementPrice::strokeEnd(999), 65);
    EXPECT_EQ(ledgementPrice::strokeEnd(1000), 85);
    line->setPrice(1, -1, -1, 990, 990);
    EXPECT_EQ(line->formerPrice(), nullptr);
    pq::navigation().formerPrice.clear();
    line.reset();
    eng::ReleasePool::instance().drain(); // a removed child is let go at the end of a frame
}

} // namespace

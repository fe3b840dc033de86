// The shop's pieces that the kit's widgets show: a reduced offer's full price, struck through,
// a little after the price text of its shop line.
#include "app/EconomyWidgets.h"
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
    EXPECT_EQ(former->label()->string(), "100");
    EXPECT_EQ(former->position().x, line->label()->contentSize().width);
    // The full price stands clear of the price text, and the node spans both gap and text.
    EXPECT_GT(former->label()->position().x, 0);
    EXPECT_FLOAT_EQ(former->contentSize().width,
                    former->label()->position().x + former->label()->contentSize().width);
    line->setPrice(1, -1, -1, 990, 990);
    EXPECT_EQ(line->formerPrice(), nullptr);
    RadioMenuItemBuy::setFormerPriceMaker(nullptr);
    line.reset();
    eng::ReleasePool::instance().drain(); // a removed child is let go at the end of a frame
}

} // namespace

#include "app/EconomyWidgets.h"

#include "core/Navigation.h"
#include "economy/ledgementPrice.h"
#include "economy/shop/Scene_Shop.h"
#include "economy/tasks/Scene_Task.h"
#include "engine/Scene.h"
#include "ui/RadioMenuItems.h"
#include "widgets/NoticeBoxes.h"
#include "widgets/Shop_Buy.h"

namespace pq {

void fillEconomyWidgets() {
    navigation().formerPrice.fill([](int fullPrice) -> eng::Ptr<eng::Node> {
        auto former = ledgementPrice::node();
        former->setPrice(fullPrice);
        return former;
    });
    navigation().explanationBox.fill([](const std::string& text) -> eng::Ptr<eng::Node> {
        return DailyRewardsAdvisingLayer::layerWithString(
            text, true, false, DailyRewardsAdvisingLayer::AdvisingStyle::Daily,
            DailyRewardsAdvisingLayer::kCentred);
    });
    // A shop in a scene of its own has no layer below to return to: it returns to the island.
    navigation().shop.fill([](int tag) -> eng::Ptr<eng::Scene> {
        eng::Ptr<eng::Scene> scene = Scene_Shop::scene(tag);
        if (scene && !scene->children().empty())
            if (auto* shop = dynamic_cast<Scene_Shop*>(scene->children().front().get()))
                shop->setIsmlastScene(Scene_Shop::kFromViewPlayer);
        return scene;
    });
    navigation().shopPopup.fill([]() -> eng::Ptr<eng::Node> { return Scene_Shop::node(); });
    navigation().tasks.fill([]() -> eng::Ptr<eng::Node> { return Scene_Task::node(); });
    navigation().buyDialog.fill([](const BuyDialogRequest& request) -> eng::Ptr<eng::Node> {
        auto dialog = Shop_Buy::node();
        dialog->buyMode = request.buyMode;
        dialog->itemId = request.itemId;
        dialog->shopKind = request.shopKind;
        dialog->setIconPath(request.iconPath);
        // The request's own callback guards its caller; the dialog calls it while it runs.
        if (request.bought) dialog->registerBuySuccessCallback(request.bought, dialog->lifeline());
        return dialog;
    });
}

} // namespace pq

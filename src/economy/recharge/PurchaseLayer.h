#pragma once
/// The store's product grid: the diamond packs the server lists, priced by the store kit, and
/// the player's diamonds. Tapping a pack asks the store kit to sell it; the result goes to the
/// purchase processor. No screen opens it while no store kit is attached.
#include "protocol/purchase/PurchaseMessages.h"
#include "ui/Layer_Frame.h"

#include "core/ZevudPassportDelegateHandler.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Label;
class MenuItem;
} // namespace eng

class PurchaseLayer : public Layer_Frame, public IAPDelegate {
public:
    static eng::Ptr<PurchaseLayer> node();

    void onEnter() override;
    void onExit() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void OnReceiveProducts() override;
    void setExitCallback(std::function<void()> onExit) { exit_ = std::move(onExit); }

    const std::vector<std::string>& prices() const { return prices_; }
    /// The product buttons shown (their tags are the products' indexes).
    size_t productCount() const;
    std::string describe() const override { return "PurchaseLayer"; }

    /// Where the product buttons' row and the price texts stand, for up to six products in a
    /// layer of that size.
    static std::vector<eng::Vec2> pricePlaces(eng::Size size, size_t count);

private:
    PurchaseLayer();
    void layout();
    void showProducts();
    void onProduct(eng::MenuItem* item);
    void onClose();
    void updateDiamonds(float dt);

    PurchaseSendProductIdList list_;
    std::vector<std::string> prices_;
    eng::Ptr<eng::Label> diamonds_;
    eng::Ptr<eng::Node> products_;
    int shownDiamonds_ = -1;
    std::function<void()> exit_;
};

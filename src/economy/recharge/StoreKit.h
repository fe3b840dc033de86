#pragma once
/// The store kit as the store screens and the purchase processor see it. No store is attached
/// on the desktop: this is a scripted stand-in on the UI thread, enough to show and test the
/// store screens. It prices the server's products from their ids and settles a purchase with
/// the outcome a test scripts (completed by default), reporting to the purchase processor as a
/// store kit would. Its receipts name the product, which the local server checks.
#include "core/ZevudPassportDelegateHandler.h"

#include <string>
#include <vector>

class StoreKit {
public:
    enum class Outcome { Complete, Fail, Cancel };

    static StoreKit& shared();

    /// The price texts of the products, in order; reports `OnReceiveProducts` to the asker.
    std::vector<std::string> getProductsInfo(const std::vector<std::string>& productIds,
                                             IAPDelegate& asker);
    /// Buys a product; the result goes to the purchase processor.
    void sendProductIdToAppStore(const std::string& productId);
    /// Buys a product for a store screen that takes the result itself.
    void purchase(const std::string& productId, IAPDelegate& receiver);

    /// What the next purchase comes to (then back to completed).
    void setNextOutcome(Outcome outcome) { next_ = outcome; }

private:
    Outcome next_ = Outcome::Complete;
    int serial_ = 0;
};

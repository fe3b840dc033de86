#pragma once
/// The base of a store screen that first asks the server where the payment service reports
/// to: a panel with the recharge rates as its tip and a recharge button that, once the callback
/// address is known, starts the store's purchase a second later. A completed purchase is kept in
/// the purchase archive (the processor's four-field records, so that it is sent again after the
/// next log-in) before the server is asked to check it. No screen opens one while no store kit
/// is attached; `StoreKitPlayLayer` is the one over the scripted store kit.
#include "ui/Layer_Frame.h"

#include "core/ZevudPassportDelegateHandler.h"
#include "economy/recharge/TransactionObj.h"

#include <string>

class IFramePlayLayer : public Layer_Frame, public IAPDelegate {
public:
    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onEnter() override;
    void onExit() override;

    virtual std::string GetTip();
    /// Starts the store's purchase; each store screen supplies it.
    virtual void StartPurchase() = 0;
    void OnReceiveProducts() override {}
    void OnCompleteTransaction(TransactionObj* transaction) override;
    void OnProductPurchaseFailed(TransactionObj* transaction) override;
    void OnProductPurchaseCancel(TransactionObj* transaction) override;

    bool hasCallback() const { return !callbackIp_.empty() && !callbackPort_.empty(); }
    std::string describe() const override { return "IFramePlayLayer"; }

protected:
    IFramePlayLayer() = default;
    void onRecharge();
    void startLater();
    void purchaseTimer(float dt);

    TransactionObj transaction_;
    std::string callbackIp_, callbackPort_;
};

/// The store screen over the scripted store kit: it buys the product it was made for.
class StoreKitPlayLayer : public IFramePlayLayer {
public:
    static eng::Ptr<StoreKitPlayLayer> node(std::string productId);
    void StartPurchase() override;
    std::string describe() const override { return "StoreKitPlayLayer"; }

private:
    explicit StoreKitPlayLayer(std::string productId) : productId_(std::move(productId)) {}
    std::string productId_;
};

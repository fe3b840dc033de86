#pragma once
/// The recharge screen: the one place where the player turns real money into diamonds. A
/// popup that lists the payment kinds (the web payment page and prepaid cards), the amounts
/// each kind takes and the diamonds each amount buys, takes a card's number and password and
/// hands the order to the payment service over HTTP. The service reports the result later as
/// a push that the purchase processor turns into diamonds; the screen never waits for it,
/// except that a card order the service cannot be reached for ends at once with the failure
/// notice.
///
/// Every road into recharge opens it through the navigation table; the opener adds it to the
/// running scene with tag 172.
#include "protocol/purchase/PaymentQuery.h"
#include "ui/UI_PushSceneFrame.h"

#include <atomic>
#include <memory>
#include <string>

class HttpConnection;
class Input;
class RadioGroupMenu;
class WuiScrollLayer;
namespace eng {
class Label;
class MenuItem;
} // namespace eng

class PayLayerJov : public UI_PushSceneFrame {
public:
    static eng::Ptr<PayLayerJov> node();
    ~PayLayerJov() override;

    void InitData() override;
    void InitProtocol() override;
    void InitGlobalButton() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onExit() override;

    int cardType() const { return cardType_; }
    int amount() const { return amount_; }
    /// Whether the callback host is known (asked once a screen).
    bool hasCallback() const { return !callbackIp_.empty() && !callbackPort_.empty(); }
    std::string describe() const override { return "PayLayerJov"; }

private:
    PayLayerJov();

    // What it shows.
    void InitControl();
    void InitPanelCardType();
    /// Each first empties the content layer and forgets the amount items.
    void showPanelDesc(bool show);
    void showPanelCardInfo(int type, bool show);
    void clearPane();
    void InitPanelDesc();
    void InitPanelCardInfo(int type);
    eng::Label* addPaneText(const std::string& text, eng::Color3B colour, float size);
    /// Design units (391 x 314 from the panel's top-left) to the panel's points.
    eng::Vec2 designPoint(float x, float y) const;

    // What a touch does.
    void onCardSelected(eng::MenuItem* item);
    void onCardAoundSelected(eng::MenuItem* item);
    void onTopUpClick();
    void onGotoZhiFuBao();
    void Payment();
    void AiliPay(float dt);
    void orderByCard();
    void pollOrder(float dt);

    int cardType_;
    int amount_ = 0;
    float ratio_ = 1;
    float cursor_ = 0;
    std::string callbackIp_, callbackPort_;
    pq::recharge::Parameters order_;
    bool webPending_ = false;

    eng::Ptr<eng::Node> inner_;
    eng::Ptr<RadioGroupMenu> types_;
    eng::Ptr<WuiScrollLayer> pane_;
    eng::Ptr<eng::Label> diamonds_;
    eng::Ptr<Input> cardNumber_, cardPassword_;

    /// What the order's HTTP thread reports, polled on the UI thread.
    struct OrderState {
        std::atomic<bool> failed{false};
    };
    std::unique_ptr<OrderState> orderState_;
    std::unique_ptr<HttpConnection> orderRequest_;
};

/// The card order: its parameters set one by one, then sent to the payment service's order
/// address as one GET whose answer is not read; only a failure to reach the service reports,
/// through the flag. Null when the order is refused (the service is not on this machine, or the
/// order would not fit its bounds). The card's number and password are wiped from the order.
struct PayUtil {
    static void SetExtValue(pq::recharge::Parameters& order, const std::string& key,
                            std::string value);
    static std::unique_ptr<HttpConnection> DoPay(pq::recharge::Parameters& order,
                                                 std::atomic<bool>* failed);
};

/// The facade every opener calls.
class PayLayer {
public:
    static eng::Ptr<PayLayerJov> node() { return PayLayerJov::node(); }
};

#pragma once
/// The small box that the periodic VIP tip pops up over any scene to offer the membership, to
/// renew it or to buy it again: its text and a buy button. Buying opens the buy dialog for the
/// membership card; closing tells the tip. On its way out it swells a little and fades.
#include "ui/WuiBaseTipsLayer.h"

#include <functional>
#include <string>

class VIPTipsDialog;
namespace pq {
struct BuyDialogRequest;
}

class VipTipsBox : public WuiBaseTipsLayerLittle {
public:
    static eng::Ptr<VipTipsBox> createTipsBox(VIPTipsDialog& tip, int mode, const std::string& text,
                                              std::function<void(int code)> onClose);

    /// The item the buy button offers in a mode: the SMS list's item of code 4 in mode 1 when
    /// the list has one, the membership card (item 8) otherwise.
    static int itemToBuy(int mode, int smsItemOfCode4);
    /// What the buy button asks the buy dialog for in a mode: a plain purchase of that item,
    /// whatever the box's mode.
    static pq::BuyDialogRequest buyRequest(int mode, int smsItemOfCode4);

    void initial() override;
    void onEnter() override;
    void onExit() override;
    bool leaving() const { return leaving_; }
    std::string describe() const override { return "VipTipsBox"; }

private:
    VipTipsBox(VIPTipsDialog& tip, int mode, std::string text,
               std::function<void(int code)> onClose);
    void onBuy();
    void onCloseBox();
    void leave();

    VIPTipsDialog& tip_;
    int mode_;
    std::string text_;
    std::function<void(int code)> onClose_;
    bool leaving_ = false;
};

#pragma once
/// The exchange shop's pieces: `CExchangeItem`, the card of one offer (its picture, name,
/// price, two value rows and its limit, with an exchange button), and `CExchangeConfirmDlg`,
/// the confirmation that sends the exchange.
#include "engine/MenuItem.h"
#include "ui/Layer_Frame.h"

#include <functional>
#include <string>

struct ExchangeResponseItemList;

class CExchangeItem : public eng::MenuItem {
public:
    /// One offer, copied out of the list.
    struct ItemData {
        int32_t itemId = 0;
        std::string name, icon, appearance, text5;
        int32_t kind = 0;
        int32_t column7 = 0, strengthenLevel = 0, hp = 0, physical = 0, attack = 0, aoe = 0;
        int32_t column13 = 0, defense = 0, days = 0, counts = 0, crit = 0, price = 0;
        int32_t priceType = 0, proficiency = 0;
        void reset() { *this = ItemData(); }
    };
    static constexpr const char* kBackground = "gameResources/ui/exchange/exchange_item_bg.png";

    using Selected = std::function<void(CExchangeItem* card)>;
    using Exchange = std::function<void(const ItemData& data)>;
    static eng::Ptr<CExchangeItem> itemWithTarget(Selected select, Exchange exchange);

    /// Copies offer `index` and fills the card for kinds 0 to 4 (weapons 0 and 1, armour 2 to
    /// 4); any other offer leaves it empty.
    void setItemData(const ExchangeResponseItemList& list, size_t index);
    const ItemData& data() const { return data_; }
    bool hasContent() const { return filled_; }
    /// The notice answer of an exchange asked through a box: OK exchanges as the button does.
    void OnExchangeDialogOk(int code);
    void activate() override;
    /// The card's texts, for tests: the limit row's value.
    const std::string& limitText() const { return limitText_; }
    std::string describe() const override { return "CExchangeItem"; }

private:
    CExchangeItem() = default;
    void OnExchangeOk();
    eng::Ptr<eng::Label> addText(const std::string& text, eng::Vec2 fromTopLeft,
                                 eng::Color3B colour = {255, 255, 255});

    Selected select_;
    Exchange exchange_;
    ItemData data_;
    bool filled_ = false;
    std::string limitText_;
    eng::Ptr<eng::Node> content_;
};

class CExchangeConfirmDlg : public Layer_Frame {
public:
    static eng::Ptr<CExchangeConfirmDlg> sceneWithTarget(CExchangeItem::Exchange ok,
                                                         const CExchangeItem::ItemData& data);
    void onEnter() override;
    const std::string& limitLine() const { return limitLine_; }
    const std::string& costLine() const { return costLine_; }
    void onOk();
    void onCancel();
    std::string describe() const override { return "CExchangeConfirmDlg"; }

private:
    CExchangeConfirmDlg() = default;

    CExchangeItem::Exchange ok_;
    CExchangeItem::ItemData data_;
    std::string limitLine_, costLine_;
    bool built_ = false;
};

namespace pq::exchange {
/// The currency sign of a price, by currency code.
const char* currencySign(int32_t currency);
/// The card's limit row value and the dialog's limit and cost lines, in the client's texts.
std::string cardLimit(int32_t days, int32_t count);
std::string dialogLimit(int32_t days, int32_t count);
std::string dialogCost(int32_t currency, int32_t price);
} // namespace pq::exchange

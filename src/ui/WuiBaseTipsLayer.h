#pragma once
/// A tips layer: a title and a grid of up to ten reward icons, each with its name and count
/// (the base of the bind-account box and the VIP box). It subscribes to the attendance reward
/// reply and fills the grid from it; closing it asks the attendance screen below to refresh.
/// `WuiBaseTipsLayerLittle` is the same on the smaller panel.
///
/// Rows come as three parallel columns; the grid shows as many as the shortest column holds,
/// ten at most.
#include "engine/Label.h"
#include "ui/ItemBars.h"
#include "ui/Layer_Frame.h"
#include "ui/WuiScrollLayer.h"

#include <string>
#include <vector>

class WuiBaseTipsLayer : public Layer_Frame {
public:
    struct _ItemInfo {
        std::string name;
        std::string icon;
        int count = 0;
    };
    enum IconTag : int {
        CountLabelTag = pq::kItemCountLabel,
        CountBarTag = pq::kItemCountBar,
        NameLabelTag = pq::kItemNameLabel,
        NameBarTag = pq::kItemNameBar
    };
    static constexpr int kRewardMain = 20, kRewardSub = 22;
    static constexpr int kSignInListMain = 20, kSignInListSub = 18;
    static constexpr int kCloseSound = 3;
    /// The count text that shows no count.
    static constexpr const char* kNoCount = "-1";

    static eng::Ptr<WuiBaseTipsLayer> node();

    void setLabelColor(eng::Color3B colour) { titleColour_ = colour; }
    void setTitle(const std::string& title) { title_ = title; }
    void setTitleAlignment(eng::TextAlign align) { titleAlign_ = align; }
    void setRefreshOnClose(bool refresh) { refreshOnClose_ = refresh; }
    void loadData(const std::vector<std::string>& names, const std::vector<std::string>& icons,
                  const std::vector<int>& counts);
    /// From the attendance reward reply (20/22).
    void loadData(AbstractData* reply);
    void registerProcessProtocol();
    void sendProtocol();
    void onRemoveItems();

    virtual void initial();
    virtual void onCloseClick(eng::Node* sender);
    virtual void onOk(eng::Node* sender);

    void onEnter() override;
    bool OnReceiveCallback(AbstractData* message) override;

    const std::vector<_ItemInfo>& items() const { return items_; }
    eng::Node* itemIcon(size_t i) const { return i < icons_.size() ? icons_[i].get() : nullptr; }
    eng::Node* iconBackground(size_t i) const {
        return i < backgrounds_.size() ? backgrounds_[i].get() : nullptr;
    }
    eng::Label* titleLabel() const { return titleLabel_.get(); }
    /// The grid's scroll layer (it holds no children; the icons are the layer's own).
    WuiScrollLayer* scrollLayer() const { return scrollLayer_.get(); }
    std::string describe() const override { return "WuiBaseTipsLayer"; }

    /// Puts the name bar and label and, unless the count text is "-1", the count bar and
    /// label on an icon.
    static void addItemNameAndCount(eng::Node* icon, const std::string& countText,
                                    const std::string& name);
    /// One reward cell at a point of `parent`: the cell background, then the item's picture
    /// (its path under the resource root) with its name and count. The picture, or null when
    /// it cannot be made (the background stays); the background goes to `background` when
    /// asked.
    static eng::Ptr<eng::Node> addRewardCell(eng::Node* parent, eng::Vec2 at,
                                             const std::string& icon, const std::string& name,
                                             const std::string& countText,
                                             eng::Ptr<eng::Node>* background = nullptr);

protected:
    /// The look of one of the two twins.
    struct Style {
        const char* background;
        float titleRise;
        /// Whether the icons sit lower for English.
        bool englishShift;
    };
    static constexpr Style kLarge{"gameResources/ui/pay/bg.png", 160, true};
    static constexpr Style kLittle{"gameResources/ui/common/dialog_bg.png", 90, false};

    explicit WuiBaseTipsLayer(Style style = kLarge) : style_(style) {}
    void initScrollMenu();

    Style style_;
    std::vector<std::string> names_, iconPaths_;
    std::vector<int> counts_;
    bool refreshOnClose_ = true;
    std::string title_;
    eng::TextAlign titleAlign_ = eng::TextAlign::Left;
    eng::Color3B titleColour_{0, 0, 0};
    std::vector<eng::Ptr<eng::Node>> icons_, backgrounds_;
    std::vector<_ItemInfo> items_;
    eng::Ptr<WuiScrollLayer> scrollLayer_;
    eng::Ptr<eng::Label> titleLabel_;
    bool initialised_ = false;
};

class WuiBaseTipsLayerLittle : public WuiBaseTipsLayer {
public:
    static eng::Ptr<WuiBaseTipsLayerLittle> node();
    std::string describe() const override { return "WuiBaseTipsLayerLittle"; }

protected:
    WuiBaseTipsLayerLittle() : WuiBaseTipsLayer(kLittle) {}
};

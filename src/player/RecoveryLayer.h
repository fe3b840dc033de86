#pragma once
/// The selling screen: the sellable items of one of three tabs in a grid on the right, a sell
/// list of at most six entries with the gold they bring on the left, a quantity dialog to split
/// a stack, and one sell button that, after a confirmation, sends the whole sell list. Opened
/// from the island; its close button returns there.
#include "player/RecoveryRules.h"
#include "ui/Layer_Frame.h"

class Input;
class PlayerMoney;
class TouchableSprite;
class WuiScrollLayer;
namespace eng {
class Label;
class MenuItemSprite;
class Scene;
} // namespace eng

class RecoveryLayer;

/// The quantity dialog: how many of a stack move between the grid and the sell list.
class SelectAsseblyLayer : public Layer_Frame {
public:
    enum Origin : int { kFromGrid = 0, kFromSellList = 1 };
    static constexpr const char* kBackground = "gameResources/ui/common/dialog_bg.png";

    /// `index` is the grid row or the sell-list entry; null when the dialog cannot be built.
    static eng::Ptr<SelectAsseblyLayer> setIconPath(RecoveryLayer* screen,
                                                    const pq::recycle::Row& row, int32_t max,
                                                    Origin origin, size_t index);

    void onPlus();
    void onMinus();
    void onOk();
    void onClose();

    Input* input() const { return input_.get(); }
    int32_t maximum() const { return max_; }
    Origin origin() const { return origin_; }
    std::string describe() const override { return "SelectAsseblyLayer"; }

protected:
    SelectAsseblyLayer() = default;

private:
    bool build(const pq::recycle::Row& row);
    int32_t shown() const;

    RecoveryLayer* screen_ = nullptr;
    pq::WeakLifeline screenLife_;
    std::string name_;
    int32_t max_ = 1;
    Origin origin_ = kFromGrid;
    size_t index_ = 0;
    eng::Ptr<Input> input_;
};

class RecoveryLayer : public Layer_Frame {
public:
    static constexpr int kSceneTag = 182;
    static constexpr int kDialogZOrder = 1;
    static constexpr int kClickSound = 3;
    static constexpr int kMusic = 1;

    /// One entry of the sell list.
    using _DesignationInfo = pq::recycle::Entry;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<RecoveryLayer> node();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool OnReceiveCallback(AbstractData* message) override;

    void processItemClick(TouchableSprite* cell);
    void processLeftItemClick(TouchableSprite* cell);
    /// The quantity dialog's answers.
    void setInfoRecovery(size_t row, int32_t amount);
    void setInfoRecoveryLeft(size_t entry, int32_t amount);

    void onChangeItemSheet(int tab);
    void onSaleClicked();
    /// The confirmation box's answer (2 OK, 3 Cancel, 4 close).
    void onSaleAnswer(int code);
    void onReturnClick();

    const pq::recycle::SellModel& model() const { return model_; }
    int currentTab() const { return tab_; }
    /// The grid and sell-list cells, in order (empty cells have tag -1).
    std::vector<TouchableSprite*> gridCells() const;
    std::vector<TouchableSprite*> sellCells() const;
    eng::Label* totalLabel() const { return total_.get(); }
    SelectAsseblyLayer* quantityDialog() const { return dialog_.get(); }
    std::string describe() const override { return "RecoveryLayer"; }

protected:
    RecoveryLayer() = default;

private:
    void initial();
    void refreshItems();
    void refreshLeftItems();
    void updateChangeItemSheet();
    eng::Ptr<TouchableSprite> cellFor(const pq::recycle::Row* row, int32_t count, int tag,
                                      bool grid);
    void openQuantity(const pq::recycle::Row& row, int32_t max, SelectAsseblyLayer::Origin origin,
                      size_t index);

    pq::recycle::SellModel model_;
    int tab_ = pq::recycle::kOtherTab;
    bool built_ = false;
    int lastGridRow_ = -1;
    eng::Ptr<WuiScrollLayer> grid_, sellList_;
    eng::Ptr<eng::Node> tabs_;
    eng::Ptr<eng::MenuItemSprite> sell_;
    eng::Ptr<PlayerMoney> money_;
    eng::Ptr<eng::Label> total_;
    eng::Ptr<SelectAsseblyLayer> dialog_;
};

#pragma once
/// The shop's category side panel: a background, three category tabs (weapons, dress, function
/// items) and a list menu. Choosing a tab or building the list empties the list; the panel
/// selects its first tab when it enters the stage.
#include "ui/Layer_Frame.h"

class RadioGroupMenu;
class WuiScrollMenu;

class PlayerList : public Layer_Frame {
public:
    static constexpr const char* kBackground = "gameResources/ui/shop/ShopList_BG.png";
    static constexpr int kWeaponsTab = 1, kDressTab = 2, kFunctionTab = 3;

    static eng::Ptr<PlayerList> node();

    void InitData() override;
    void onEnter() override;
    /// A tab chosen: the list is emptied.
    virtual void onSelectTab(int tag);
    virtual void BuildList();

    int currentTab() const { return tab_; }
    RadioGroupMenu* tabs() const { return tabs_.get(); }
    WuiScrollMenu* list() const { return list_.get(); }
    std::string describe() const override { return "PlayerList"; }

protected:
    PlayerList() = default;

private:
    int tab_ = 0;
    eng::Ptr<RadioGroupMenu> tabs_;
    eng::Ptr<WuiScrollMenu> list_;
};

#pragma once
/// The entry screen of the communities: two rankings page by page (prestige and war), a search
/// by community id that opens the community's information with its apply button, and one button
/// that founds a community when the player has none or enters the player's own. It runs the
/// first steps of the community guide.
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "ui/Layer_Frame.h"

#include <memory>

class Input;
class WuiScrollMenu;
struct CommunitySendCommunityList;
struct CommunitySendSituationList;

class Scene_CommunityHall : public Layer_Frame {
public:
    static constexpr int kTitleTag = 101, kMainMenuTag = 102, kSearchMenuTag = 103,
                         kSearchInputTag = 104, kListTag = 105, kTipTag = 106, kInfoTag = 108,
                         kCreateTag = 136;
    static constexpr int kRowIdLabelTag = 100;
    static constexpr int kSearchCharacters = 8;
    static constexpr int kCreateFromLevel = 15;
    enum ListMode { Prestige = 0, War = 1 };

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_CommunityHall> node();

    void onEnter() override;
    void onExit() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;

    void onPrestigeClick();
    void onSituationClick();
    void onSearchButtonClick();
    void onCreateButtonClick();
    void onEnterButtonClick();
    void onItemClick(int row);
    void showPage(int32_t page);
    void onReturnClick();

    void LoadData(const CommunitySendCommunityList& reply);
    void LoadData(const CommunitySendSituationList& reply);

    int listMode() const { return mode_; }
    bool hasCommunity() const { return hasCommunity_; }
    WuiScrollMenu* list() const { return list_.get(); }
    Input* searchInput() const { return search_.get(); }
    std::string describe() const override { return "Scene_CommunityHall"; }

protected:
    Scene_CommunityHall() = default;

private:
    struct Row;
    void build();
    void updateListTitle(const char* image);
    void initEnterButton(const CommunitySendCommunityList& reply);
    void initScrollMenu(const std::vector<Row>& rows, int32_t page, int32_t pageCount);
    void onCreated(int32_t id, const std::string& name);

    bool hasCommunity_ = false;
    int mode_ = Prestige;
    eng::Ptr<WuiScrollMenu> list_;
    eng::Ptr<eng::MenuItemSprite> mainButton_;
    eng::Ptr<Input> search_;
    eng::Ptr<eng::Node> tip_;
};

#pragma once
/// The title popup: the player's titles with their state; the player wears one or takes the
/// worn one off, and each choice goes to the server at once. The island adds it with tag 162.
#include "ui/Layer_Frame.h"
#include "widgets/PanelRules.h"

#include <vector>

class WuiScrollMenu;

class DesignationSelectLayer : public Layer_Frame {
public:
    static constexpr int kIslandTag = 162;
    static constexpr int kCheckboxTag = 103;
    static constexpr int kNameTag = 11, kDescriptionTag = 12, kStatusTag = 13;

    /// One listed title: id, name, description, state, custom flag, days left (the reply's two
    /// numbers this popup does not read are not kept).
    using _DesignationInfo = pq::player::TitleRow;

    static eng::Ptr<DesignationSelectLayer> node();

    void onEnter() override;
    void onExit() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onItemClick(int row);
    void onExitClick();
    void onOKClick();

    const std::vector<pq::player::TitleRow>& rows() const { return rows_; }
    const pq::player::TitleChoice& choice() const { return choice_; }
    WuiScrollMenu* list() const { return list_.get(); }
    bool requestSent() const { return sent_; }
    std::string describe() const override { return "DesignationSelectLayer"; }

protected:
    DesignationSelectLayer() = default;

private:
    void initial();
    void initScrollMenu(const TitleGetTitleListOk& reply);
    void setItemIcon(int row, bool ticked);

    eng::Ptr<WuiScrollMenu> list_;
    std::vector<pq::player::TitleRow> rows_;
    pq::player::TitleChoice choice_;
    bool sent_ = false;
};

#pragma once
/// The love letters and wedding invitations that wait for the player's answer. The server
/// pushes the list; pressing a row asks for that letter again, which comes as an ordinary
/// letter or invitation and takes the list's place.
#include "ui/Layer_Frame.h"

#include <string>
#include <vector>

class WuiScrollMenu;
struct WeddingGetMarryMailList;

class LoveLetterInfoListLayer : public Layer_Frame {
public:
    /// The tag of the row label that holds the letter id.
    static constexpr int kIdLabelTag = 100;
    struct _MarryMailListInfo {
        int letterId = 0;
        std::string first;
        std::string second;
    };

    static eng::Ptr<LoveLetterInfoListLayer> node();
    /// Takes the explanation text, then a row for each letter id.
    void LoadData(const WeddingGetMarryMailList& list);
    void initScrollMenu(const WeddingGetMarryMailList& list);
    void initMenuItem(int row, const _MarryMailListInfo& entry);

    WuiScrollMenu* list() const { return list_.get(); }
    const std::string& explanation() const { return explanation_; }

    void InitData() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onExit() override;
    std::string describe() const override { return "LoveLetterInfoListLayer"; }

    void onItemClick(eng::MenuItem* row);
    void onExplainClick();
    void onExitClick();

protected:
    LoveLetterInfoListLayer() = default;

private:
    eng::Ptr<WuiScrollMenu> list_;
    std::string explanation_;
    int rows_ = 0;
    /// The width the rows' pictures are fitted to: the list's own.
    float rowWidth_ = 0;
};

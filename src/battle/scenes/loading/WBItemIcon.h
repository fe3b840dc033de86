#pragma once
/// The row of item and skill icons a fighter used this turn, shown over the fighter. Each icon
/// may carry a grey version, which the row shows instead once the big skill is used. Boss-map
/// characters have the same rows.
#include "engine/Sprite.h"
#include "engine/WeakPtr.h"

#include <vector>

class WBItemIcon : public eng::Sprite {
public:
    static eng::Ptr<WBItemIcon> node();
    /// Appends an icon (and its grey version, or null) and lays the row out again.
    void pushItemIcon(eng::Sprite* icon, eng::Sprite* grey);
    void useIcon();
    void useNotIcon();
    void clearAllItems();
    void setOpacity(uint8_t opacity) override;

    void setFighter(eng::Node* fighter) { m_fighter = fighter; }
    /// Null once the fighter is gone.
    eng::Node* fighter() const { return m_fighter.get(); }
    const std::vector<eng::Ptr<eng::Sprite>>& icons() const { return m_icons; }
    const std::vector<eng::Ptr<eng::Sprite>>& greyIcons() const { return m_greyIcons; }
    std::string describe() const override { return "WBItemIcon"; }

private:
    WBItemIcon() = default;
    std::vector<eng::Ptr<eng::Sprite>> m_icons;
    std::vector<eng::Ptr<eng::Sprite>> m_greyIcons;
    eng::WeakPtr<eng::Node> m_fighter;
};

using WBBossItemIcon = WBItemIcon;

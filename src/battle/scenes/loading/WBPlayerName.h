#pragma once
/// A fighter's name plate over the battlefield: rebirth badge with the level, the player's
/// name in the colour of its side, a health bar and, when the fighter has one, its tag line.
/// The overlay keeps it at a constant size on screen while the battlefield zooms.
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/WeakPtr.h"

#include <string>

class WHero;
namespace eng {
class Label;
class ProgressTimer;
} // namespace eng

class WBPlayerName : public eng::Node {
public:
    static constexpr eng::Color3B kAlly{0, 0, 255}, kEnemy{230, 16, 16};
    static constexpr eng::Color3B kTagPlain{60, 255, 1}, kTagTyped{168, 26, 221};

    static eng::Ptr<WBPlayerName> create(WHero* hero);
    ~WBPlayerName() override;
    void setLoadingPercent(float percent);
    /// The property icon of a tag type 1 to 5, inside the tag line; null for other types.
    eng::Sprite* LoadTypePng(int type);

    /// The tag line drawn for a tag text, and the type its brackets name (0 when none).
    struct TagLine {
        std::string text;
        int type = 0;
        bool typed = false;
    };
    static TagLine tagLineFor(const std::string& tag);

    WHero* hero() const { return m_hero.get(); }
    eng::ProgressTimer* bloodBar() const { return m_bloodBar.get(); }
    eng::Label* nameLabel() const { return name_.get(); }
    eng::Label* tagLabel() const { return tag_.get(); }
    eng::Sprite* typeIcon() const { return m_typeIcon.get(); }
    std::string describe() const override { return "WBPlayerName"; }

private:
    explicit WBPlayerName(WHero* hero);
    void build();

    /// Null once the fighter is gone.
    eng::WeakPtr<WHero> m_hero;
    eng::Ptr<eng::ProgressTimer> m_bloodBar;
    eng::Ptr<eng::Label> name_;
    eng::Ptr<eng::Label> tag_;
    eng::Ptr<eng::Sprite> m_typeIcon;
};

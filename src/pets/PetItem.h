#pragma once
/// The two items of the pet screens.
/// - `PetItem`: one row of the pet list on the left of every pet screen: background, icon,
///   name, level digits, an optional second line (the mark of the pet that goes into battle)
///   and a selection frame. A press tells the screen at once which row is touched, so that only
///   that row keeps its frame; a release over the row runs the screen's select handler.
/// - `PetItemBase`: one card of the pet entry's card row: background, picture, title, name,
///   description and an enter button that is enabled or shown locked.
#include "engine/Layer.h"
#include "engine/MenuItem.h"

#include <functional>
#include <string>

namespace eng {
class Label;
} // namespace eng

class PetItem : public eng::MenuItem {
public:
    /// Called when a row is pressed, with the row's tag.
    using Hook = std::function<void(int tag)>;
    static constexpr const char* kBackground = "gameResources/ui/pet/pet_role_bg.png";
    static constexpr const char* kPressed = "gameResources/ui/pet/pet_role_bg_sel.png";
    static constexpr const char* kFrame = "gameResources/ui/pet/pet_role_bg_sel2.png";

    /// A new row that runs `select` on release and `hook` on press.
    static eng::Ptr<PetItem> itemWithTarget(Callback select, int tag, Hook hook);

    void setText1(const std::string& name);
    void setText2(const std::string& text);
    /// "gameResources/" + the path, at (60, half the height), scaled 0.8.
    void setIcon(const std::string& path);
    /// A picture centred in the row (the lock of a closed slot).
    void setIsLocked(const std::string& picturePath);
    void addLevelSign(int level, float scale);
    void setIsOnSplash(bool on);
    void removeFrame();

    int petId = 0;
    bool frameShown() const;
    eng::Label* name() const { return name_.get(); }
    eng::Label* secondLine() const { return second_.get(); }

    void selected() override;
    void unselected() override;
    std::string describe() const override { return "PetItem"; }

private:
    PetItem() = default;
    void InitData(int tag);

    eng::Ptr<eng::Node> normal_, pressed_, frame_, icon_;
    eng::Ptr<eng::Label> name_, second_;
    Hook hook_;
};

class PetItemBase : public eng::Layer {
public:
    static constexpr const char* kEnter = "gameResources/ui/pet/petenter.png";
    static constexpr const char* kEnterSelected = "gameResources/ui/pet/pet_enter_sel.png";
    static constexpr const char* kLocked = "gameResources/ui/pet/petenter_disable.png";
    static constexpr const char* kLockedSelected = "gameResources/ui/pet/pet_enter_disable.png";
    static constexpr const char* kLock = "gameResources/battle/bossmap_map/lock_bg.png";

    /// A card, or null when its background cannot be made. The button runs `enter` with the
    /// card's tag.
    static eng::Ptr<PetItemBase>
    petItemBaseWithFile(const std::string& background, const std::string& picture,
                        const std::string& title, const std::string& name,
                        const std::string& description, int tag, bool enabled,
                        std::function<void(int tag)> enter);
    ~PetItemBase() override;
    bool enabled() const { return enabled_; }
    eng::MenuItem* button() const { return button_.get(); }
    std::string describe() const override { return "PetItemBase"; }

private:
    PetItemBase() = default;
    bool initPetItemBaseWithFile(const std::string& background, const std::string& picture,
                                 const std::string& title, const std::string& name,
                                 const std::string& description, int tag, bool enabled,
                                 std::function<void(int tag)> enter);

    bool enabled_ = false;
    eng::Ptr<eng::MenuItem> button_;
};

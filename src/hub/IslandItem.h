#pragma once
/// A menu item with two child views, a normal one and a selected one, that it swaps while it
/// is pressed; `createAnime` gives it a looping tile animation of its own. Screens fill the
/// views in `InitData` and subscribe in `InitProtocol`.
#include "engine/MenuItem.h"

#include <string_view>

class zrQoxSprite;

class IslandItem : public eng::MenuItem {
public:
    /// Creates the item, then runs `InitData` and `InitProtocol`.
    static eng::Ptr<IslandItem> itemWithTarget(Callback callback);

    virtual void InitData();
    virtual void InitProtocol() {}

    void selected() override;
    void unselected() override;
    /// Adds a looping tile animation of the set at z 1; the item takes its size. False when
    /// the set has no such animation.
    bool createAnime(std::string_view set, std::string_view name);

    void setNormalView(eng::Node* view);
    void setSelectedView(eng::Node* view);
    eng::Node* normalView() const { return normal_.get(); }
    eng::Node* selectedView() const { return selectedView_.get(); }
    zrQoxSprite* anime() const { return anime_.get(); }
    std::string describe() const override { return "IslandItem"; }

protected:
    IslandItem() = default;

private:
    void replace(eng::Ptr<eng::Node>& slot, eng::Node* view, bool visible);

    eng::Ptr<eng::Node> normal_, selectedView_;
    eng::Ptr<zrQoxSprite> anime_;
};

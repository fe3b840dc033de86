#pragma once
/// Menu items: nodes a menu can hit-test, highlight and activate. An item has a callback that
/// gets the item itself, an enabled and a selected state, and overridable `selected`,
/// `unselected` and `activate`. Items may live outside any menu (activated from code) and may
/// have children of their own.
#include "engine/Node.h"

#include <functional>
#include <string_view>
#include <vector>

namespace eng {

class Label;

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;
    static Ptr<MenuItem> create(Callback callback = nullptr);

    /// Runs the callback when enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    const Callback& callback() const { return callback_; }
    /// The hit area in the item's own space: (0, 0, content size).
    Rect rect() const { return Rect(0, 0, contentSize_.width, contentSize_.height); }
    std::string describe() const override { return "MenuItem"; }

protected:
    MenuItem();
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// An item shown by any nodes: normal, pressed (selected) and disabled. Its size is the normal
/// node's; a missing pressed or disabled node shows the normal one. The nodes may be replaced
/// at any time.
class MenuItemSprite : public MenuItem {
public:
    static Ptr<MenuItemSprite> create(Node* normal, Node* selected = nullptr,
                                      Node* disabled = nullptr, Callback callback = nullptr);
    Node* normalImage() const { return normal_.get(); }
    Node* selectedImage() const { return selectedNode_.get(); }
    Node* disabledImage() const { return disabled_.get(); }
    virtual void setNormalImage(Node* node);
    virtual void setSelectedImage(Node* node);
    virtual void setDisabledImage(Node* node);
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(uint8_t opacity) override;
    void setColor(Color3B color) override;
    std::string describe() const override { return "MenuItemSprite"; }

protected:
    MenuItemSprite() = default;
    void replace(Ptr<Node>& slot, Node* node);
    void updateImages();
    Ptr<Node> normal_, selectedNode_, disabled_;
};

/// The same from picture files; null when the normal picture cannot be loaded.
class MenuItemImage final : public MenuItemSprite {
public:
    static Ptr<MenuItemImage> create(std::string_view normal, std::string_view selected = {},
                                     std::string_view disabled = {}, Callback callback = nullptr);
    std::string describe() const override { return "MenuItemImage"; }

private:
    MenuItemImage() = default;
};

/// An item showing a label (any node that draws text); pressed it grows a little, disabled
/// it is grey.
class MenuItemLabel final : public MenuItem {
public:
    static constexpr float kPressedScale = 1.2f;
    static Ptr<MenuItemLabel> create(Node* label, Callback callback = nullptr);
    /// A text item in the given font.
    static Ptr<MenuItemLabel> create(std::string_view text, std::string_view font, float size,
                                     Callback callback = nullptr);
    Node* label() const { return label_.get(); }
    void setLabel(Node* label);
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setDisabledColor(Color3B color) { disabledColor_ = color; }
    std::string describe() const override { return "MenuItemLabel"; }

private:
    MenuItemLabel() = default;
    Ptr<Node> label_;
    Color3B enabledColor_;
    Color3B disabledColor_{126, 126, 126};
    float baseScale_ = 1;
};

/// Cycles through its sub-items on every activation; shows only the current one.
class MenuItemToggle final : public MenuItem {
public:
    static Ptr<MenuItemToggle> create(std::vector<Ptr<MenuItem>> items,
                                      Callback callback = nullptr);
    size_t selectedIndex() const { return index_; }
    void setSelectedIndex(size_t index);
    MenuItem* selectedItem() const;
    const std::vector<Ptr<MenuItem>>& subItems() const { return items_; }
    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    std::string describe() const override { return "MenuItemToggle"; }

private:
    MenuItemToggle() = default;
    std::vector<Ptr<MenuItem>> items_;
    size_t index_ = 0;
};

} // namespace eng

#pragma once
/// A picture that reports a tap to one registered function: a touch that starts on it, inside
/// its owner's clip rectangle, and ends less than 8 points from where it started. It never
/// swallows the touch, so a scrolling grid under the cells keeps scrolling. The equipment hall's
/// cells and slots, the selling grid and the community skill cells are made of it.
#include "engine/Sprite.h"
#include "engine/Touch.h"

#include <functional>
#include <string_view>
#include <vector>

class TouchableSprite : public eng::Sprite, public eng::TouchDelegate {
public:
    static constexpr float kTapTravel = 8;
    static constexpr int kTouchPriority = -128;

    using TapFunction = std::function<void(TouchableSprite* sprite, void* userData)>;

    /// Null when the picture cannot be loaded.
    static eng::Ptr<TouchableSprite> TouchableSpriteWithFile(std::string_view path);
    void initTouchableSprite();

    /// Replaces the tap function and its user data (not owned); an empty function reports
    /// nothing.
    virtual void setTouchCallback(TapFunction function, void* userData);
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;

    void onEnter() override;
    void onExit() override;

    /// The touch in the screen's coordinates (y up); the sprite converts it to its own.
    eng::Vec2 getTouchLocation(eng::Touch* touch) const;
    eng::Rect rect() const;
    bool containsTouchLocation(eng::Vec2 point) const { return rect().contains(point); }

    // What the equipment hall keeps on a cell.
    int purchaseType() const { return purchaseType_; }
    void setPurchaseType(int type) { purchaseType_ = type; }
    void setCount(const std::vector<int32_t>& counts) { counts_ = counts; }
    void setCountIndex(const std::vector<int32_t>& types) { countTypes_ = types; }
    const std::vector<int32_t>& count() const { return counts_; }
    const std::vector<int32_t>& countIndex() const { return countTypes_; }

    /// While false a touch is still claimed but no tap is reported.
    void setTapEnabled(bool enabled) { tapEnabled_ = enabled; }
    bool tapEnabled() const { return tapEnabled_; }
    /// In the parent's coordinates: touches starting outside are not claimed.
    void setClipRect(eng::Rect rect) { clip_ = rect; }
    eng::Rect clipRect() const { return clip_; }
    std::string describe() const override { return "TouchableSprite"; }

protected:
    TouchableSprite();

private:
    int purchaseType_ = -1;
    std::vector<int32_t> counts_, countTypes_;
    eng::Vec2 press_;
    bool tapEnabled_ = true;
    eng::Rect clip_;
    TapFunction tap_;
    void* userData_ = nullptr;
    bool registered_ = false;
};

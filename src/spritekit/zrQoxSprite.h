#pragma once
/// The tile sprite: keeps tile animations (`zrQoxAnimation`) under integer ids chosen by the game
/// code, plays one with the engine's frame-animation action and draws the frame shown now tile by
/// tile: the tiles of every equipment the frame's description wears, in z-order, each one quad of
/// its atlas chunk, tinted by the sprite's colour and opacity. Its anchor point sits on the
/// animation's origin (the figure's feet), and scales are multiplied by the pool's scale factor.
#include "engine/Sprite.h"
#include "spritekit/zrQoxAnimationPool.h"

#include <functional>
#include <map>
#include <vector>

class zrQoxSprite : public eng::Sprite {
public:
    static constexpr int kNoAnimation = -1;

    static eng::Ptr<zrQoxSprite> node();

    /// Stores an animation; false (keeping the earlier one) when the id is taken.
    bool addAnimationToDict(int id, zrQoxAnimation* animation);
    /// Removes an id; when it is current, playing stops and no animation is current.
    void deleteAnimationFromDict(int id);
    zrQoxAnimation* getAnimation(int id) const;
    /// Makes an animation current and shows its first frame; true at once when it already is.
    /// The running action is not stopped.
    bool setAnimation(int id);
    int getAnimationStatus() const { return status_; }

    bool playOnce() { return playByTimes(1); }
    bool playByTimes(unsigned times);
    bool playRepeat();
    /// Plays `times` rounds, then calls `done`.
    bool playByTimesWithCallBack(unsigned times, std::function<void()> done);
    void stopPlay();
    /// True when no action runs or the running one has ended.
    bool isCurrentAnimationDone() const;

    size_t getMaxFrameNumWithAnimationName(int id) const;
    /// Stops playing and shows frame n of a stored animation, making it current.
    bool setDisplayFrameWithAnimationName(int id, size_t frame);

    /// Moves the drawing against the anchor.
    void translate(float x, float y) { translate_ = eng::Vec2(x, y); }
    /// Draws a red cross on the origin.
    void setIsShowAchorPoint(bool show) { showAnchor_ = show; }

    void setScale(float s) override;
    void setScaleX(float s) override;
    void setScaleY(float s) override;

    /// The frame key shown now, or null.
    const zrQoxFrameKey* currentKey() const;

    void draw(eng::Renderer& renderer) override;
    std::string describe() const override;

protected:
    zrQoxSprite() = default;
    bool play(eng::Action* action);

    std::map<int, eng::Ptr<zrQoxAnimation>> animations_;
    int status_ = kNoAnimation;
    eng::Ptr<eng::Action> running_;
    // The animation the running action plays, kept so that its atlases stay loaded.
    eng::Ptr<zrQoxAnimation> runningAnimation_;
    eng::Vec2 translate_;
    eng::Vec2 fork_;
    bool showAnchor_ = false;

    // The tiles of the key drawn last; rebuilt when the key or its set changes.
    zrQoxFrameKey drawnKey_;
    eng::Ptr<zrQoxIWCO> drawnSet_;
    std::vector<zrQoxAnimationPool::PlacedTile> tiles_;
};

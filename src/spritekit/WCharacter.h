#pragma once
/// Sprite-sheet characters: simple looping effects (pointers, highlight boxes, animated buttons,
/// digits, glows) cut from one picture that holds the frames in a grid. `WAnimationNode` holds one
/// cut animation and the anchor point to use while it shows; `WCharacter` keeps such nodes under
/// integer ids and plays one of them.
#include "engine/Animation.h"
#include "engine/Sprite.h"

#include <map>
#include <optional>
#include <string_view>

struct WAnimationFrames;

class WAnimationNode : public eng::Ref {
public:
    static eng::Ptr<WAnimationNode> create(eng::Animation* animation);
    eng::Animation* animation() const { return animation_.get(); }
    eng::Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(eng::Vec2 anchor) { anchor_ = anchor; }

private:
    WAnimationNode() = default;
    eng::Vec2 anchor_{0.5f, 0.5f};
    eng::Ptr<eng::Animation> animation_;
};

class WCharacter : public eng::Sprite {
public:
    static constexpr int kNone = -1;
    /// What a new character shows before any animation.
    static constexpr std::string_view kFirstPicture = "Icon.png";

    static eng::Ptr<WCharacter> node();

    /// Up to `count` frames of frameWidth x frameHeight cut row by row from the sheet, with the
    /// given gaps between cells (pixels of the sheet). A missing sheet, or a frame that does
    /// not fit the sheet, gives an animation without frames.
    static eng::Ptr<WAnimationNode> AnimationWithFile(std::string_view path, int count,
                                                      int frameWidth, int frameHeight, int gapX,
                                                      int gapY, float delay);
    /// The same frames, then the same frames backwards.
    static eng::Ptr<WAnimationNode> AnimationWithFileCircle(std::string_view path, int count,
                                                            int frameWidth, int frameHeight,
                                                            int gapX, int gapY, float delay);
    /// The frames of the image-baking loader: each sheet is registered in the texture cache
    /// under the frames' name and its index.
    static eng::Ptr<WAnimationNode> AnimationWithWAnimationFrames(const WAnimationFrames& frames,
                                                                  float delay);

    /// False (keeping the earlier node) when the id is taken.
    bool AddAnimationToDict(int id, WAnimationNode* node);
    void DeleteAnimationFromDict(int id);
    void setAnimation(int id) { setDisplayFrameWithAnimationName(id, 0); }
    /// Stops playing; for a stored id shows frame n and makes it current.
    void setDisplayFrameWithAnimationName(int id, size_t frame);
    int currentId() const { return current_; }

    void PlayRepeat();
    void PlayByTimes(unsigned times);
    void PlayOnce() { PlayByTimes(1); }
    void StopPlay();
    /// False when nothing was started; otherwise whether the running action has ended.
    bool isCurrentAnimationDone() const;

    std::string describe() const override { return "WCharacter"; }

private:
    WCharacter() = default;
    void play(eng::Action* action);

    std::optional<std::map<int, eng::Ptr<WAnimationNode>>> table_;
    int current_ = kNone;
    eng::Ptr<WAnimationNode> currentNode_;
    eng::Ptr<eng::Action> running_;
};

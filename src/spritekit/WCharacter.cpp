/*
 * Cuts sheet pictures into frame animations, wraps each in a node that also carries an anchor
 * point, and lets a sprite store such nodes by id and play one. A node is added under an id, then
 * selected, and only then do the play calls have something to run; before that they return without
 * effect. Selecting, starting a play and deleting the current id pass through StopPlay, so at most
 * one action started here runs at a time.
 */
#include "spritekit/WCharacter.h"

#include "base/Log.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/TextureCache.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/WIwcoManager.h"

#include <algorithm>

namespace {

constexpr std::string_view kArea = "sheetanim";

std::vector<eng::Ptr<eng::SpriteFrame>> cut(std::string_view path, int count, int frameWidth,
                                            int frameHeight, int gapX, int gapY) {
    std::vector<eng::Ptr<eng::SpriteFrame>> frames;
    eng::Texture* texture = eng::TextureCache::instance().addImage(path);
    if (!texture) {
        pq::logWarn(kArea, "no sheet ", path, ": the animation has no frames");
        return frames;
    }
    float w = static_cast<float>(texture->pixelsWide()),
          h = static_cast<float>(texture->pixelsHigh());
    // Sheet sizes and gaps are in pixels, frame rectangles are not: at a content scale of 2 a
    // 64-pixel cell becomes 32 wide.
    float s = 1.0f / eng::Director::instance().contentScaleFactor();
    float stepX = static_cast<float>(frameWidth + gapX),
          stepY = static_cast<float>(frameHeight + gapY);
    // The last cell needs no gap after it, so one gap is added before dividing: a 130-pixel sheet
    // with 40-pixel frames and gaps of 5 gives (5 + 130) / 45 = 3 columns, where 130 / 45 would
    // give 2.
    int columns = stepX > 0 ? static_cast<int>((static_cast<float>(gapX) + w) / stepX) : 0;
    int rows = stepY > 0 ? static_cast<int>((static_cast<float>(gapY) + h) / stepY) : 0;
    if (frameWidth <= 0 || frameHeight <= 0 || columns <= 0 || rows <= 0) {
        pq::logWarn(kArea, "frames of ", frameWidth, " x ", frameHeight, " do not fit the sheet ",
                    path, " (", w, " x ", h, ")");
        return frames;
    }
    int column = 0, row = 0;
    for (int i = 0; i < count; ++i) {
        eng::Rect rect(static_cast<float>(column) * stepX * s, static_cast<float>(row) * stepY * s,
                       static_cast<float>(frameWidth) * s, static_cast<float>(frameHeight) * s);
        frames.push_back(eng::SpriteFrame::create(texture, rect));
        // The grid can end before `count` does: with 3 columns and 2 rows the loop stops after six
        // frames even if ten were asked for.
        if (++column == columns) {
            if (++row == rows) break;
            column = 0;
        }
    }
    return frames;
}

} // namespace

eng::Ptr<WAnimationNode> WAnimationNode::create(eng::Animation* animation) {
    eng::Ptr<WAnimationNode> node = eng::Ptr<WAnimationNode>::adopt(new WAnimationNode());
    node->animation_ = animation;
    return node;
}

eng::Ptr<WCharacter> WCharacter::node() {
    eng::Ptr<WCharacter> c = eng::Ptr<WCharacter>::adopt(new WCharacter());
    c->initWithFile(kFirstPicture);
    return c;
}

eng::Ptr<WAnimationNode> WCharacter::AnimationWithFile(std::string_view path, int count,
                                                       int frameWidth, int frameHeight, int gapX,
                                                       int gapY, float delay) {
    auto frames = cut(path, count, frameWidth, frameHeight, gapX, gapY);
    return WAnimationNode::create(eng::Animation::create(std::move(frames), delay));
}

eng::Ptr<WAnimationNode> WCharacter::AnimationWithFileCircle(std::string_view path, int count,
                                                             int frameWidth, int frameHeight,
                                                             int gapX, int gapY, float delay) {
    auto frames = cut(path, count, frameWidth, frameHeight, gapX, gapY);
    // Back over the cells actually cut.
    std::vector<eng::Ptr<eng::SpriteFrame>> back(frames.rbegin(), frames.rend());
    // Frames 0 1 2 become 0 1 2 2 1 0, so the turning frame shows twice in a row. The reversed
    // copy is complete before the insert, which may move the storage of `frames`.
    frames.insert(frames.end(), back.begin(), back.end());
    return WAnimationNode::create(eng::Animation::create(std::move(frames), delay));
}

eng::Ptr<WAnimationNode> WCharacter::AnimationWithWAnimationFrames(const WAnimationFrames& baked,
                                                                   float delay) {
    std::vector<eng::Ptr<eng::Texture>> sheets;
    for (size_t i = 0; i < baked.sheets.size(); ++i) {
        std::string key = baked.name;
        iAppendToA(key, static_cast<int>(i));
        // A sheet without a texture still takes its place in the list, because frames name their
        // sheet by index; frames that point to it are dropped below.
        sheets.emplace_back(eng::TextureCache::instance().addImage(key, baked.sheets[i]));
    }
    std::vector<eng::Ptr<eng::SpriteFrame>> frames;
    for (const WAnimationFrames::Frame& f : baked.frames)
        if (f.sheet < sheets.size() && sheets[f.sheet])
            frames.push_back(eng::SpriteFrame::create(sheets[f.sheet], f.rect));
    eng::Ptr<WAnimationNode> node =
        WAnimationNode::create(eng::Animation::create(std::move(frames), delay));
    if (!baked.frames.empty()) node->setAnchorPoint(baked.frames.front().anchor);
    return node;
}

bool WCharacter::AddAnimationToDict(int id, WAnimationNode* node) {
    if (!node) return false;
    if (!table_) table_.emplace();
    return table_->try_emplace(id, node).second;
}

// The current id and node are cleared together, so no play call can start a node that has left the
// table.
void WCharacter::DeleteAnimationFromDict(int id) {
    if (!table_) return;
    if (id == current_) {
        StopPlay();
        current_ = kNone;
        currentNode_.reset();
    }
    table_->erase(id);
}

void WCharacter::setDisplayFrameWithAnimationName(int id, size_t frame) {
    // Stopping comes before the lookup, so an unknown id ends the play but leaves the earlier node
    // current. A frame past the end still makes the node current, without changing the picture.
    StopPlay();
    if (!table_) return;
    auto it = table_->find(id);
    if (it == table_->end()) return;
    currentNode_ = it->second;
    setAnchorPoint(currentNode_->anchorPoint());
    const auto& frames = currentNode_->animation()->frames();
    if (frame < frames.size()) setDisplayFrame(frames[frame].get());
    current_ = id;
}

void WCharacter::play(eng::Action* action) {
    StopPlay();
    // Kept after the action has ended, so that isCurrentAnimationDone can still ask it.
    running_ = action;
    runAction(action);
}

void WCharacter::PlayRepeat() {
    if (!currentNode_) return;
    play(eng::RepeatForever::create(eng::Animate::create(currentNode_->animation())));
}

void WCharacter::PlayByTimes(unsigned times) {
    if (!currentNode_) return;
    play(eng::Repeat::create(eng::Animate::create(currentNode_->animation()), times));
}

void WCharacter::StopPlay() {
    if (!running_) return;
    // Moving the pointer out empties running_ before stopAction runs, while the local one keeps
    // the action alive during the call.
    eng::Ptr<eng::Action> action = std::move(running_);
    stopAction(action);
}

bool WCharacter::isCurrentAnimationDone() const {
    if (!running_) return false;
    return running_->isDone() || running_->stopped();
}

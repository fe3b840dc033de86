#pragma once
/// A rectangle of a texture shown by a sprite, and the cache of named frames read from sprite
/// sheets.
///
/// Sheet files are property lists: a "frames" dictionary of frame name -> entry, and an optional
/// "metadata" dictionary whose "textureFileName" names the picture (relative to the sheet's
/// folder; by default the sheet's name with ".png"). An entry has "frame" ("{{x,y},{w,h}}" in
/// texture pixels from the top-left), optional "offset" ("{x,y}", the trimmed rectangle's
/// offset from the centre of the untrimmed one, y up), "rotated" (true when stored turned 90
/// degrees clockwise) and "sourceSize" ("{w,h}", the untrimmed size). The plain keys "x", "y",
/// "width", "height", "offsetX", "offsetY", "originalWidth", "originalHeight" are read too.
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace eng {

class SpriteFrame : public Ref {
public:
    /// The whole rectangle, untrimmed.
    static Ptr<SpriteFrame> create(Texture* texture, Rect rect);
    static Ptr<SpriteFrame> create(Texture* texture, Rect rect, bool rotated, Vec2 offset,
                                   Size originalSize);

    Texture* texture() const { return texture_.get(); }
    Rect rect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 offset() const { return offset_; }
    Size originalSize() const { return originalSize_; }
    Rect rectInPixels() const { return rect_; }
    Size originalSizeInPixels() const { return originalSize_; }
    void setOriginalSize(Size size) { originalSize_ = size; }

private:
    SpriteFrame() = default;
    Ptr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Adds every frame of a sheet (its picture found as described above); false when the
    /// sheet or its picture cannot be read.
    bool addSpriteFramesWithFile(std::string_view plist);
    /// The same with the picture given.
    bool addSpriteFramesWithFile(std::string_view plist, Texture* texture);
    void addSpriteFrame(SpriteFrame* frame, std::string_view name);
    /// The frame of that name, or null.
    SpriteFrame* spriteFrameByName(std::string_view name) const;
    /// Registers a frame again under a new name and drops the old name.
    bool renameSpriteFrame(std::string_view from, std::string_view to);
    void removeSpriteFrameByName(std::string_view name);
    /// Drops the frames that only the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t count() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    std::map<std::string, Ptr<SpriteFrame>, std::less<>> frames_;
};

} // namespace eng

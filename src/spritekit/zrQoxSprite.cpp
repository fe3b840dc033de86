/*
 * Plays tile animations and draws their current frame from atlas tiles. The engine's animate
 * action swaps the sprite's texture, which stands for a frame key in the texture pool; draw maps
 * it back through currentKey to find the tiles to show. An id has to be made current, by
 * setAnimation or setDisplayFrameWithAnimationName, before the play methods do anything, since
 * they look the animation up by status_.
 */
#include "spritekit/zrQoxSprite.h"

#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "engine/Renderer.h"

namespace {

constexpr float kCrossArm = 8;
constexpr eng::Color4B kCrossColour{255, 0, 0, 255};

float poolScale() {
    return zrQoxAnimationPool::sharedAnimationPool().getScaleFactor();
}

} // namespace

eng::Ptr<zrQoxSprite> zrQoxSprite::node() {
    eng::Ptr<zrQoxSprite> sprite = eng::Ptr<zrQoxSprite>::adopt(new zrQoxSprite());
    // Goes through the override, so a new sprite has the pool's scale factor from the start.
    sprite->setScale(1);
    sprite->setAnchorPoint(eng::Vec2(0, 0));
    return sprite;
}

void zrQoxSprite::setScale(float s) {
    // The factor is read at each call: at 0.5, setScale(2) passes on 1, and a later change of the
    // factor shows only once the scale is set again.
    eng::Sprite::setScale(s * poolScale());
}
void zrQoxSprite::setScaleX(float s) {
    eng::Sprite::setScaleX(s * poolScale());
}
void zrQoxSprite::setScaleY(float s) {
    eng::Sprite::setScaleY(s * poolScale());
}

bool zrQoxSprite::addAnimationToDict(int id, zrQoxAnimation* animation) {
    if (!animation) return false;
    return animations_.try_emplace(id, animation).second;
}

void zrQoxSprite::deleteAnimationFromDict(int id) {
    if (id == status_) {
        stopPlay();
        status_ = kNoAnimation;
    }
    // Playback may belong to an id that is not current, because setAnimation does not stop it; the
    // animation then stays held by runningAnimation_ after this erase.
    animations_.erase(id);
}

zrQoxAnimation* zrQoxSprite::getAnimation(int id) const {
    auto it = animations_.find(id);
    return it == animations_.end() ? nullptr : it->second.get();
}

bool zrQoxSprite::setAnimation(int id) {
    // kNoAnimation is kept out of the shortcut: status_ equals it on a new sprite, and the call
    // would report success with nothing to show.
    if (id != kNoAnimation && id == status_) return true;
    zrQoxAnimation* animation = getAnimation(id);
    if (!animation) return false;
    status_ = id;
    const auto& frames = animation->animation()->frames();
    if (!frames.empty()) {
        setDisplayFrame(frames.front().get());
    } else {
        // Without a texture draw finds no key, so the previous animation's picture does not
        // linger.
        setTexture(nullptr);
        setContentSize(eng::Size());
    }
    // The same offset moves the tiles in draw. An offset of (30, 10) in a box of 60 by 80 gives
    // the anchor (0.5, 0.125).
    fork_ = animation->getForkOffset();
    eng::Size box = animation->boxSize();
    // An empty box has no size to measure the origin against: the origin is the corner.
    if (box.width > 0 && box.height > 0)
        setAnchorPoint(eng::Vec2(fork_.x / box.width, fork_.y / box.height));
    else
        setAnchorPoint(eng::Vec2(0, 0));
    return true;
}

bool zrQoxSprite::play(eng::Action* action) {
    zrQoxAnimation* animation = getAnimation(status_);
    if (!animation || !action) return false;
    // Has to come before the new action is recorded, or stopPlay would stop that one instead.
    stopPlay();
    running_ = action;
    runningAnimation_ = animation;
    runAction(action);
    return true;
}

bool zrQoxSprite::playByTimes(unsigned times) {
    zrQoxAnimation* animation = getAnimation(status_);
    if (!animation) return false;
    return play(eng::Repeat::create(eng::Animate::create(animation->animation()), times));
}

bool zrQoxSprite::playRepeat() {
    zrQoxAnimation* animation = getAnimation(status_);
    if (!animation) return false;
    return play(eng::RepeatForever::create(eng::Animate::create(animation->animation())));
}

bool zrQoxSprite::playByTimesWithCallBack(unsigned times, std::function<void()> done) {
    zrQoxAnimation* animation = getAnimation(status_);
    if (!animation) return false;
    eng::Ptr<eng::FiniteTimeAction> rounds =
        eng::Repeat::create(eng::Animate::create(animation->animation()), times);
    // The callback is the last step of the same action, so a stopPlay before the rounds end also
    // cancels it.
    return play(eng::Sequence::create({rounds, eng::CallFunc::create(std::move(done))}));
}

void zrQoxSprite::stopPlay() {
    if (running_) {
        // running_ is emptied first and the local handle keeps the action alive through
        // stopAction; the animation is let go only afterwards, when the action no longer plays it.
        eng::Ptr<eng::Action> action = std::move(running_);
        stopAction(action);
    }
    runningAnimation_.reset();
}

bool zrQoxSprite::isCurrentAnimationDone() const {
    // An action that ends by itself stays in running_, so its own state has to be asked.
    return !running_ || running_->isDone() || running_->stopped();
}

size_t zrQoxSprite::getMaxFrameNumWithAnimationName(int id) const {
    zrQoxAnimation* animation = getAnimation(id);
    return animation ? animation->frameCount() : 0;
}

bool zrQoxSprite::setDisplayFrameWithAnimationName(int id, size_t frame) {
    zrQoxAnimation* animation = getAnimation(id);
    if (!animation || frame >= animation->frameCount()) return false;
    stopPlay();
    setDisplayFrame(animation->animation()->frames()[frame].get());
    status_ = id;
    return true;
}

const zrQoxFrameKey* zrQoxSprite::currentKey() const {
    return zrQoxTexturePool::sharedTexturePool().keyOf(texture_.get());
}

void zrQoxSprite::draw(eng::Renderer& renderer) {
    const zrQoxFrameKey* key = currentKey();
    if (!key) return;
    zrQoxAnimationPool& pool = zrQoxAnimationPool::sharedAnimationPool();
    zrQoxIWCO* set = pool.getIwcoById(key->setId);
    if (!set) return;
    // Tiles are collected again only when the key or the set object changes. The counted handle in
    // drawnSet_ keeps the old set alive, so a reloaded set cannot take its address and pass for
    // it.
    if (set != drawnSet_.get() || *key != drawnKey_) {
        pool.collectTiles(*key, tiles_);
        drawnSet_ = set;
        drawnKey_ = *key;
    }

    eng::Vec2 origin = translate_ + fork_;
    // Mirrors about the origin before moving: with origin.x at 30, a corner at x 10 lands at 40,
    // or at 20 when flipped.
    eng::Transform local{flipX_ ? -1.0f : 1.0f, 0, 0, flipY_ ? -1.0f : 1.0f, origin.x, origin.y};
    eng::Transform world = drawTransform_ * local;
    uint8_t a = opacity_;
    eng::Vertex quad[4];
    for (const zrQoxAnimationPool::PlacedTile& placed : tiles_) {
        const zrQoxWCO_chunk* chunk =
            placed.wco ? placed.wco->chunk(placed.tile->chunkIndex) : nullptr;
        eng::Texture* texture = chunk ? placed.wco->texture(chunk->textureIndex) : nullptr;
        if (!texture) continue;
        zrQoxRegion2D r =
            zrQoxAnimationPool::GetTileRegion2D(*placed.tile, chunk->width, chunk->height);
        bool premultiplied = texture->hasPremultipliedAlpha();
        // Premultiplied atlases need the tint scaled by the opacity too: red 200 at opacity 128
        // gives 200 * 128 / 255 = 100.
        uint8_t cr = premultiplied ? uint8_t(color_.r * a / 255) : color_.r;
        uint8_t cg = premultiplied ? uint8_t(color_.g * a / 255) : color_.g;
        uint8_t cb = premultiplied ? uint8_t(color_.b * a / 255) : color_.b;
        // The renderer's order: bottom-left, bottom-right, top-left, top-right.
        const eng::Vec2 corners[4] = {r.bottomLeft, r.bottomRight, r.topLeft, r.topRight};
        const float us[4] = {chunk->u, chunk->u + chunk->uWidth, chunk->u,
                             chunk->u + chunk->uWidth};
        // Texture v grows downwards, so the bottom corners take the larger value.
        const float vs[4] = {chunk->v + chunk->vHeight, chunk->v + chunk->vHeight, chunk->v,
                             chunk->v};
        for (int i = 0; i < 4; ++i) {
            eng::Vec2 p = world.apply(corners[i]);
            quad[i] = {p.x, p.y, cr, cg, cb, a, us[i], vs[i]};
        }
        renderer.drawQuad(texture, quad, blend_);
    }
    // Comes after the tiles to lie on top of them, and uses their transform so that it follows
    // flips and translate.
    if (showAnchor_) {
        const eng::Vec2 cross[4] = {
            {0, -kCrossArm}, {0, kCrossArm}, {-kCrossArm, 0}, {kCrossArm, 0}};
        renderer.drawLines(cross, 4, 1, kCrossColour, world);
    }
}

std::string zrQoxSprite::describe() const {
    zrQoxAnimation* animation = getAnimation(status_);
    return animation ? "zrQoxSprite " + animation->name() : "zrQoxSprite";
}

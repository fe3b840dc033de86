/*
 * Builds a link node with its underline picture, listens for touches while the node is entered and
 * opens the link when an accepted touch ends. onEnter and onExit add and remove the touch
 * delegate, with registered_ keeping the two in step. touchBegan decides by position whether a
 * touch counts; touchEnded then acts without looking at the position again.
 */
#include "spritekit/WColorImageLabelAction.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/WUtil.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <algorithm>

namespace {

bool isWebLink(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

} // namespace

eng::Ptr<WColorImageLabelAction>
WColorImageLabelAction::WColorImageLabelActionWithFile(eng::Size size, eng::Color4B colour) {
    auto node = eng::Ptr<WColorImageLabelAction>::adopt(new WColorImageLabelAction());
    node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    node->setContentSize(size);
    int w = std::max(0, static_cast<int>(size.width)),
        h = std::max(0, static_cast<int>(size.height));
    if (w > 0 && h > 0) {
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
        // The last rows of the buffer are the bottom edge: a height of 20 colours rows 18 and 19,
        // a height of 1 just row 0. The other pixels stay zero and so transparent.
        for (int y = std::max(0, h - kUnderlineRows); y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
                p[0] = colour.r, p[1] = colour.g, p[2] = colour.b, p[3] = 255;
            }
        eng::Ptr<eng::Sprite> line =
            eng::Sprite::createWithTexture(eng::Texture::createFromPixels(w, h, std::move(pixels)));
        line->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        node->addChild(line);
    }
    return node;
}

WColorImageLabelAction::~WColorImageLabelAction() {
    // Covers a node destroyed while still registered; the director is tested first because the
    // dispatcher is reached through it.
    if (registered_ && eng::Director::alive())
        eng::Director::instance().touchDispatcher().removeDelegate(this);
}

void WColorImageLabelAction::onEnter() {
    eng::Node::onEnter();
    if (!registered_) {
        eng::Director::instance().touchDispatcher().addTargetedDelegate(this, kPriority, false);
        registered_ = true;
    }
}

void WColorImageLabelAction::onExit() {
    if (registered_) {
        eng::Director::instance().touchDispatcher().removeDelegate(this);
        registered_ = false;
    }
    eng::Node::onExit();
}

bool WColorImageLabelAction::touchBegan(eng::Touch* touch) {
    eng::Vec2 p = convertTouchToNodeSpace(touch);
    pq::logDebug("richtext",
                 Format("w = %f, h = %f, touch.x = %f, touch.y = %f", double(contentSize_.width),
                        double(contentSize_.height), double(p.x), double(p.y)));
    if (!eng::Rect(0, 0, contentSize_.width, contentSize_.height).contains(p)) return false;
    touchStart_ = p;
    return true;
}

void WColorImageLabelAction::touchEnded(eng::Touch*) {
    action();
}

void WColorImageLabelAction::action() {
    if (url_.empty()) return;
    // The comparison is case-sensitive, so a scheme in capital letters is refused and logged as
    // well.
    if (!isWebLink(url_)) {
        pq::logWarn("richtext", "link not opened (not http or https): ", url_);
        return;
    }
    WUtil::openURL(url_);
}

/*
 * Fills a background from a map's image list, gives it its own camera and moves that camera after
 * the followed battle layer's. One of the two loading methods has to run first: it adds the
 * sprites, settles the content size, then makes the controller, whose zoom limit is computed from
 * that size. From then on the frame step turns the battle camera's centre into a point of this
 * layer and centres on it.
 */
#include "battle/scenes/loading/WBBackGroundLayer.h"

#include "battle/scenes/GameFrontLayerInterFace.h"
#include "battle/scenes/loading/PanZoomController.h"
#include "ui/Pictures.h"

#include <algorithm>
#include <climits>

eng::Ptr<WBBackGroundLayer> WBBackGroundLayer::node() {
    auto layer = eng::Ptr<WBBackGroundLayer>::adopt(new WBBackGroundLayer());
    layer->scheduleUpdate();
    return layer;
}

WBBackGroundLayer::~WBBackGroundLayer() = default;

void WBBackGroundLayer::addImages(const std::vector<WMap::BGIMG>& images, bool track) {
    int left = INT_MAX, bottom = INT_MAX, right = INT_MIN, top = INT_MIN;
    for (const WMap::BGIMG& image : images) {
        eng::Ptr<eng::Node> sprite = pq::plistSprite(image.path);
        if (!sprite) continue;
        sprite->setAnchorPoint(eng::Vec2(0, 0));
        sprite->setPosition(image.pos.x, image.pos.y);
        addChild(sprite);
        const eng::Size size = sprite->contentSize();
        left = std::min(left, int(image.pos.x));
        bottom = std::min(bottom, int(image.pos.y));
        right = std::max(right, int(image.pos.x + size.width));
        top = std::max(top, int(image.pos.y + size.height));
    }
    // The extremes start crossed, so when no picture loaded this fails and the size stays as it
    // was. Pictures 500 wide at x 0 and 500 give a width of 1000.
    if (track && left <= right && bottom <= top)
        setContentSize(eng::Size(float(right - left), float(top - bottom)));
}

void WBBackGroundLayer::makeController(float zoomOutFloor) {
    m_controller = PanZoomController::controllerWithNode(this);
    // The larger value wins: a covering scale of 0.5 with a floor of 0.65 gives 0.65, while a
    // floor of 0 leaves the covering scale.
    m_controller->m_zoomOutLimit = std::max(m_controller->getOptimalZoomOutLimit(), zoomOutFloor);
    m_controller->m_zoomInLimit = kZoomInLimit;
}

void WBBackGroundLayer::LoadingMapWithBg(const WMap& map) {
    addImages(map.bgImages, true);
    makeController(kFarZoomOutFloor);
    m_parallax = map.bgParallax;
}

void WBBackGroundLayer::LoadingMapWithMidBg(const WMap& map) {
    addImages(map.midImages, false);
    setContentSize(eng::Size(map.midSize.x, map.midSize.y));
    makeController(0);
    m_parallax = map.midParallax;
}

void WBBackGroundLayer::update(float) {
    if (!m_controller || !m_followLayer || !m_followLayer->m_camera) return;
    const eng::Node* followed = m_followLayer;
    // The last scale starts at 0, so the first frame gets past this for a field with any other
    // scale.
    if (followed->scale() == m_lastScale && followed->position() == m_lastPosition) return;
    m_lastScale = followed->scale();
    m_lastPosition = followed->position();
    const eng::Vec2 centre = m_followLayer->m_camera->getCurScreanCenter();
    const eng::Size field = followed->contentSize();
    const eng::Vec2 fieldHalf(field.width / 2, field.height / 2);
    // The camera's offset from the field's middle, a fraction of it, from the background's own
    // middle: a background smaller than the field would otherwise stay pinned to its edge.
    const eng::Size own = contentSize();
    const eng::Vec2 ownHalf(own.width / 2, own.height / 2);
    // A zero divisor from a broken map would throw the background away; it then moves 1:1.
    const float parallax = m_parallax != 0 ? float(m_parallax) : 1.0f;
    // With the camera at x 1200 on a field 2000 wide, parallax 4 and an own width of 1200: (1200 -
    // 1000) / 4 + 600 = 650.
    const eng::Vec2 target((centre.x - fieldHalf.x) / parallax + ownHalf.x,
                           (centre.y - fieldHalf.y) / parallax + ownHalf.y);
    // Scaled before centring, because the controller measures the window centre in this node's
    // space, which changes with the scale.
    setScale(followed->scale() * kScaleAgainstField);
    m_controller->centerOnPoint(target, 1.0f);
}

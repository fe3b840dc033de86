/*
 * Builds the overlay's widgets from the fighters in the shared battle record and moves them after
 * those fighters frame by frame. The record must hold its heroes before node() runs, because
 * plates and rows are made there and nowhere else here. Each update first lets the overlay follow
 * the battle layer, which yields the factor that plates and rows need to keep their size, and then
 * places plates, rows, emotes and the marker in turn. Item, emote and badge calls find their
 * fighter's widget or add a new one. The first-kill banner reports its end through a flag, and the
 * walking hints exist only while walkingHintsOn() holds.
 */
#include "battle/scenes/loading/WBNotScaleLayer.h"

#include "battle/scenes/BattleScene.h"
#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/hud/WBadge.h"
#include "battle/scenes/hud/teach_arraw.h"
#include "battle/scenes/loading/OverlayFrame.h"
#include "battle/scenes/loading/WBFace.h"
#include "battle/scenes/loading/WBItemIcon.h"
#include "battle/scenes/loading/WBPlayerName.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "core/Navigation.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "protocol/task/TaskMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxPlistSprite.h"

#include <algorithm>

namespace {

constexpr int kFirstKillAnimation = 10;
constexpr float kFirstKillDelay = 1.0f / 24;
// The banner and its lights lie above the hints (20), which lie above plates, rows and emotes (0).
constexpr int kFirstKillZOrder = 100;
constexpr int kHintZOrder = 20;
constexpr float kFingerScale = 0.7f;

float contentScale() {
    return eng::Director::instance().contentScaleFactor();
}

WBattleGlobal& record() {
    return WBattleGlobal::shared();
}

bool ownCamp(const WHero* hero) {
    const WHero* own = record().ownHero;
    return own && hero->camp == own->camp;
}

} // namespace

eng::Ptr<WBNotScaleLayer> WBNotScaleLayer::node() {
    auto layer = eng::Ptr<WBNotScaleLayer>::adopt(new WBNotScaleLayer());
    layer->init();
    return layer;
}

WBNotScaleLayer::WBNotScaleLayer() = default;

WBNotScaleLayer::~WBNotScaleLayer() = default;

bool WBNotScaleLayer::init() {
    setAnchorPoint(eng::Vec2(0, 0));
    setPosition(eng::Vec2(0, 0));
    m_currentMarker = zrQoxPlistSprite::spriteWithSpriteFrameName(kMarker);
    // An empty sprite stands in for a missing picture, because update() dereferences the marker
    // without a test.
    if (!m_currentMarker) m_currentMarker = eng::Sprite::create();
    m_currentMarker->setScale(1);
    m_currentMarker->setVisible(false);
    addChild(m_currentMarker, 0, 0);
    for (const auto& hero : record().heroes) {
        eng::Ptr<WBPlayerName> plate = WBPlayerName::create(hero.get());
        // Under the fighter from the first frame on, not piled up in the corner.
        overlay::placePlate(*plate, hero.get(), false, false, true, 1);
        addChild(plate, 0, 0);
        m_names.push_back(plate);
        eng::Ptr<WBItemIcon> row = WBItemIcon::node();
        // The row only refers weakly to its fighter; rowOf() and the placing code find the fighter
        // through this link. It stays hidden until an icon is pushed.
        row->setFighter(hero.get());
        row->setVisible(false);
        addChild(row, 0, 0);
        m_itemRows.push_back(row);
    }
    m_isFirstKillDone = false;
    scheduleUpdate();
    initNewTeachAni();
    return true;
}

// The frame --------------------------------------------------------------------------------------

eng::Vec2 WBNotScaleLayer::clampFace(eng::Vec2 at, eng::Size size, eng::Vec2 bottomLeft,
                                     eng::Vec2 topRight) {
    // The point is the middle of the emote's bottom edge, so x keeps half a width from the sides
    // and y a full height from the top. In a window from (0, 0) to (960, 640), a 100 by 100 emote
    // at (20, 600) moves to (50, 539); the upper limits land one unit inside.
    if (at.x < bottomLeft.x + size.width / 2)
        at.x = bottomLeft.x + size.width / 2;
    else if (at.x >= topRight.x - size.width / 2)
        at.x = topRight.x - size.width / 2 - 1;
    if (at.y < bottomLeft.y)
        at.y = bottomLeft.y;
    else if (at.y >= topRight.y - size.height)
        at.y = topRight.y - size.height - 1;
    return at;
}

void WBNotScaleLayer::update(float dt) {
    // The fighter that last received an icon decides for every row: while it is hidden, no row
    // shows. A cleared row may become visible again here, but it has no icons left to draw.
    if (m_itemHero) {
        const bool shown = !m_itemHero->isHide;
        for (const auto& row : m_itemRows)
            row->setVisible(shown);
    }
    GameFrontLayer* layer = m_scene ? m_scene->m_battleLayer : nullptr;
    // This comes before any placing, since plates and rows are scaled with the factor it returns
    // for the current zoom. The layer is null until setScene() has given a scene that has one.
    const float keep = overlay::follow(*this, layer);
    for (const auto& plate : m_names) {
        WHero* hero = plate->hero();
        // A plate can outlive its fighter; it is then left where it is.
        if (!hero) continue;
        overlay::placePlate(*plate, hero, hero->isPlayerLose, hero->isHide != 0, ownCamp(hero),
                            keep);
    }
    overlay::placeRows(m_itemRows, keep);
    overlay::placeFaces(*this, m_faces);

    WHero* current = layer ? layer->GetCurrentHero() : nullptr;
    // Without a current fighter the marker is not touched at all. A fighter that is dead, has lost
    // or is hidden is passed on as a null target instead.
    if (!current) return;
    const bool shown = !current->isDead && !current->isPlayerLose && !current->isHide;
    overlay::placeMarker(*m_currentMarker, shown ? current : nullptr, m_markerOffset,
                         m_markerRising, dt);
}

// Plates and rows --------------------------------------------------------------------------------

void WBNotScaleLayer::updateBlood() {
    for (const auto& plate : m_names)
        if (const WHero* hero = plate->hero())
            plate->setLoadingPercent(hero->maxHp > 0 ? static_cast<float>(hero->hp) * 100 /
                                                           static_cast<float>(hero->maxHp)
                                                     : 0);
}

// Fighters are matched by playerId and not by address. A row whose fighter is gone yields null
// from the cast and is passed over, and a null hero finds no row, which lets the callers pass one
// on unchecked.
WBItemIcon* WBNotScaleLayer::rowOf(WHero* hero) const {
    if (!hero) return nullptr;
    for (const auto& row : m_itemRows)
        if (const auto* fighter = dynamic_cast<const WHero*>(row->fighter()))
            if (fighter->playerId == hero->playerId) return row.get();
    return nullptr;
}

void WBNotScaleLayer::pushItemIcon(WHero* hero, const std::string& imageName) {
    m_itemHero = hero;
    // Icons pushed by file name carry no grey version, so updateIconsWithBigSkill() leaves them as
    // they are.
    if (WBItemIcon* row = rowOf(hero))
        if (eng::Ptr<eng::Sprite> icon = overlay::rowIcon("gameResources/battleitems/" + imageName))
            row->pushItemIcon(icon, nullptr);
}

void WBNotScaleLayer::pushItemIcon(WHero* hero, const WBItemSkill& itemSkill, bool withGrey) {
    m_itemHero = hero;
    WBItemIcon* row = rowOf(hero);
    if (!row) return;
    eng::Ptr<eng::Sprite> icon = overlay::rowIcon("gameResources/" + itemSkill.icon);
    if (!icon) return;
    // Unlike the icon's path, the grey path gets no "gameResources/" prefix, so getNotImgPath()
    // has to return it complete. If the grey picture cannot be made, the icon is still added, just
    // without one.
    eng::Ptr<eng::Sprite> grey = withGrey ? overlay::rowIcon(itemSkill.getNotImgPath()) : nullptr;
    row->pushItemIcon(icon, grey);
}

void WBNotScaleLayer::clearAllItemIcon(WHero* hero) {
    WBItemIcon* row = rowOf(hero);
    if (!row) return;
    // Clearing the icons also ends the fighter's touch control, but only for a fighter that has a
    // row.
    hero->TouchControlEnd(true);
    row->clearAllItems();
}

void WBNotScaleLayer::updateIconsWithBigSkill(WHero* hero) {
    if (WBItemIcon* row = rowOf(hero)) row->useNotIcon();
}

WBadge* WBNotScaleLayer::heroShowbadge(WHero* hero) {
    if (!hero) return nullptr;
    eng::Ptr<WBadge> badge = WBadge::badgeWithHero(hero);
    if (!badge) return nullptr;
    // The height is divided by the content scale: 100 at a factor of 1, 50 at a factor of 2. The
    // badge is placed once, and update() does not move it along with the fighter.
    badge->setPosition(eng::Vec2(hero->position().x, hero->position().y + 100 / contentScale()));
    addChild(badge, 0, 0);
    return badge.get();
}

// Emotes -----------------------------------------------------------------------------------------

void WBNotScaleLayer::heroShowFace(WHero* hero, int faceId) {
    if (!hero) return;
    // A fighter shows one emote at a time. The old one goes first, so it disappears even when the
    // new one cannot be made.
    removeFaceByHero(hero);
    eng::Ptr<WBFace> face = WBFace::faceWithFaceId(faceId);
    if (!face) return;
    face->setFighter(hero);
    face->setPosition(hero->position());
    m_faces.push_back(face);
    addChild(face, 0, 0);
}

void WBNotScaleLayer::removeFaceByHero(WHero* hero) {
    if (!hero) return;
    for (size_t i = 0; i < m_faces.size(); ++i) {
        const auto* fighter = dynamic_cast<const WHero*>(m_faces[i]->fighter());
        if (fighter && fighter->playerId == hero->playerId) {
            // Removing the emote runs removeChild(), which erases it from m_faces during this
            // loop. The local pointer keeps it alive through the call, and the return is needed
            // because index i no longer fits the shortened list.
            eng::Ptr<WBFace> face = m_faces[i];
            face->removeFromParent(true);
            return;
        }
    }
}

void WBNotScaleLayer::removeChild(eng::Node* child, bool cleanup) {
    // The list entry goes first, while the parent still holds the child, so the pointer stays
    // valid for the base call. Children that are not emotes match nothing here.
    std::erase_if(m_faces, [child](const eng::Ptr<WBFace>& face) { return face.get() == child; });
    eng::Layer::removeChild(child, cleanup);
}

// First kill -------------------------------------------------------------------------------------

void WBNotScaleLayer::heroShowFirstKill(WHero* hero) {
    // Without a fighter the banner counts as finished at once, so code that waits for
    // isFirstKillDone() is not held up.
    if (!hero) return _onFirstKillEnd();
    removeFaceByHero(hero);
    m_firstKillSprite = zrQoxSprite::node();
    // If the animation cannot be added, the sprite stays empty but the lights below still run.
    if (WAnimationManagerQox::addAnimationToCharater("first", "first", m_firstKillSprite,
                                                     kFirstKillAnimation, zrQoxEquipMap{},
                                                     kFirstKillDelay)) {
        m_firstKillSprite->setAnimation(kFirstKillAnimation);
        m_firstKillSprite->playOnce();
    }
    const eng::Vec2 p(hero->position().x, hero->position().y + 90 / contentScale());
    m_firstKillSprite->setVisible(true);
    m_firstKillSprite->setPosition(p);
    addChild(m_firstKillSprite, kFirstKillZOrder, 0);

    // The callback keeps a counted pointer, so the layer still exists when the light's sequence
    // reaches it.
    eng::Ptr<WBNotScaleLayer> self(this);
    for (int side = 0; side < 2; ++side) {
        eng::Ptr<eng::Sprite> light =
            zrQoxPlistSprite::spriteWithSpriteFrameName("gameResources/battle/hud/light.png");
        if (!light) continue;
        light->setScale(0.5f);
        light->setOpacity(0);
        // The two lights start 400 to the left and right of the banner and 140 above it, then meet
        // at its position.
        light->setPosition(eng::Vec2(p.x + (side ? 400 : -400), p.y + 140));
        addChild(light, kFirstKillZOrder, 0);
        // After 0.8 s the light flies in for 0.3 s, growing from 0.5 to 1 because ScaleBy
        // multiplies, and then fades for 0.3 s. The end callback thus comes about 1.4 s after the
        // start.
        eng::ActionList steps = {
            eng::DelayTime::create(0.8f),
            eng::Spawn::create({eng::MoveTo::create(0.3f, p), eng::ScaleBy::create(0.3f, 2),
                                eng::FadeIn::create(0.3f)}),
            eng::FadeOut::create(0.3f)};
        // Only the left light carries the callback, so the end is reported once. It stands before
        // RemoveSelf, which takes the light out of the layer.
        if (side == 0) steps.push_back(eng::CallFunc::create([self] { self->_onFirstKillEnd(); }));
        steps.push_back(eng::RemoveSelf::create());
        light->runAction(eng::Sequence::create(std::move(steps)));
    }
}

void WBNotScaleLayer::_onFirstKillEnd() {
    m_isFirstKillDone = true;
    if (m_firstKillSprite) m_firstKillSprite->setVisible(false);
}

// Walking hints ----------------------------------------------------------------------------------

bool WBNotScaleLayer::walkingHintsOn() {
    const auto& tasks = WKVT_GLOBAL.account.noviceTasks;
    // The tasks pointer may be null and is tested before it is asked.
    return WKVT_GLOBAL.language == "ja" && tasks && tasks->getEnableTeach() == -1;
}

eng::Vec2 WBNotScaleLayer::ownHeroPoint() const {
    const WHero* own = record().ownHero;
    if (!own) return eng::Vec2(0, 0);
    // Fighters live under another node with its own position and zoom, so the point goes through
    // world space into overlay coordinates. Without an own fighter the result is (0, 0).
    const eng::Vec2 world =
        own->parent() ? own->parent()->convertToWorldSpace(own->position()) : own->position();
    return convertToNodeSpace(world);
}

void WBNotScaleLayer::initNewTeachAni() {
    if (!walkingHintsOn()) return;
    const eng::Vec2 q = ownHeroPoint();
    m_leftArrow = teach_arraw::arrawsWithLength();
    m_rightArrow = teach_arraw::arrawsWithLength();
    const float rotation[2] = {10, 270};
    const float dx[2] = {-130, 130};
    eng::Node* arrows[2] = {m_leftArrow.get(), m_rightArrow.get()};
    for (int i = 0; i < 2; ++i) {
        if (!arrows[i]) continue;
        arrows[i]->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        arrows[i]->setPosition(eng::Vec2(q.x + dx[i], q.y - 120));
        arrows[i]->setRotation(rotation[i]);
        // Both arrows wait hidden until showFingerLeft(true) picks one of them.
        arrows[i]->setVisible(false);
        addChild(arrows[i], kHintZOrder, 0);
    }
}

void WBNotScaleLayer::showFingerLeft(bool show) {
    if (!walkingHintsOn()) return;
    if (!show) {
        for (eng::Node* arrow : {m_leftArrow.get(), m_rightArrow.get()})
            if (arrow) arrow->setVisible(false);
        // The arrows are only hidden and used again, while the fingers are removed and dropped,
        // because each showing makes new ones.
        for (eng::Ptr<eng::Node>* finger : {&m_leftFinger, &m_rightFinger}) {
            if (!*finger) continue;
            (*finger)->setVisible(false);
            (*finger)->removeFromParent(true);
            finger->reset();
        }
        return;
    }
    const WHero* own = record().ownHero;
    if (!own) return;
    // The hint goes to the side away from the others. With the own fighter at x 300 and another at
    // 200, someoneLeft is true and the right finger and right arrow appear; if nobody stands
    // further left, the left pair does.
    bool someoneLeft = false;
    for (const auto& hero : record().heroes)
        if (hero.get() != own && hero->position().x < own->position().x) someoneLeft = true;

    const eng::Vec2 q = ownHeroPoint();
    // Fingers from an earlier call are removed first, so repeated calls do not pile them up.
    for (eng::Ptr<eng::Node>* finger : {&m_leftFinger, &m_rightFinger})
        if (*finger) {
            (*finger)->removeFromParent(true);
            finger->reset();
        }
    // The fingers come from the tutorials, which live above the battle.
    if (const auto& finger = pq::navigation().tutorialFinger; finger.filled()) {
        m_rightFinger = finger(1, eng::Vec2(1, -1));
        m_leftFinger = finger(1, eng::Vec2(-1, -1));
    }
    if (m_rightFinger) {
        m_rightFinger->setScale(kFingerScale);
        m_rightFinger->setAnchorPoint(eng::Vec2(0, 0));
        m_rightFinger->setPosition(eng::Vec2(q.x + 90, q.y - 50));
        m_rightFinger->setVisible(false);
        addChild(m_rightFinger, kHintZOrder, 0);
    }
    if (m_leftFinger) {
        if (auto* mirrored = dynamic_cast<eng::Sprite*>(m_leftFinger.get()))
            mirrored->setFlipX(true);
        m_leftFinger->setScale(kFingerScale);
        m_leftFinger->setAnchorPoint(eng::Vec2(0, 0));
        m_leftFinger->setPosition(eng::Vec2(q.x - 100, q.y - 50));
        m_leftFinger->setVisible(false);
        addChild(m_leftFinger, kHintZOrder, 0);
    }
    eng::Node* near = someoneLeft ? m_rightFinger.get() : m_leftFinger.get();
    eng::Node* far = someoneLeft ? m_leftFinger.get() : m_rightFinger.get();
    eng::Node* nearArrow = someoneLeft ? m_rightArrow.get() : m_leftArrow.get();
    eng::Node* farArrow = someoneLeft ? m_leftArrow.get() : m_rightArrow.get();
    if (near) near->setVisible(true);
    if (far) far->setVisible(false);
    if (nearArrow) {
        // The arrow is placed again because the fighter may have moved since initNewTeachAni() put
        // it there.
        nearArrow->setPosition(eng::Vec2(q.x + (someoneLeft ? 130 : -130), q.y - 120));
        nearArrow->setVisible(true);
    }
    if (farArrow) farArrow->setVisible(false);
}

#include "battle/scenes/loading/WBBossNotScaleLayer.h"

#include "battle/scenes/hud/WBadge.h"
#include "battle/scenes/loading/OverlayFrame.h"
#include "battle/scenes/loading/WBBossPlayerName.h"
#include "battle/scenes/loading/WBFace.h"
#include "battle/scenes/loading/WBItemIcon.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WBossHero.h"
#include "engine/Director.h"
#include "protocol/Columns.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"

#include <algorithm>
#include <cmath>

namespace {

/// The battle id of a reserve row of the pairing: a template that only summons use.
constexpr int32_t kReserveId = -1;
/// The room left between two plates moved apart.
constexpr float kPlateGap = 2;

float contentScale() {
    return eng::Director::instance().contentScaleFactor();
}

WBattleGlobal& record() {
    return WBattleGlobal::shared();
}

bool ownCamp(const WChara& chara) {
    const WBossHero* own = record().ownBossHero;
    return own && chara.camp == own->camp;
}

bool sameCharacter(const WChara& a, const WChara& b) {
    return a.charaType == b.charaType && a.battleId == b.battleId;
}

} // namespace

eng::Ptr<WBBossNotScaleLayer> WBBossNotScaleLayer::node() {
    auto layer = eng::Ptr<WBBossNotScaleLayer>::adopt(new WBBossNotScaleLayer());
    layer->init();
    return layer;
}

WBBossNotScaleLayer::WBBossNotScaleLayer() = default;

WBBossNotScaleLayer::~WBBossNotScaleLayer() = default;

bool WBBossNotScaleLayer::init() {
    setAnchorPoint(eng::Vec2(0, 0));
    setPosition(eng::Vec2(0, 0));
    // The boss map loads the marker from its image file.
    m_currentMarker = eng::Sprite::create(kMarker);
    if (!m_currentMarker) m_currentMarker = eng::Sprite::create();
    m_currentMarker->setScale(1);
    m_currentMarker->setVisible(false);
    addChild(m_currentMarker, 0, 0);
    for (const auto& hero : record().bossHeroes) {
        addPlate(hero.get());
        eng::Ptr<WBItemIcon> row = WBItemIcon::node();
        row->setFighter(hero.get());
        row->setVisible(false);
        addChild(row, 0, 0);
        m_itemRows.push_back(row);
    }
    for (const auto& monster : record().guais)
        addPlate(monster.get());
    scheduleUpdate();
    return true;
}

void WBBossNotScaleLayer::addPlate(WChara* chara) {
    if (!chara) return;
    // The character's level and rebirth rank as the kept pairing lists them by battle id.
    int level = 0, rank = 0;
    if (const BossmapRoomMakePairOk* pair = record().bossPairOk.get()) {
        const bool player = chara->isPlayer();
        const auto& ids = player ? pair->playerIds : pair->guaiBattleIds;
        auto at = std::find(ids.begin(), ids.end(), chara->battleId);
        if (at == ids.end() && !player) {
            // A summon is not listed by its id: its template (a reserve row) has its level.
            for (size_t i = 0; i < ids.size() && at == ids.end(); ++i)
                if (ids[i] == kReserveId &&
                    pq::columnAt(pair->guaiNames, int64_t(i)) == chara->name)
                    at = ids.begin() + int64_t(i);
        }
        if (at != ids.end()) {
            const auto i = int64_t(at - ids.begin());
            level = pq::columnAt(player ? pair->levels : pair->guaiLevels, i);
            rank = player ? pq::columnAt(pair->rebirthRanks, i) : 0;
        }
    }
    eng::Ptr<WBBossPlayerName> plate = WBBossPlayerName::create(chara, level, rank);
    // Under the character from the first frame on, not piled up in the corner.
    overlay::placePlate(*plate, chara, false, false, true, 1);
    addChild(plate, 0, 0);
    m_names.push_back(plate);
}

void WBBossNotScaleLayer::pushName(WChara* chara) {
    addPlate(chara);
}

void WBBossNotScaleLayer::deleteName(WChara* chara) {
    for (auto it = m_names.begin(); it != m_names.end(); ++it)
        if ((*it)->chara() == chara) {
            eng::Ptr<WBBossPlayerName> plate = *it;
            m_names.erase(it);
            plate->removeFromParent(true);
            return;
        }
}

// The frame --------------------------------------------------------------------------------------

void WBBossNotScaleLayer::update(float dt) {
    const float keep = overlay::follow(*this, m_followed);
    for (const auto& plate : m_names) {
        const WChara* chara = plate->chara();
        // A plate whose character is gone, has left or is dead shows nobody.
        const bool gone = !chara || chara->isLeft || chara->isDead;
        overlay::placePlate(*plate, chara, gone, chara && chara->isHide != 0,
                            chara && ownCamp(*chara), keep);
    }
    spreadPlates(m_names, window());
    overlay::placeRows(m_itemRows, keep);
    overlay::placeFaces(*this, m_faces);
    const WChara* current = m_current ? m_current() : nullptr;
    const bool shown = current && !current->isDead && !current->isLeft && !current->isHide;
    overlay::placeMarker(*m_currentMarker, shown ? current : nullptr, m_markerOffset,
                         m_markerRising, dt);
}

// Plates, rows, badges ---------------------------------------------------------------------------

eng::Rect WBBossNotScaleLayer::window() const {
    const eng::Size win = eng::Director::instance().winSize();
    const eng::Vec2 bottomLeft = convertToNodeSpace(eng::Vec2(0, 0));
    const eng::Vec2 topRight = convertToNodeSpace(eng::Vec2(win.width, win.height));
    return eng::Rect(bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x,
                     topRight.y - bottomLeft.y);
}

void WBBossNotScaleLayer::spreadPlates(const std::vector<eng::Ptr<WBBossPlayerName>>& plates,
                                       eng::Rect window) {
    std::vector<eng::Rect> placed;
    for (const auto& plate : plates) {
        if (!plate->isVisible()) continue;
        const eng::Rect own = plate->extent();
        const float scale = plate->scaleY();
        const float w = own.size.width * scale, h = own.size.height * scale;
        const eng::Vec2 home = plate->position();
        // The box of the plate at a place, kept inside the window's sides and top: a plate
        // partly in sight, or one of a fighter partly in sight, is shown whole. Below the window
        // a plate may sink out of sight with its fighter (the bottom bar covers that strip), and
        // a plate wholly out of the window stays by its fighter: plates of a crowd off screen do
        // not pile up along the window's edge.
        const WChara* chara = plate->chara();
        const eng::Rect homeBox(home.x + own.minX() * scale, home.y + own.minY() * scale, w, h);
        if (!chara || !(chara->boundingBox().intersects(window) || homeBox.intersects(window)))
            continue;
        auto boxAt = [&](eng::Vec2 at) {
            eng::Rect box(at.x + own.minX() * scale, at.y + own.minY() * scale, w, h);
            if (box.maxX() > window.maxX()) box.origin.x = window.maxX() - w;
            if (box.minX() < window.minX()) box.origin.x = window.minX();
            if (box.maxY() > window.maxY()) box.origin.y = window.maxY() - h;
            return box;
        };
        auto covered = [&](const eng::Rect& box) {
            float area = 0;
            for (const eng::Rect& r : placed) {
                const float x = std::min(box.maxX(), r.maxX()) - std::max(box.minX(), r.minX());
                const float y = std::min(box.maxY(), r.maxY()) - std::max(box.minY(), r.minY());
                if (x > 0 && y > 0) area += x * y;
            }
            return area;
        };
        // The places a plate may take, nearest first: under its fighter, one plate lower (or
        // higher), and half or a whole plate aside. A plate never goes further, so it always names
        // the fighter it stands by; where every place is taken it keeps the one least covered.
        const float dx = w + kPlateGap, dy = h + kPlateGap;
        const eng::Vec2 offsets[] = {{0, 0},        {0, -dy},     {-dx / 2, -dy}, {dx / 2, -dy},
                                     {-dx, 0},      {dx, 0},      {-dx, -dy},     {dx, -dy},
                                     {-dx / 2, dy}, {dx / 2, dy}, {0, dy}};
        eng::Rect best = boxAt(home);
        float bestCovered = covered(best);
        for (const eng::Vec2& offset : offsets) {
            if (bestCovered == 0) break;
            const eng::Rect box = boxAt(home + offset);
            if (const float c = covered(box); c < bestCovered) best = box, bestCovered = c;
        }
        // On whole points, so that the plates' pictures and texts stay sharp and batch alike.
        const eng::Vec2 at(std::round(best.origin.x - own.minX() * scale),
                           std::round(best.origin.y - own.minY() * scale));
        plate->setPosition(at);
        placed.push_back(eng::Rect(at.x + own.minX() * scale, at.y + own.minY() * scale, w, h));
    }
}

void WBBossNotScaleLayer::updateBlood() {
    for (const auto& plate : m_names)
        if (const WChara* chara = plate->chara())
            plate->setLoadingPercent(chara->maxHp > 0 ? float(chara->hp) * 100 / float(chara->maxHp)
                                                      : 0);
}

WBItemIcon* WBBossNotScaleLayer::rowOf(const WChara* chara, bool kindToo) const {
    if (!chara) return nullptr;
    for (const auto& row : m_itemRows)
        if (const auto* fighter = dynamic_cast<const WChara*>(row->fighter()))
            if (kindToo ? sameCharacter(*fighter, *chara) : fighter->battleId == chara->battleId)
                return row.get();
    return nullptr;
}

void WBBossNotScaleLayer::pushItemIcon(WChara* chara, const std::string& imageName) {
    if (WBItemIcon* row = rowOf(chara, true))
        if (eng::Ptr<eng::Sprite> icon = overlay::rowIcon("gameResources/battleitems/" + imageName))
            row->pushItemIcon(icon, nullptr);
}

void WBBossNotScaleLayer::pushItemIcon(WChara* chara, const WBItemSkill& itemSkill, bool withGrey) {
    WBItemIcon* row = rowOf(chara, false);
    if (!row) return;
    eng::Ptr<eng::Sprite> icon = overlay::rowIcon("gameResources/" + itemSkill.icon);
    if (!icon) return;
    eng::Ptr<eng::Sprite> grey = withGrey ? overlay::rowIcon(itemSkill.getNotImgPath()) : nullptr;
    row->pushItemIcon(icon, grey);
}

void WBBossNotScaleLayer::clearAllItemIcon(WChara* chara) {
    if (WBItemIcon* row = rowOf(chara, true)) row->clearAllItems();
}

void WBBossNotScaleLayer::updateIconsWithBigSkill(WChara* chara) {
    if (WBItemIcon* row = rowOf(chara, false)) row->useNotIcon();
}

WBossBadge* WBBossNotScaleLayer::heroShowbadge(WChara* chara) {
    if (!chara) return nullptr;
    eng::Ptr<WBossBadge> badge = WBossBadge::badgeWithHero(chara);
    if (!badge) return nullptr;
    badge->setPosition(eng::Vec2(chara->position().x, chara->position().y + 100 / contentScale()));
    addChild(badge, 0, 0);
    return badge.get();
}

// Emotes -----------------------------------------------------------------------------------------

void WBBossNotScaleLayer::heroShowFace(WChara* chara, int faceId) {
    if (!chara) return;
    for (const auto& face : m_faces)
        if (const auto* fighter = dynamic_cast<const WChara*>(face->fighter());
            fighter && sameCharacter(*fighter, *chara)) {
            eng::Ptr<WBFace> old = face;
            old->removeFromParent(true);
            break;
        }
    eng::Ptr<WBFace> face = WBFace::faceWithFaceId(faceId);
    if (!face) return;
    face->setFighter(chara);
    face->setPosition(chara->position());
    m_faces.push_back(face);
    addChild(face, 0, 0);
}

void WBBossNotScaleLayer::removeChild(eng::Node* child, bool cleanup) {
    std::erase_if(m_faces, [child](const eng::Ptr<WBFace>& face) { return face.get() == child; });
    eng::Layer::removeChild(child, cleanup);
}

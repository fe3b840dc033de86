/*
 * Connects the bottom bar to the own hero: it copies the hero's values into the display, turns a
 * used slot into a battle event and a server request, and manages the tutorial hints that come and
 * go with the bar. The hero is looked up in the shared battle record on each call, and the owning
 * HUD leads to the battle layer; either may be missing, and the work that needs it is then
 * skipped.
 */
#include "battle/scenes/hud/WHudBottomBar.h"

#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/hud/WHud.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "net/NetSocketConnection.h"
#include "protocol/battle/BattleMessages.h"
#include "ui/WDialog.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int kAlternatingSides = 3;

WHero* ownHero() {
    return WBattleGlobal::shared().ownHero;
}

} // namespace

eng::Ptr<WHudBottomBar> WHudBottomBar::create(WHud* owner) {
    auto bar = eng::Ptr<WHudBottomBar>::adopt(new WHudBottomBar(owner));
    const WHero* own = ownHero();
    // Camp counts only outside battle type 3, where the HUD places fighters alternately whatever
    // their camp.
    bar->build(own && own->camp != 0 && WBattleGlobal::shared().battleType != kAlternatingSides);
    return bar;
}

WHudBottomBar::WHudBottomBar(WHud* owner) : owner_(owner) {}

WHudBottomBar::~WHudBottomBar() = default;

// Points into the hero's own slot array, so the result must not outlive the hero. The index is not
// checked here and must be in range.
const WBItem* WHudBottomBar::ownSlot(int index) const {
    const WHero* own = ownHero();
    return own ? &own->itemSlots[size_t(index)] : nullptr;
}

void WHudBottomBar::updateHud() {
    WHero* own = ownHero();
    if (!own) return;
    showOwn({own->hp, own->maxHp, own->energy, own->maxEnergy, own->sealFlag != 0,
             own->isGravity != 0});

    if (!WHud::tutorialHintsOn() || own->hp > kFloodHintHp) return;
    bool hasFlood = false;
    for (int i = 0; i < kSlots; ++i) {
        // The second group of slots starts at kSlots, so the loop looks at props and not at
        // skills.
        if (own->itemSlots[kSlots + i].itemId != kFloodItemId) continue;
        hasFlood = true;
        if (floodHint_ || !floodHintAllowed_) continue;
        const float s = eng::Director::instance().contentScaleFactor();
        floodHint_ = WDialog::node();
        floodHint_->setDialogPosition(eng::Vec2(100 / s, 320 / s));
        floodHint_->pushString(WKVT_GLOBAL.getClientText("E_BATTLE_TEACH_UES_FLOOD"));
        floodHint_->autoAdaptDialog(false, false);
        addChild(floodHint_, 1, 0);
        // A hint created under a closed bar stays hidden until openBar shows it.
        if (closed_) floodHint_->setVisible(false);
        // Allows the hint once; useSlot also clears this flag, so using the item first prevents
        // it.
        floodHintAllowed_ = false;
    }
    // The item is gone from the slots, so its hint goes too.
    if (!hasFlood) removeFloodHint();
}

void WHudBottomBar::removeFloodHint() {
    if (!floodHint_) return;
    floodHint_->removeFromParent(true);
    floodHint_.reset();
}

void WHudBottomBar::useSlot(WBItem& slot, bool isSkill) {
    WHero* own = ownHero();
    if (!own) return;
    if (!isSkill && slot.itemId == kFloodItemId && WHud::tutorialHintsOn()) {
        floodHintAllowed_ = false;
        removeFloodHint();
    }
    // The battle acts on the use before the server is told; without a connection only the server
    // message is dropped.
    if (GameFrontLayer* layer = owner_ ? owner_->frontLayer() : nullptr)
        layer->SendMsgUseSkill(own->playerId, slot.itemId);
    slot.setShow(isSkill);
    auto message = std::make_unique<BATTLE_SkillEquip>();
    message->roomId = WBattleGlobal::shared().roomId;
    message->playerId = own->playerId;
    message->count = 1;
    message->skillIds = {slot.itemId};
    if (NetSocketConnection* connection = WKVT_GLOBAL.getConnection())
        connection->send(std::move(message), false);
}

void WHudBottomBar::openBar() {
    // The hints change only when slide reports true.
    if (slide(true)) showTutorialFinger(true);
}

void WHudBottomBar::closeBar() {
    if (slide(false)) showTutorialFinger(false);
}

void WHudBottomBar::showTutorialFinger(bool show) {
    if (!WHud::tutorialHintsOn()) return;
    if (floodHint_) floodHint_->setVisible(show);
    // The battle layer's two drag hints on the own hero: the bar shows the one the hero faces.
    GameFrontLayer* layer = owner_ ? owner_->frontLayer() : nullptr;
    const WHero* own = ownHero();
    if (!layer || !own) return;
    eng::Node* first = layer->m_tutorialFinger.get();
    eng::Node* second = layer->m_tutorialFinger2.get();
    if (!show) {
        // The drag hint that is showing goes with the bar.
        if (first && first->isVisible())
            first->setVisible(false);
        else if (second)
            second->setVisible(false);
        return;
    }
    if (!first || !second) return;
    // Only the hint for the hero's present facing is shown.
    if (own->leftRight == 1)
        first->setVisible(true);
    else
        second->setVisible(true);
}

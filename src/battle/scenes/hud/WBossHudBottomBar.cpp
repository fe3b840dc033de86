/*
 * Fills the bar and carries out its presses for the own hero, who is looked up in the shared
 * record on each call, so a missing hero simply leaves the bar unchanged. Only the bar's colour is
 * settled once, in create.
 */
#include "battle/scenes/hud/WBossHudBottomBar.h"

#include "battle/scenes/BossGameFrontLayer.h"
#include "battle/scenes/hud/WBossHud.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "net/NetSocketConnection.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "ui/UiState.h"

namespace {

WBossHero* ownChara() {
    return WBattleGlobal::shared().ownBossHero;
}

} // namespace

eng::Ptr<WBossHudBottomBar> WBossHudBottomBar::create(WBossHud* owner) {
    auto bar = eng::Ptr<WBossHudBottomBar>::adopt(new WBossHudBottomBar(owner));
    const WBossHero* own = ownChara();
    // The own hero must be in the record by now: without one the bar is not red, and a later hero
    // does not change that.
    bar->red_ = own && own->camp != 0;
    bar->build(bar->red_);
    return bar;
}

WBossHudBottomBar::WBossHudBottomBar(WBossHud* owner) : owner_(owner) {}

WBossHudBottomBar::~WBossHudBottomBar() = default;

const WBItem* WBossHudBottomBar::ownSlot(int index) const {
    const WBossHero* own = ownChara();
    // The index is not checked here; callers must keep it within itemSlots.
    return own ? &own->itemSlots[size_t(index)] : nullptr;
}

void WBossHudBottomBar::updateHud() {
    if (const WBossHero* own = ownChara())
        showOwn({own->hp, own->maxHp, own->energy, own->maxEnergy, own->sealFlag != 0,
                 own->isGravity != 0});
}

void WBossHudBottomBar::useSlot(WBItem& slot, bool isSkill) {
    WBossHero* own = ownChara();
    if (!own) return;
    // A missing layer or connection skips just that step, so the slot still shows its use.
    if (BossGameFrontLayer* layer = owner_ ? owner_->battleLayer() : nullptr)
        layer->SendMsgUseSkill(own->charaType, own->battleId, slot.itemId);
    slot.setShow(isSkill);
    auto message = std::make_unique<BOSSMAPBATTLE_SkillEquip>();
    message->roomId = WBattleGlobal::shared().roomId;
    message->charaType = own->charaType;
    message->charaId = own->battleId;
    message->count = 1;
    message->skillIds = {slot.itemId};
    if (NetSocketConnection* connection = pq::ui::connection())
        connection->send(std::move(message), false);
}

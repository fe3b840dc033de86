#pragma once
// The boss-map side of a stand-in battlefield that does nothing of its own: its lists are the
// record's, every camera move is done at once, and there is no pet, no boss, no shield and no
// story. A test's field derives from it and overrides what the test watches.
#include "battle/sim/BossField.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WBossHero.h"

#include <string>
#include <vector>

namespace battletest {

class QuietBossField : public BossField {
public:
    std::vector<eng::Ptr<WBossHero>>& bossHeroes() override {
        return WBattleGlobal::shared().bossHeroes;
    }
    std::vector<eng::Ptr<WChara>>& bossMonsters() override { return WBattleGlobal::shared().guais; }
    void SendMsgFly(b2Vec2, b2Vec2, int) override {}
    void SendMsgZoomOut() override {}
    void SendMsgZoomToTarget(int) override {}
    void SendMsgZoomOutView() override {}
    void SendMsgCentrePause() override {}
    void SendMsgPlayerGetShield() override {}
    void SendMsgPlayerLossShield() override {}
    void CurActionOver() override {}
    WChara* GetOldChara() const override { return nullptr; }
    WBossPet* GetCurrentPet() const override { return nullptr; }
    WChara* GetCharaById(int) const override { return nullptr; }
    WChara* getBossOfKind(int) const override { return nullptr; }
    WChara* getWorldBoss1() const override { return nullptr; }
    bool getCurrentPetShootFace() const override { return false; }
    bool isPetAttack() const override { return false; }
    bool bossGameOver() const override { return false; }
    bool getStartSpeedNormal2(b2Vec2, b2Vec2, b2Vec2&) const override { return false; }
    void setPendingTalk(const std::string&) override {}
    bool centerOnPoint(b2Vec2, float) override { return true; }
    bool zoomToScaleAndPoint(float, b2Vec2, float) override { return true; }
    float defaultScale() const override { return 1; }
    void showTimer(bool) override {}
    void castBoss3Skill() override {}
    void Boss3GettingAnim() override {}
    void castBoss31Skill_PowerUp(bool) override {}
    void Boss3GetPowerEnd() override {}
    void showBoss3Shield(bool) override {}
    void castBoss32Skill_ChangePos(const std::vector<WBossHero*>&) override {}
    WChara* boss3Shield() const override { return nullptr; }
};

} // namespace battletest

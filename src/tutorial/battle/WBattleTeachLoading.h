#pragma once
/// The loading scene of the first tutorial's battle: the new-player loading with the first
/// tutorial's map, a monster dressed like a player, and the room hall when loading fails.
#include "tutorial/battle/WBattleNewTeachLoading.h"

#include <string>
#include <vector>

class WBattleTeachLoading : public WBattleNewTeachLoading {
public:
    static constexpr const char* kMap = "map08";
    static constexpr int kSkillPercent = 30;

    static eng::Ptr<WBattleTeachLoading> scene();
    /// The monster's look: its four equipment parts.
    static std::vector<std::string> monsterLook();
    std::string describe() const override { return "WBattleTeachLoading"; }

protected:
    WBattleTeachLoading() = default;
    void addBackdrop() override;
    std::unique_ptr<AbstractData> infoRequest() const override;
    int skillPercent() const override { return kSkillPercent; }
    void takeInfo(PlayerGetPlayerInfoOk& info) override;
    void buildMonster() override;
    void startBattle() override;
    void leaveAfterFailure() override;
};

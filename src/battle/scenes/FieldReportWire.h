#pragma once
/// Turns the reports of a battlefield's bodies into the messages of the battle families and
/// hands each to a sender at once, in the order the bodies report them: the one place that
/// knows how a hurt, a freeze, a summon or a monster's shot is written for the server. A boss
/// map's summons also play here through the field's `BossField::SendMsgBuildGuai`, as the
/// relay plays them on the other clients. UI thread only.
#include "battle/sim/FieldReports.h"

#include <functional>
#include <memory>

class AbstractData;
class BattleField;

class FieldReportWire final : public FieldReports {
public:
    using Sender = std::function<void(std::unique_ptr<AbstractData>)>;

    /// `field` is the battlefield whose bodies report (its lists give the places a monster's
    /// shot and a skill's move carry); `send` puts a message on the connection.
    FieldReportWire(BattleField& field, Sender send);

    void report(const fieldreport::Hurt& r) override;
    void report(const fieldreport::Frozen& r) override;
    void report(const fieldreport::LeftField& r) override;
    void report(const fieldreport::RevivalPoint& r) override;
    void report(const fieldreport::BossHurt& r) override;
    void report(const fieldreport::MonstersGone& r) override;
    void report(const fieldreport::ChestTouched& r) override;
    void report(const fieldreport::BossRevivalPoint& r) override;
    void report(const fieldreport::BossLeftField& r) override;
    void report(const fieldreport::HeroesMoved& r) override;
    void report(const fieldreport::MonsterShot& r) override;
    void report(const fieldreport::MonsterBlow& r) override;
    void report(const fieldreport::MonsterWalk& r) override;
    void report(const fieldreport::Summons& r) override;

private:
    BattleField& field_;
    Sender send_;
};

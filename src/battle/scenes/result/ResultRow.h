#pragma once
/// A fighter's row on a result screen, as far as both kinds of battle count it: the gained
/// experience counted into the bar one point per step (the gain spread over 3 s), the row done
/// once the gain is used up. Each screen says what one point does.
#include "battle/scenes/result/ResultRules.h"
#include "engine/Node.h"

namespace eng {
class Label;
class ProgressTimer;
} // namespace eng

class ResultRow : public eng::Node {
public:
    ~ResultRow() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    bool finished() const { return finished_; }
    const pq::result::ExpCount& count() const { return count_; }
    eng::ProgressTimer* bar() const { return bar_.get(); }
    eng::Label* barText() const { return barText_.get(); }

protected:
    ResultRow();
    /// Whether the row counts at all (it is done at once otherwise).
    virtual bool counts() const { return true; }
    /// One point of the gain.
    virtual void countPoint() = 0;
    void finish();

    pq::result::ExpCount count_;
    float step_ = 3.0f;
    float elapsed_ = 0;
    bool finished_ = false;
    eng::Ptr<eng::ProgressTimer> bar_;
    eng::Ptr<eng::Label> barText_;
    eng::Ptr<eng::Label> gainLabel_;
};

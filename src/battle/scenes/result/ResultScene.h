#pragma once
/// The scene that the screens after a battle stand in: their layer, the notice layer above it,
/// scaled from the 960 x 640 design to the window. Leaving it drops the pictures that nothing
/// holds any more, so a battle's pictures do not stay for the rest of the session.
#include "base/Format.h"
#include "battle/scenes/result/ResultRules.h"
#include "engine/Geometry.h"
#include "protocol/Columns.h"
#include "ui/WuiScene.h"

#include <string>

class WHero;
namespace eng {
class Label;
class ProgressTimer;
} // namespace eng

class ResultScene : public WuiScene {
public:
    /// The scene around `layer`; null without a layer.
    static eng::Ptr<ResultScene> wrap(eng::Node* layer);
    ~ResultScene() override;
    void onExit() override;
    std::string describe() const override { return "ResultScene"; }

protected:
    ResultScene() = default;
};

namespace pq::result {

/// Puts a screen's content and the notice layer above it into `scene`, scaled from the
/// 960 x 640 design to the window.
void fitToDesign(eng::Scene& scene, eng::Node* content);

/// Shows a fighter's display figure on `parent`: scaled down, beaten when its side lost,
/// mirrored on the right side (1).
void placeFigure(WHero* hero, eng::Node* parent, int side, int winningCamp, eng::Vec2 at);
/// The fireworks and the win and lose effects, the winners' on their side.
void addEndEffects(eng::Node* parent, int winningCamp, int battleType);

/// A fighter's name over its result row. A name wider than its box runs through it as a
/// marquee; one that fits stands still in the middle, so that it is never seen cut.
eng::Ptr<eng::Node> rowNameLabel(const std::string& name, eng::Vec2 at,
                                 eng::Size box = eng::Size(110, 40));
/// The five numbers of a result row, top down; the last one's label (the gain).
eng::Label* addRowNumbers(eng::Node* row, const std::string (&texts)[5]);
/// The five numbers of row `index` of either battle's game over (see `addRowNumbers`), and the
/// experience the row counts up from; the gain's label.
template <typename GameOver>
eng::Label* addRowResult(eng::Node* row, const GameOver& m, int index, ExpCount& count) {
    const int gain = pq::columnAt(m.expGained, index);
    const std::string stats[] = {
        itoa(pq::columnAt(m.percentValues, index)) + "%",
        itoa(pq::columnAt(m.statValues1, index)),
        itoa(pq::columnAt(m.statValues2, index)),
        itoa(pq::columnAt(m.statValues3, index)),
        itoa(gain),
    };
    count.remainingGain = gain;
    count.counter = pq::columnAt(m.exp, index);
    count.requirement = pq::columnAt(m.expMax, index);
    count.nextRequirement = pq::columnAt(m.nextExpMax, index);
    return addRowNumbers(row, stats);
}
/// The experience bar of a result row with its caption; the bar is null when its picture is
/// missing.
struct RowBar {
    eng::Ptr<eng::ProgressTimer> bar;
    eng::Ptr<eng::Label> caption;
    void show(int counter, int requirement);
};
RowBar addRowBar(eng::Node* row, int counter, int requirement);

/// The rows stand in front of the fighters' figures: a figure's frame reaches up to its row's
/// experience bar, and the row's figures stay readable over it.
inline constexpr int kRowOrder = 1;

} // namespace pq::result

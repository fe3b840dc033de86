#pragma once
/// The rules of the ranked season screens as plain functions: which rows of the season reply
/// can be drawn, what a row and the standing show, where the days label sits, the start
/// button's countdown, and the cells of the tier table in the rules popup.
#include <cstdint>
#include <string>
#include <vector>

struct QualifyingEnterRoomOk;

namespace pq::rooms {

/// Ranked tiers run from 1 to 14; 0 is none.
inline constexpr int kFirstTier = 1, kLastTier = 14;
/// The room record's battle mode of a ranked battle.
inline constexpr int kRankedBattleMode = 4;
/// The start button waits this long for a match before it opens again.
inline constexpr int kStartCountdown = 30;
/// The season screen shows this many rewards.
inline constexpr int kShownRewards = 2;

/// Rows of the ranking that can be drawn: the shortest of its six columns.
size_t rankingRows(const QualifyingEnterRoomOk& reply);
/// Rewards that can be drawn: the shortest reward column, at most two.
size_t rewardRows(const QualifyingEnterRoomOk& reply);

/// The badge of a tier, or empty for a tier outside 1..14.
std::string tierBadge(int32_t tier);
/// The client-text key of a tier's name ("E_RANK" and the number).
std::string tierNameKey(int32_t tier);
/// A rate in hundredths of a percent as the list shows it ("12.34%").
std::string rateText(int32_t rate);
/// The x of the days-left digits: two digits start further left.
float daysLabelX(int32_t days);

/// The start button's wait for a match: 30 s from a press, then the button opens again; a
/// refused match opens it at once.
class StartCountdown {
public:
    /// A press: the wait begins at 30.
    void start();
    /// One second passed; true when the wait ended with this tick (the button opens).
    bool tick();
    /// The match was refused: the wait ends now.
    void stop();
    bool running() const { return running_; }
    int value() const { return value_; }

private:
    int value_ = kStartCountdown;
    bool running_ = false;
};

/// One cell of the rules popup's tier table.
struct TierCell {
    enum Kind { Head, Number, Name, Badge } kind;
    /// The client-text key for heads and names, the text for numbers, the picture for badges.
    std::string content;
    float x, y;
};
/// The tier table below the rules text: three heads above each of two columns, then tiers 1-7
/// on the left and 8-14 on the right, one row every 39 pixels down from `top`.
std::vector<TierCell> tierTable(float top);

} // namespace pq::rooms

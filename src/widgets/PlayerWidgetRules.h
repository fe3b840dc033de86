#pragma once
/// The arithmetic and texts behind the player widgets, as plain functions: the critical-rate
/// preview, the attribute rows, the title row, the experience bar's fill and one step of the
/// counting animation.
#include <string>
#include <string_view>

namespace pq::playerwidgets {

/// The critical rate shown for a change: `a` / 100 when `a` is set; otherwise the preview
/// 100 x sqrt(min(c, 10000) / 10000 / b), which is 0 when `c` or `b` is 0.
float getDefense(int a, int b, int c);

/// An attribute row: "caption:value" when nothing changes, otherwise the value followed by the
/// sign and size of the change ("caption:500+20").
std::string statusRow(std::string_view caption, int value, int oldValue, int newValue);
/// The critical-rate row: "caption:12.34%".
std::string critRow(std::string_view caption, float percent);

/// The title row: "[title]" without a leading bracketed tag (a "]" within the first five
/// characters ends one), cut to a width of 12; "[none]" with the given text when empty.
std::string titleRow(const std::string& title, const std::string& noTitle);

/// The experience bar's fill in percent; 0 when nothing is needed for the next level.
float expPercent(int current, int needed);

/// How far a counting value moves towards its target in one step: half the distance (towards
/// zero) while it is 10 or more, otherwise one.
int countStep(int shown, int target);

/// A value as the attribute rows show it: "%d", or in percent "%.2f%" of value / 100.
std::string valueText(int value, bool percent);

} // namespace pq::playerwidgets

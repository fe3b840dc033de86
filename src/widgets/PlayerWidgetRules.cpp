#include "widgets/PlayerWidgetRules.h"

#include "base/Format.h"
#include "core/WUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pq::playerwidgets {

namespace {
constexpr int kRateCap = 10000;
constexpr int kTitleWidth = 12;
/// A leading tag ends with "]" within this many characters.
constexpr int kTagLength = 5;

/// The byte offset after the first `count` UTF-8 characters.
size_t afterCharacters(const std::string& text, int count) {
    size_t i = 0;
    for (int n = 0; n < count && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return i;
}
} // namespace

float getDefense(int a, int b, int c) {
    if (a != 0) return float(a) / 100.0f;
    // No divisor or a negative value would give no number at all (a division by zero or the
    // root of a negative rate): no preview then.
    if (c <= 0 || b <= 0) return 0;
    const float rate = float(std::min(c, kRateCap)) / float(kRateCap) / float(b);
    return 100.0f * std::sqrt(rate);
}

std::string statusRow(std::string_view caption, int value, int oldValue, int newValue) {
    if (oldValue == newValue) return Format("%s:%d", caption, value);
    const char* sign = newValue < oldValue ? "-" : "+";
    return Format("%s:%d%s%d", caption, value, sign, std::abs(newValue - oldValue));
}

std::string critRow(std::string_view caption, float percent) {
    return Format("%s:%.2f%%", caption, percent);
}

std::string titleRow(const std::string& title, const std::string& noTitle) {
    if (title.empty()) return Format("[%s]", noTitle);
    std::string rest = title;
    const size_t bracket = rest.find(']');
    if (bracket != std::string::npos && bracket < afterCharacters(rest, kTagLength))
        rest = rest.substr(bracket + 1);
    return Format("[%s]", WUtil::getLimitedString(rest, kTitleWidth));
}

float expPercent(int current, int needed) {
    if (needed == 0) return 0;
    return float(current) * 100.0f / float(needed);
}

int countStep(int shown, int target) {
    const int difference = target - shown;
    if (difference == 0) return 0;
    if (std::abs(difference) >= 10) return difference / 2;
    return difference > 0 ? 1 : -1;
}

std::string valueText(int value, bool percent) {
    if (percent) return Format("%.2f%%", float(value) / 100.0f);
    return Format("%d", value);
}

} // namespace pq::playerwidgets

/*
 * Works out one star upgrade from the column-wise star table. next() reads the row at the item's
 * grade and the row before it, then adds the difference of their percents to the item's current
 * attributes. The table is read through at(), so a short column leads to an empty result instead
 * of a read past its end. Nothing here keeps state: next() takes the lucky factor as a plain
 * number, and missingLevel() is a separate check that next() does not make.
 */
#include "protocol/star/StarStep.h"

#include <vector>

namespace pq::star_step {

namespace {

std::optional<int32_t> at(const std::vector<int32_t>& column, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= column.size()) {
        return std::nullopt;
    }
    return column[static_cast<size_t>(index)];
}

// cur + base x (q / 100), q the growth this step adds, in single precision and truncated.
int32_t grown(int32_t current, int32_t base, int32_t percent) {
    // The growth is taken from the base value, not the current one, so earlier steps do not
    // compound: current 230, base 200 and 25 percent give 230 + 50 = 280.
    const float value = static_cast<float>(current) +
                        static_cast<float>(base) * (static_cast<float>(percent) / 100.0F);
    return static_cast<int32_t>(value);
}

} // namespace

std::optional<TableRow> row(const StarGetStarsInfoOk& table, int32_t index) {
    const auto rate = at(table.successRates, index);
    const auto cost = at(table.costs, index);
    const auto hp = at(table.hpRates, index);
    const auto defence = at(table.defenceRates, index);
    const auto attack = at(table.attackRates, index);
    const auto level = at(table.requiredLevels, index);
    if (!rate || !cost || !hp || !defence || !attack || !level) {
        return std::nullopt;
    }
    return TableRow{*rate, *cost, *hp, *defence, *attack, *level};
}

float luckyFactor(bool luckyStone, int32_t bonus) {
    return luckyStone ? 1.0F + static_cast<float>(bonus) * 0.0001F : 1.0F;
}

int32_t shownRate(int32_t rate, float lucky) {
    // The integer division drops the fraction before the factor applies: rate 4550 with a factor
    // of 1.1 is 45 x 1.1 = 49.5, shown as 49, where 45.5 x 1.1 would have shown 50.
    return static_cast<int32_t>(static_cast<float>(rate / 100) * lucky);
}

bool showsAttack(int32_t kind) {
    return kind == 0 || kind == 1;
}

bool showsDefence(int32_t kind, int32_t subKind) {
    return (kind == 2 && subKind >= 1 && subKind <= 4) || kind == 3 || kind == 4;
}

std::optional<Step> next(const StarGetStarsInfoOk& table, const Item& item, float lucky) {
    if (item.grade < 0 || item.grade >= kTopGrade) {
        return std::nullopt;
    }
    const auto now = row(table, item.grade);
    if (!now) {
        return std::nullopt;
    }
    // Stays all zero at grade 0, so the first step adds the full percents of row 0.
    TableRow before;
    if (item.grade >= 1) {
        const auto previous = row(table, item.grade - 1);
        if (!previous) {
            return std::nullopt;
        }
        before = *previous;
    }
    Step step;
    step.from = item.grade;
    step.rate = now->rate;
    step.shownRate = shownRate(now->rate, lucky);
    step.cost = now->cost;
    step.attack = item.attack;
    step.defence = item.defence;
    step.hp = item.hp;
    // The table's percents are cumulative: a step adds what its row holds beyond the last one.
    if (showsAttack(item.kind)) {
        step.attack =
            grown(item.attack, item.baseAttack, now->attackPercent - before.attackPercent);
    } else if (showsDefence(item.kind, item.subKind)) {
        step.defence =
            grown(item.defence, item.baseDefence, now->defencePercent - before.defencePercent);
        // Items that show defence grow in hp as well; items that show attack leave both as they
        // were.
        step.hp = grown(item.hp, item.baseHp, now->hpPercent - before.hpPercent);
    }
    return step;
}

std::optional<int32_t> missingLevel(const StarGetStarsInfoOk& table, int32_t from,
                                    int32_t playerLevel, int32_t rebirths) {
    if (rebirths >= 1) {
        return std::nullopt;
    }
    // Looks at row 0 and the row of the step itself: from star 2 that is rows 0 and 2, not 1. The
    // first unmet level is returned, and a row the column lacks asks for nothing.
    for (int32_t index = 0; index <= from && index <= 2; ++index) {
        if (index != 0 && index != from) {
            continue;
        }
        const auto level = at(table.requiredLevels, index);
        if (level && playerLevel < *level) {
            return *level;
        }
    }
    return std::nullopt;
}

} // namespace pq::star_step

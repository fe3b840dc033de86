// The tutorial battle's rules that need no running battle: how the typewriter steps through a
// line, where a stored step resumes, and the step counter the script is built on.
#include "tutorial/battle/GameFrontNewTeachLayer.h"
#include "tutorial/battle/PrintDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> typed(const std::string& line) {
    std::vector<std::string> steps;
    std::string shown;
    while (size_t n = PrintDialog::nextStep(line, shown.size())) {
        shown.append(line, shown.size(), n);
        steps.push_back(shown);
    }
    return steps;
}

TEST(TeachBattle, TypewriterStepsNeverCutACharacter) {
    // Seven one-byte characters: 3, 6, then the rest.
    EXPECT_EQ(typed("abcdefg"), (std::vector<std::string>{"abc", "abcdef", "abcdefg"}));
    // Three-byte characters come one a step.
    EXPECT_EQ(typed("你好吗"), (std::vector<std::string>{"你", "你好", "你好吗"}));
    // A two-byte character that a three-byte step would cut is taken whole.
    const std::string mixed = "aé你b";
    for (const std::string& step : typed(mixed)) {
        ASSERT_FALSE(step.empty());
        const unsigned char next = step.size() < mixed.size() ? mixed[step.size()] : 0;
        EXPECT_NE(next & 0xC0, 0x80) << "a step ends inside a character: " << step;
    }
    EXPECT_EQ(typed(mixed).back(), mixed);
    EXPECT_TRUE(typed("").empty());
}

TEST(TeachBattle, StoredStepsBelowTheFirstResumePointStartThere) {
    struct Case {
        int stored, resumed;
    };
    for (Case c : {Case{0, 3}, Case{1, 3}, Case{2, 3}, Case{3, 3}, Case{17, 17}, Case{26, 26}})
        EXPECT_EQ(GameFrontNewTeachLayer::resumeStep(c.stored), c.resumed) << c.stored;
}

TEST(TeachBattle, TheStepCounterAnswersOnceForItsTarget) {
    myStep s;
    s.advance();
    s.advance(); // count 2, target 2
    s.count = 0;
    std::vector<bool> answers;
    for (int k = 0; k < 3; ++k)
        answers.push_back(s.checkStep());
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(s.count, 0);
}

} // namespace

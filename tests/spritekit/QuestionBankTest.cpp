// The question-bank reader: subjects, classes and questions read by place, and every id, count
// and offset checked against the file.
#include "KitTestSupport.h"
#include "spritekit/zrQoxTiFunc.h"

using namespace kittest;

namespace {

struct Question {
    std::string text;
    int right = 0;
    std::vector<std::string> answers, pictures, sounds;
};

/// One subject with one class of questions (all of type 0 but the last, of type 2).
std::string bank(const std::string& subject, const std::vector<Question>& questions) {
    Bytes q;
    std::vector<size_t> at;
    // Questions are placed after a fixed header whose size is known below.
    const size_t header = 16 + 4 + 64 + 4 + (4 + 64 + 16) + 4 * questions.size();
    for (const Question& item : questions) {
        at.push_back(header + q.s.size());
        q.i16(int(item.text.size()))
            .raw(item.text)
            .i32(item.right)
            .i32(int64_t(item.answers.size()));
        for (const auto& a : item.answers)
            q.i16(int(a.size())).raw(a);
        q.i32(int64_t(item.pictures.size()));
        for (const auto& p : item.pictures)
            q.i32(int64_t(p.size())).raw(p);
        q.i32(int64_t(item.sounds.size()));
        for (const auto& s : item.sounds)
            q.i32(int64_t(s.size())).raw(s);
    }
    Bytes b;
    b.raw(std::string(16, '\0')).i32(1);
    b.raw(std::string(2, '\0')).name(subject, 62);
    const size_t classTable = b.s.size() + 4;
    b.i32(int64_t(classTable));
    b.i32(1).raw(std::string(64, '\0'));
    int count0 = int(questions.size()) - 1;
    b.i32(count0).i32(0).i32(1).i32(int64_t(b.s.size() + 4));
    for (size_t a : at)
        b.i32(int64_t(a));
    EXPECT_EQ(b.s.size(), header);
    return b.s + q.s;
}

class QuestionBankTest : public KitTest {};

TEST_F(QuestionBankTest, ReadsQuestionsBySubjectAndClass) {
    std::string subject(62, 's'); // a name filling its whole field
    write("banks/quiz.dat", bank(subject, {{"2 + 2?", 1, {"3", "4"}, {"a.png"}, {"ding.mp3"}},
                                           {"Sky colour?", 0, {"blue"}, {}, {}}}));
    zrQoxTiFunc bank("banks/quiz.dat");
    ASSERT_TRUE(bank.isOpen());
    EXPECT_EQ(bank.baseName(), "/quiz");
    EXPECT_EQ(bank.getSubjectMax(), 1);
    EXPECT_EQ(bank.getSubjectID(subject), 0);
    EXPECT_EQ(bank.getSubjectID("s"), -1);
    EXPECT_EQ(bank.getClassMax(0), 1);
    EXPECT_EQ(bank.getTiMax(0, 0, 0), 1);
    EXPECT_EQ(bank.getTiMax(0, 0, 2), 1);
    EXPECT_EQ(bank.getTiMax(0, 0, 9), 2);
    EXPECT_EQ(bank.getTiIdByIndex(0, 0, 0, 2), 1);

    ASSERT_TRUE(bank.loadTi(0, 0, 0));
    EXPECT_EQ(bank.getTiContent(), "2 + 2?");
    EXPECT_EQ(bank.getTiTrueAnswerIndex(), 1);
    ASSERT_EQ(bank.getTiAnswerMax(), 2);
    EXPECT_EQ(bank.getTiAnswerContent(1), "4");
    EXPECT_EQ(bank.getTiPicName(0), "/quiz/a.png");
    EXPECT_EQ(bank.getTiSoundName(0), "/quiz/ding.mp3");
    EXPECT_EQ(bank.getTiAnswerContent(2), "");
    EXPECT_EQ(bank.getTiPicName(-1), "");

    ASSERT_TRUE(bank.loadTi(0, 0, 1));
    EXPECT_EQ(bank.getTiContent(), "Sky colour?");
    EXPECT_EQ(bank.getTiPicMax(), 0);
    // Ids, classes and subjects outside the file.
    EXPECT_FALSE(bank.loadTi(0, 0, 2));
    EXPECT_FALSE(bank.loadTi(0, 1, 0));
    EXPECT_FALSE(bank.loadTi(1, 0, 0));
    EXPECT_FALSE(bank.loadTi(0, 0, -1));
    EXPECT_EQ(bank.getTiContent(), "Sky colour?"); // the last good question stays
    EXPECT_EQ(bank.getClassMax(5), 0);

    zrQoxTiFunc plain("quiz");
    EXPECT_EQ(plain.baseName(), "quiz");
    EXPECT_FALSE(plain.isOpen());
    EXPECT_EQ(plain.getSubjectMax(), 0);
    EXPECT_FALSE(plain.loadTi(0, 0, 0));
    EXPECT_EQ(zrQoxTiFunc("a\\b/c.d.e").baseName(), "\\b/c.d");
}

TEST_F(QuestionBankTest, CutOrDamagedBanksReadAsNothing) {
    const std::string good =
        bank("maths", {{"q", 0, {"a", "b"}, {"p"}, {"s"}}, {"r", 0, {}, {}, {}}});
    for (size_t n = 0; n < good.size(); n += 3) {
        write("banks/cut.dat", good.substr(0, n));
        zrQoxTiFunc cut("banks/cut.dat");
        for (int id = -1; id < 3; ++id)
            if (cut.loadTi(0, 0, id)) {
                cut.getTiContent();
                cut.getTiAnswerContent(0);
                cut.getTiPicName(0);
            }
    }
    // The first question replaced by one whose text runs past the end, then by one with a
    // huge answer count.
    std::string header = good.substr(0, 16 + 4 + 64 + 4 + 4 + 64 + 16 + 8);
    write("banks/bad.dat", header + Bytes().i16(500).raw("short").s);
    zrQoxTiFunc bad("banks/bad.dat");
    EXPECT_FALSE(bad.loadTi(0, 0, 0));
    write("banks/many.dat", header + Bytes().i16(1).raw("q").i32(0).i32(0x7FFFFFFF).s);
    zrQoxTiFunc many("banks/many.dat");
    EXPECT_FALSE(many.loadTi(0, 0, 0));
}

} // namespace

// The purchase archive: what it keeps through a cut or damaged file, what it refuses to write,
// and that a process killed at any moment of a write loses no complete record.
#include "economy/recharge/PurchaseArchive.h"

#include "base/Log.h"
#include "core/LocalFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using pq::purchase::ArchiveRecord;

/// A damaged archive is logged as a warning, expected here.
struct Quiet {
    // The old threshold is put back by the destructor, so it returns even when a failed ASSERT
    // leaves the test early.
    pq::LogLevel before = pq::logThreshold();
    Quiet() { pq::setLogThreshold(pq::LogLevel::Error); }
    ~Quiet() { pq::setLogThreshold(before); }
};

class PurchaseArchiveTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time apart, and remove_all clears
        // what an earlier run with the same id left behind.
        dir = fs::temp_directory_path() / ("pq-archive-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / pq::purchase::kArchiveFile).string();
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    std::string path;
};

// Records depend only on their index, so records(2) is exactly the start of records(3), and a file
// can be checked knowing just its number of records. Receipt lengths vary: 40, 47 and 54 bytes for
// the first three.
std::vector<ArchiveRecord> records(size_t n) {
    std::vector<ArchiveRecord> out;
    for (size_t i = 0; i < n; ++i)
        out.push_back({"tx-" + std::to_string(i), std::string(40 + i * 7 % 300, 'r'), 7, "Coral"});
    return out;
}

TEST_F(PurchaseArchiveTest, RecordsComeBackInOrderAndRemovalTakesOnlyTheFirstOfAnId) {
    EXPECT_TRUE(pq::purchase::readArchive(path).empty()) << "a missing file is an empty archive";
    std::vector<ArchiveRecord> kept = {
        {"a", "r1", 1, "One"}, {"b", "r2", 2, ""}, {"a", "r3", 1, "One"}};
    ASSERT_TRUE(pq::purchase::writeArchive(path, kept));
    EXPECT_EQ(pq::purchase::readArchive(path), kept);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "receipts are for their owner only";

    // Two records share the id "a". Only r1 goes; r3 stays in its place after r2.
    ASSERT_TRUE(pq::purchase::removeRecord(path, "a"));
    EXPECT_EQ(pq::purchase::readArchive(path),
              (std::vector<ArchiveRecord>{{"b", "r2", 2, ""}, {"a", "r3", 1, "One"}}));
    // Removing an id that is not there counts as success and changes nothing.
    ASSERT_TRUE(pq::purchase::removeRecord(path, "nobody"));
    EXPECT_EQ(pq::purchase::readArchive(path).size(), 2u);
    ASSERT_TRUE(pq::purchase::addRecord(path, {"c", "-1", 3, "Three"}));
    EXPECT_EQ(pq::purchase::readArchive(path).back().receipt, "-1");
}

TEST_F(PurchaseArchiveTest, ACutOrDamagedFileKeepsItsCompleteRecords) {
    Quiet quiet;
    const std::vector<uint8_t> whole = *pq::purchase::encodeArchive(records(3));
    // Cut inside the third record: the first two stay.
    const std::vector<uint8_t> cut(whole.begin(), whole.end() - 3);
    EXPECT_EQ(pq::purchase::parseArchive(cut), records(2));
    // A count larger than the records there: those there stay.
    std::vector<uint8_t> counted = whole;
    // Two length bytes and 25 marker bytes come first, then a two-byte count with its high byte
    // first. Index 28 is therefore the low byte, and the count goes from 3 to 200.
    counted[2 + 25 + 1] = 200;
    EXPECT_EQ(pq::purchase::parseArchive(counted), records(3));
    // An empty marker yields nothing; so do bytes too short for a marker.
    std::vector<uint8_t> unmarked = {0, 0, 0, 1};
    // The new head is a marker length of 0 and a count of 1. The copy resumes at byte 29, the
    // first record, so sound records follow and only the empty marker can explain an empty result.
    unmarked.insert(unmarked.end(), whole.begin() + 2 + 25 + 2, whole.end());
    EXPECT_TRUE(pq::purchase::parseArchive(unmarked).empty());
    EXPECT_TRUE(pq::purchase::parseArchive(std::vector<uint8_t>{0}).empty());
}

TEST_F(PurchaseArchiveTest, ATextTooLongForItsLengthIsRefusedAndTheFileKept) {
    Quiet quiet;
    ASSERT_TRUE(pq::purchase::writeArchive(path, records(1)));
    std::vector<ArchiveRecord> tooLong = records(1);
    // One byte more than a two-byte length can express.
    tooLong.push_back({"big", std::string(65536, 'x'), 1, ""});
    EXPECT_FALSE(pq::purchase::encodeArchive(tooLong));
    // One oversized record refuses the whole list, and the file keeps its earlier content instead
    // of a shortened version.
    EXPECT_FALSE(pq::purchase::writeArchive(path, tooLong));
    EXPECT_EQ(pq::purchase::readArchive(path), records(1));
    tooLong.back().receipt.resize(65535);
    EXPECT_TRUE(pq::purchase::encodeArchive(tooLong)) << "65,535 bytes still fit";
}

TEST_F(PurchaseArchiveTest, AWriterKilledAtAnyMomentLeavesAWholeArchive) {
    Quiet quiet;
    // A fixed seed repeats the same pauses in each run, though where in a write the signal lands
    // still depends on scheduling.
    std::mt19937 pause(7);
    for (int kill = 0; kill < 60; ++kill) {
        // The child loops without end, going from 1 to 200 records and back to 1, so it never
        // returns into the test code it shares with the parent.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Rewrites the archive with ever more records until it is killed.
            for (size_t n = 1;; n = n % 200 + 1)
                pq::purchase::writeArchive(path, records(n));
        }
        usleep(std::uniform_int_distribution<useconds_t>(200, 3000)(pause));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting reaps the child and makes sure it has ended before the file is read.
        waitpid(child, &status, 0);
        // An early kill can come before the first write has put a file in place.
        if (!fs::exists(path)) continue;
        const std::vector<uint8_t> bytes = *pq::readLocalFile(path);
        const std::vector<ArchiveRecord> found = pq::purchase::parseArchive(bytes);
        ASSERT_FALSE(found.empty()) << "kill " << kill;
        // Encoding as many records as were found must give the same bytes. A file cut short would
        // differ, because its count would still name the records that were lost.
        EXPECT_EQ(bytes, *pq::purchase::encodeArchive(records(found.size())))
            << "kill " << kill << ": the file is one whole version";
    }
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename() != pq::purchase::kArchiveFile) fs::remove(entry.path());
}

} // namespace

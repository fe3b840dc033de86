// The client error log: its files, the backup at the start of a battle, and the upload over a
// real connection, one record every 0.1 s of frames, also after the connection was replaced.
#include "GameStateFixture.h"
#include "core/RecordFile.h"
#include "core/WErrorlog.h"
#include "core/WUtil.h"
#include "protocol/errorlog/ErrorLogMessages.h"

using namespace coretest;

namespace {

// Two digits and a separator are consumed per step, so "41,42" gives the two bytes 0x41 and 0x42;
// an unfinished pair at the end is left out.
Bytes hexPairs(const std::string& text) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 3)
        bytes.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Removes one layer of scrambling. Stored lines carry one layer, uploaded log lines two.
std::string decodeRecord(const std::string& record) {
    return WUtil::DeCrypt(hexPairs(record));
}

class ErrorLogTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        pq::setClock(&clock);
    }
    // Splits a file from the document directory into its records and unscrambles each. A missing
    // file reads as no bytes. The span refers to the local string, which lives until the loop
    // ends.
    std::vector<std::string> lines(const char* file) {
        std::string bytes = readFile(env.document(file));
        std::vector<std::string> out;
        for (const auto& record : WErrorlog::parseRecords(
                 {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}))
            out.push_back(decodeRecord(record));
        return out;
    }
    /// Opens the game state's connection to the test server.
    void connect(GameServer& server) {
        WKVT_GLOBAL.openGameConnection("127.0.0.1", server.port());
        ASSERT_TRUE(server.accept());
    }
    /// Runs frames until the upload has sent `count` messages; their texts and the frame of
    /// each.
    struct Upload {
        std::vector<std::string> texts;
        std::vector<int> frames;
    };
    // Detects a sent message without waiting on the network: the counter moves for a log record,
    // while the closing message shows as the upload turning itself off. It gives up after 120
    // frames, or when an expected message does not arrive, and the callers check the number of
    // texts.
    Upload uploaded(GameServer& server, WErrorlog& log, size_t count) {
        Upload upload;
        int sentBefore = log.counter();
        bool wasUploading = log.isUploading();
        for (int frame = 1; frame <= 120 && upload.texts.size() < count; ++frame) {
            frames(1);
            bool sent = log.counter() != sentBefore || (wasUploading && !log.isUploading());
            sentBefore = log.counter();
            wasUploading = log.isUploading();
            if (!sent) continue;
            auto message = server.next<ERRORLOG_SendLog>();
            // Stops with fewer texts than asked for, which the caller's size check reports.
            if (!message) break;
            EXPECT_EQ(message->fileName, "blbak/bl.bak");
            EXPECT_EQ(message->records.size(), 1u);
            upload.texts.push_back(message->records.empty() ? "" : message->records[0]);
            upload.frames.push_back(frame);
        }
        return upload;
    }

    pq::ManualClock clock;
};

TEST_F(ErrorLogTest, LinesAreScrambledRecordsBetweenBeginAndEnd) {
    WErrorlog* log = WKVT_GLOBAL.getErrorLog();
    EXPECT_EQ(WKVT_GLOBAL.getErrorLog(), log) << "made once";
    log->begin();
    log->Log("shot 3 hits 2");
    log->end();
    const std::string date = WUtil::GetCurrentDate();
    // Log() puts the date in front of the text; the begin and end marks are stored bare.
    EXPECT_EQ(lines("bl.bl"),
              (std::vector<std::string>{"LOG_BEGIN", "[" + date + "] shot 3 hits 2", "LOG_END"}));
    // Stored as upper-case hex pairs of the scrambled line, never in the clear.
    EXPECT_EQ(readFile(env.document("bl.bl")).find("shot"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(env.document("blbak/bl.bak")))
        << "the first begin had no log to keep";
}

TEST_F(ErrorLogTest, BeginKeepsThePreviousLogAsBackup) {
    WErrorlog* log = WKVT_GLOBAL.getErrorLog();
    log->begin();
    // The second begin() moves the single line of the first into the backup and starts a new log.
    log->begin();
    EXPECT_EQ(lines("blbak/bl.bak"), (std::vector<std::string>{"LOG_BEGIN"}));
    log->Log("one");
    // A cut last record is not copied.
    std::string bytes = readFile(env.document("bl.bl"));
    // The appended length 0x0030 promises 48 bytes, but three follow. The literal is split because
    // "ABC" would otherwise be read as more hex digits of \x30, and the size 5 is given because
    // the text starts with a zero byte.
    writeFile(env.document("bl.bl"), bytes + std::string("\x00\x30"
                                                         "ABC",
                                                         5));
    log->begin();
    // LOG_BEGIN and "one" survive; the cut record is left behind.
    EXPECT_EQ(lines("blbak/bl.bak").size(), 2u);
    EXPECT_EQ(lines("bl.bl"), (std::vector<std::string>{"LOG_BEGIN"}));

    std::filesystem::remove(env.document("bl.bl"));
    log->begin();
    EXPECT_EQ(lines("blbak/bl.bak").size(), 2u) << "no log: the backup is left alone";
}

TEST_F(ErrorLogTest, UploadSendsEachRecordATenthOfASecondApartThenLogEnd) {
    GameServer server;
    connect(server);
    WErrorlog* log = WKVT_GLOBAL.getErrorLog();
    log->begin();
    log->Log("a");
    log->Log("b");
    log->begin(); // the three records become the backup

    ERRORLOG_GetLog request;
    request.control = "battle-17";
    server.send(request);
    ASSERT_TRUE(pumpUntil([&] { return log->isUploading(); }));
    // The control file says an upload is under way.
    std::string control = readFile(env.document("ctrl.bl"));
    // The fields must be read in the order they are stored: flag, counter, then the name taken
    // from the request.
    pq::RecordReader in({reinterpret_cast<const uint8_t*>(control.data()), control.size()});
    bool busy = false;
    int32_t counter = -1;
    std::string name;
    ASSERT_TRUE(in.readBool(busy) && in.readInt(counter) && in.readUtf(name));
    EXPECT_TRUE(busy);
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(name, "battle-17");

    // Four frames of 1/60 s are about 0.067 s, short of the first interval.
    frames(4);
    EXPECT_EQ(log->counter(), 0) << "nothing before the first 0.1 s";

    // A second request and a new battle during the upload change nothing.
    request.control = "other";
    server.send(request);
    pumpFor(300);
    log->begin();

    // Three backup records and the closing message make four. The begin() just above replaced the
    // log on disk, yet the records of the earlier battle are still the ones sent.
    auto upload = uploaded(server, *log, 4);
    const auto& texts = upload.texts;
    ASSERT_EQ(texts.size(), 4u);
    // 0.1 s of 1/60 s frames between two records.
    EXPECT_EQ(upload.frames[1] - upload.frames[0], 6);
    EXPECT_EQ(upload.frames[2] - upload.frames[1], 6);
    EXPECT_EQ(upload.frames[3] - upload.frames[2], 6);
    const std::string date = WUtil::GetCurrentDate();
    // A record is already scrambled in the file and is scrambled once more for sending, so it is
    // decoded twice.
    EXPECT_EQ(decodeRecord(decodeRecord(texts[0])), "LOG_BEGIN");
    EXPECT_EQ(decodeRecord(decodeRecord(texts[1])), "[" + date + "] a");
    EXPECT_EQ(decodeRecord(decodeRecord(texts[2])), "[" + date + "] b");
    EXPECT_EQ(decodeRecord(texts[3]), "logEnd") << "the end is scrambled once";
    EXPECT_FALSE(log->isUploading());
    // Half a second of frames would have room for five more records; nothing may follow the end.
    frames(30);
    EXPECT_FALSE(server.next<ERRORLOG_SendLog>(200));
}

TEST_F(ErrorLogTest, MissingBackupUploadsOnlyTheEnd) {
    GameServer server;
    connect(server);
    WErrorlog* log = WKVT_GLOBAL.getErrorLog();
    // No begin() has run, so no backup exists. The upload still starts, and its closing message
    // tells the server that it is over.
    log->startUpload("none");
    auto texts = uploaded(server, *log, 1).texts;
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(decodeRecord(texts[0]), "logEnd");
    EXPECT_FALSE(log->isUploading());
}

TEST_F(ErrorLogTest, RequestsReachTheLogOnEveryNewConnection) {
    GameServer first, second;
    connect(first);
    // The log is fetched while the first connection is open, and the request must reach this same
    // object through the second.
    WErrorlog* log = WKVT_GLOBAL.getErrorLog();
    connect(second); // a new log-in replaces the connection
    ERRORLOG_GetLog request;
    request.control = "after relogin";
    second.send(request);
    ASSERT_TRUE(pumpUntil([&] { return log->isUploading(); }));
    // Finishes the upload first, so that the check after the list request can show that the list
    // starts none.
    auto texts = uploaded(second, *log, 1).texts;
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(decodeRecord(texts[0]), "logEnd");

    ERRORLOG_GetLogList list; // read and dropped
    second.send(list);
    pumpFor(300);
    EXPECT_FALSE(log->isUploading());
}

} // namespace

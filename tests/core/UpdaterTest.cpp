// The resource updater against a loopback resource service: whole runs, resumption after a
// cut, a corrupt chunk, a full disk or a kill at any byte, free space, refused file lists,
// and cancellation.
#include "PackMaker.h"
#include "ResourceService.h"
#include "UpdaterSupport.h"

#include "core/DownloadHelper.h"
#include "core/PackHead.h"
#include "core/XmlParser.h"
#include "net/Scrambler.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

using namespace pqtest;

namespace {

constexpr const char* kPassKey = "pk";
const std::string kConnectVersion = "pk_1_8_0_7_ST";

std::string descrambledParameter(const std::string& hexPairs) {
    std::vector<uint8_t> bytes;
    for (size_t at = 0; at + 1 < hexPairs.size(); at += 3)
        bytes.push_back(static_cast<uint8_t>(std::stoi(hexPairs.substr(at, 2), nullptr, 16)));
    auto plain = pq::unscramble(bytes, pq::scramblerKey());
    return std::string(plain.begin(), plain.end());
}

// Bytes that do not compress, so that a pack has many chunks.
std::string noise(size_t size, uint32_t seed) {
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 24);
    }
    return bytes;
}

class Updater : public testing::Test {
protected:
    void SetUp() override {
        archive = makeZip({{"ui/a.png", noise(3000, 1)}, {"b.txt", "bee"}});
        pack = makePack(archive, 100);
        other = makePack(makeZip({{"c.txt", "sea"}}), 100);
        service.setStamp("v7");
        service.setPack("p1.pack", pack);
        service.setPack("p 2+.pack", other);
        service.setList(list());
        writeWhole(dir + "info.xml", list());
    }

    std::string list(const std::string& stamp = "v7") {
        return makeList(stamp, {{"p1.pack", int64_t(pack.size()), "gameResources"},
                                {"zero.pack", 0, ""},
                                {"p 2+.pack", int64_t(other.size()), ""}});
    }

    std::unique_ptr<Download> updater() {
        auto made = std::make_unique<Download>(service.baseUrl(), kPassKey, "1_8_0", "7_ST", true);
        made->setDelegate(&recorder);
        made->setTempFilePath(dir.path());
        return made;
    }

    ResourceService::Request lastRequestFor(const std::string& name) {
        ResourceService::Request last;
        for (auto& r : service.requestsFor("pack"))
            if (r.query["filename"] == name) last = r;
        return last;
    }

    // Runs only the pack task, over the stored list.
    Outcome downloadPacks() {
        auto u = updater();
        u->startDownLoadWithFileList(0, dir + "info.xml");
        size_t before = recorder.failures();
        waitFor([&] { return u->m_isPackDownloaded.load() || recorder.failures() > before; });
        return u->m_isPackDownloaded.load() ? Outcome::Done : Outcome::Failed;
    }

    TempDir dir;
    ResourceService service;
    Recorder recorder;
    std::string archive, pack, other;
};

TEST_F(Updater, WholeRunThenNothingToDo) {
    ASSERT_EQ(runDownload(*updater(), recorder, dir.path()), Outcome::Done);
    EXPECT_EQ(readWhole(dir + "p1.pack"), pack);
    EXPECT_EQ(readWhole(dir + "p 2+.pack"), other);
    EXPECT_TRUE(recorder.downloadFails.empty());

    // Every request carries a fresh scrambled parameter; the file name arrives intact.
    auto requests = service.requests();
    ASSERT_EQ(requests.size(), 4u); // version, list and two packs: never the empty one
    std::set<std::string> parameters;
    for (auto& r : requests) {
        EXPECT_EQ(descrambledParameter(r.query["path"]), kConnectVersion);
        parameters.insert(r.query["path"]);
    }
    EXPECT_EQ(parameters.size(), requests.size());
    EXPECT_EQ(service.requestsFor("pack")[1].query["filename"], "p 2+.pack");
    // Progress runs over all packs together.
    int previous = 0, overAllPacks = 0;
    for (auto [current, total] : recorder.downloadProgress) {
        if (total != int(pack.size() + other.size())) continue; // the list's own download
        ++overAllPacks;
        EXPECT_GE(current, previous);
        EXPECT_LE(current, total);
        previous = current;
    }
    EXPECT_GT(overAllPacks, 0);

    Recorder again;
    auto second = updater();
    second->setDelegate(&again);
    EXPECT_EQ(runDownload(*second, again, dir.path()), Outcome::NotNeeded);
    EXPECT_EQ(service.requests().size(), 5u); // only the version

    // A newer stamp needs the list again; a "pack" that is no pack is fetched again.
    service.setStamp("v8");
    auto third = updater();
    EXPECT_EQ(runDownload(*third, recorder, dir.path()), Outcome::Done);
    writeWhole(dir + "p1.pack", std::string(pack.size(), 'x'));
    auto fourth = updater();
    fourth->startCheckNeedDownload();
    ASSERT_TRUE(waitFor([&] { return fourth->m_isCheckFinished.load(); }));
    service.setList(list("v8"));
    writeWhole(dir + "info.xml", list("v8"));
    EXPECT_TRUE(fourth->checkIsNeedDownLoad(dir + "info.xml"));
    EXPECT_FALSE(DownloadHelper::IsFileExist(dir + "p1.pack"));
}

TEST_F(Updater, VersionCheckFailureIsReported) {
    auto u = std::make_unique<Download>("http://127.0.0.1:1/jovresource/", kPassKey, "1_8_0",
                                        "7_ST", true);
    u->setDelegate(&recorder);
    EXPECT_EQ(runDownload(*u, recorder, dir.path()), Outcome::CheckFailed);
}

// Faults during the transfer: the pack is left with whole, verified chunks only, the step
// fails with code 1 and never counts as downloaded, and the next run resumes from what is on
// disk and ends with the exact pack.
TEST_F(Updater, InterruptedTransfersResumeCleanly) {
    const int64_t head = int64_t(packHead().size());
    const int64_t chunk = 8 + 102;
    struct Case {
        const char* name;
        ResourceService::Fault fault;
        int64_t fileSizeLimit;
    } cases[] = {
        {"cut in the third chunk", {.cutAfter = head + 2 * chunk + 40}, 0},
        {"corrupt second chunk", {.corruptAt = head + chunk + 30}, 0},
        {"error status", {.status = 500}, 0},
        {"disk full in the second chunk", {}, head + chunk + 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir + "p1.pack");
        recorder.clear();
        service.setPackFault(c.fault);
        if (c.fileSizeLimit) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{rlim_t(c.fileSizeLimit), RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        Outcome first = downloadPacks();
        rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &unlimited);
        EXPECT_EQ(first, Outcome::Failed);
        EXPECT_EQ(recorder.downloadFails, std::vector<int>{Download::GET_FILE_STRUCT_FAILED});

        // Only verified chunks were written, except that a full disk may cut the last one.
        int64_t kept = DownloadHelper::FileLength(dir + "p1.pack");
        EXPECT_LT(kept, int64_t(pack.size()));
        EXPECT_EQ(readWhole(dir + "p1.pack"), pack.substr(0, kept));
        int64_t good = kept < head ? 0 : head + (kept - head) / chunk * chunk;
        if (!c.fileSizeLimit) EXPECT_EQ(good, kept);

        ASSERT_EQ(downloadPacks(), Outcome::Done);
        EXPECT_EQ(readWhole(dir + "p1.pack"), pack);
        EXPECT_EQ(lastRequestFor("p1.pack").range,
                  "bytes=" + std::to_string(good) + "-" + std::to_string(pack.size()));
    }
}

// A kill can stop the process after any byte of a pack reached the disk, or leave a damaged
// chunk behind: the next run cuts the pack back to its last good chunk, asks for the rest
// from there, and ends with the exact pack.
TEST_F(Updater, AKillAtAnyByteResumes) {
    const int64_t head = int64_t(packHead().size());
    const int64_t chunk = 8 + 102;
    std::vector<int64_t> cuts = {1,
                                 6,
                                 7,
                                 20,
                                 head - 1,
                                 head,
                                 head + 3,
                                 head + chunk,
                                 head + chunk + 1,
                                 head + 3 * chunk - 1,
                                 int64_t(pack.size()) - 1};
    for (int64_t cut : cuts) {
        SCOPED_TRACE(cut);
        writeWhole(dir + "p1.pack", pack.substr(0, cut));
        recorder.clear();
        ASSERT_EQ(downloadPacks(), Outcome::Done);
        EXPECT_EQ(readWhole(dir + "p1.pack"), pack);
        int64_t expected = cut < head ? 0 : head + (cut - head) / chunk * chunk;
        EXPECT_EQ(lastRequestFor("p1.pack").range,
                  "bytes=" + std::to_string(expected) + "-" + std::to_string(pack.size()));
        // Progress at the start already counts what was on disk.
        if (expected > 0) EXPECT_GE(recorder.downloadProgress.front().first, expected);
    }

    std::string damaged = pack.substr(0, head + 3 * chunk);
    damaged[head + chunk + 20] ^= 1;
    writeWhole(dir + "p1.pack", damaged);
    ASSERT_EQ(downloadPacks(), Outcome::Done);
    EXPECT_EQ(readWhole(dir + "p1.pack"), pack);
    EXPECT_EQ(lastRequestFor("p1.pack").range,
              "bytes=" + std::to_string(head + chunk) + "-" + std::to_string(pack.size()));
}

// A pack of its full length or longer counts only once verified: one whose last chunk a kill
// left damaged is neither current nor kept whole; its good chunks are resumed.
TEST_F(Updater, APackCountsAsCompleteOnlyWhenVerified) {
    ASSERT_EQ(runDownload(*updater(), recorder, dir.path()), Outcome::Done);
    const int64_t head = int64_t(packHead().size());
    const int64_t chunk = 8 + 102;
    const int64_t lastGood = head + (int64_t(pack.size()) - head - 1) / chunk * chunk;
    auto current = [&] {
        auto u = updater();
        u->startCheckNeedDownload();
        EXPECT_TRUE(waitFor([&] { return u->m_isCheckFinished.load(); }));
        return !u->checkIsNeedDownLoad(dir + "info.xml");
    };
    ASSERT_TRUE(current());
    const std::pair<const char*, std::string> damages[] = {
        {"last chunk damaged",
         [&] {
             std::string d = pack;
             d[size_t(lastGood) + 12] ^= 1;
             return d;
         }()},
        {"tail zeroed",
         pack.substr(0, size_t(lastGood)) + std::string(pack.size() - size_t(lastGood), '\0')},
    };
    for (const auto& [what, bytes] : damages) {
        SCOPED_TRACE(what);
        writeWhole(dir + "p1.pack", bytes);
        EXPECT_FALSE(current());
        ASSERT_EQ(downloadPacks(), Outcome::Done);
        EXPECT_EQ(lastRequestFor("p1.pack").range,
                  "bytes=" + std::to_string(lastGood) + "-" + std::to_string(pack.size()));
        EXPECT_EQ(readWhole(dir + "p1.pack"), pack);
        EXPECT_TRUE(current());
    }
    // Bytes past the pack's length are cut off; the pack itself is whole.
    writeWhole(dir + "p1.pack", pack + "tail");
    EXPECT_FALSE(current());
    const size_t requests = service.requestsFor("pack").size();
    ASSERT_EQ(downloadPacks(), Outcome::Done);
    EXPECT_EQ(readWhole(dir + "p1.pack"), pack);
    EXPECT_EQ(service.requestsFor("pack").size(), requests) << "nothing is asked again";
}

TEST_F(Updater, FreeSpaceMustHoldThreeTimesThePacks) {
    constexpr int64_t kMiB = 1 << 20;
    writeWhole(dir + "info.xml", makeList("v7", {{"big.pack", 33 * kMiB, ""}}));
    static int64_t freeBytes;
    for (int64_t free : {99 * kMiB, 100 * kMiB}) {
        SCOPED_TRACE(free / kMiB);
        recorder.clear();
        freeBytes = free;
        size_t packRequests = service.requestsFor("pack").size();
        auto u = updater();
        u->setFreeSpaceProbe([](const std::string&) { return freeBytes; });
        u->startDownLoadWithFileList(0, dir + "info.xml");
        ASSERT_TRUE(waitFor([&] { return recorder.failures() > 0; }));
        // Short of space: code 2 before any request; else the request is made (and fails).
        bool shortOfSpace = free < 100 * kMiB;
        EXPECT_EQ(recorder.downloadFails.front(), shortOfSpace ? 2 : 1);
        EXPECT_EQ(service.requestsFor("pack").size(), packRequests + (shortOfSpace ? 0 : 1));
        EXPECT_FALSE(u->m_isPackDownloaded.load());
    }
}

TEST(FileList, RefusedWholeWhenNotTrustworthy) {
    const std::string good = "<a><s>v</s><g>1</g><p>2</p><filelist>%s</filelist></a>";
    auto withFile = [&](const std::string& name, const std::string& size, const std::string& dir) {
        std::string file = "<file><filestamp>x</filestamp><filesize>" + size +
                           "</filesize><filename>" + name + "</filename><targetdir>" + dir +
                           "</targetdir></file>";
        std::string text = good;
        return text.replace(text.find("%s"), 2, file);
    };
    struct Case {
        std::string text;
        bool valid;
    } cases[] = {
        {withFile("p.pack", "10", "gameResources\\ui"), true},
        {withFile("p.pack", "0", "../x"), true}, // an empty pack is dropped before any check
        {withFile("p.pack", "10", ""), true},
        {"<a><s>v</s><g>1</g><p>2</p><filelist>", false},
        {"not xml at all", false},
        {"<a><s>v</s><filelist/></a>", false},
        {"<a><s>v</s><g>1</g><p>2</p></a>", false},
        {withFile("p.pack", "ten", ""), false},
        {withFile("p.pack", "10x", ""), false},
        {withFile("../p.pack", "10", ""), false},
        {withFile("..\\p.pack", "10", ""), false},
        {withFile("/etc/p.pack", "10", ""), false},
        {withFile("p.pack", "10", "a/../../b"), false},
        {withFile("p.pack", "10", "\\abs"), false},
        {withFile("p.pack", std::to_string(XmlParser::kMaxPackSize + 1), ""), false},
        {withFile("p\x80.pack", "10", ""), false},     // a stray continuation byte
        {withFile("p\xE4\xB8.pack", "10", ""), false}, // a cut sequence
        {withFile("\xE5\x8C\x85.pack", "10", ""), true},
        {"<a><s>v</s><g>1</g><p>2</p><filelist><file><filesize>1</filesize>"
         "<filename>p</filename><targetdir/></file></filelist></a>",
         false},
    };
    for (const Case& c : cases) {
        XmlParser parser;
        EXPECT_EQ(parser.parseXmlText(c.text), c.valid) << c.text;
        if (!c.valid) EXPECT_EQ(parser.fileCount(), 0u);
    }
    XmlParser parser;
    ASSERT_TRUE(parser.parseXmlText(withFile("p.pack", "10", "gameResources\\ui")));
    EXPECT_EQ(parser.getVersionstamp(), "v");
    EXPECT_EQ(parser.getFileByIndex(0).targetDir, "gameResources/ui");
    EXPECT_EQ(parser.getFileByIndex(5).fileName, "");
    FileStruct entry;
    EXPECT_EQ(parser.pop(entry), 0);
    EXPECT_TRUE(parser.empty());
    EXPECT_EQ(parser.pop(entry), -1);
}

TEST_F(Updater, AListThatCannotBeTrustedNeverStartsUnpacking) {
    // Downloaded: a broken list is not stored and fails the step.
    service.setList("<update><versionstamp>v7</versionstamp>");
    EXPECT_EQ(runDownload(*updater(), recorder, dir.path()), Outcome::Failed);
    EXPECT_EQ(recorder.downloadFails, std::vector<int>{Download::GET_FILE_STRUCT_FAILED});
    EXPECT_FALSE(DownloadHelper::IsFileExist(dir + "info.xml"));
    EXPECT_FALSE(DownloadHelper::IsFileExist(dir + "info.xml.part"));

    // Stored: a list that names a file outside fails the pack step with code 1.
    recorder.clear();
    writeWhole(dir + "info.xml", makeList("v7", {{"../outside.pack", 10, ""}}));
    auto u = updater();
    u->startDownLoadWithFileList(0, dir + "info.xml");
    ASSERT_TRUE(waitFor([&] { return recorder.failures() > 0; }));
    EXPECT_EQ(recorder.downloadFails, std::vector<int>{Download::GET_FILE_STRUCT_FAILED});
    EXPECT_FALSE(u->m_isPackDownloaded.load());
    EXPECT_TRUE(service.requestsFor("pack").empty());
}

TEST_F(Updater, DestroyingTheUpdaterCancelsTheRequestInFlight) {
    service.setPackFault({.stallMs = 10000});
    writeWhole(dir + "info.xml", list());
    auto u = updater();
    u->startDownLoadWithFileList(0, dir + "info.xml");
    u->startDownLoadWithFileList(0, dir + "info.xml"); // still queued when the updater goes
    ASSERT_TRUE(waitFor([&] { return !service.requestsFor("pack").empty(); }));
    auto start = std::chrono::steady_clock::now();
    u.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    size_t reports = recorder.hold(
        [&] { return recorder.downloadFails.size() + recorder.downloadProgress.size(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(recorder.hold(
                  [&] { return recorder.downloadFails.size() + recorder.downloadProgress.size(); }),
              reports);
    EXPECT_EQ(service.requestsFor("pack").size(), 1u);
}

TEST_F(Updater, DirectPathRequestsMissingPacksByByteRange) {
    writeWhole(dir + "info.xml", list());
    writeWhole(dir + "p1.pack", pack); // complete: not requested
    auto u = updater();
    u->startDirectDownload();
    ASSERT_TRUE(waitFor([&] { return recorder.hold([&] { return recorder.downloadEnds; }) > 0; }));
    u->stopDownLoad();
    auto packs = service.requestsFor("pack");
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0].query["filename"], "p 2+.pack");
    EXPECT_EQ(packs[0].query["beginbyte"], "0");
    EXPECT_EQ(packs[0].query["endbyte"], std::to_string(other.size()));
    EXPECT_EQ(readWhole(dir + "p 2+.pack"), other);
}

} // namespace

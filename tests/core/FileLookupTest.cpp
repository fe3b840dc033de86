/*
 * Checks where a resource name leads and what is read there. A name is tried in the download
 * directory if one is set, then in the expansion file and the application package; damaged or
 * refused names read as absent. CoreEnvironment gives each test its own paths, which matters
 * because archive indexes last for the whole process. The remaining tests cover the writable
 * layout and the small path, size and line helpers.
 */
#include "CoreTestSupport.h"

#include "core/zrQoxApk.h"
#include "net/ByteArrayInputStream.h"

#include <gtest/gtest.h>
#include <thread>

using coretest::CoreEnvironment;

namespace {
// Gives an absent entry a text of its own, so that it cannot be mistaken for an empty one.
std::string text(const std::optional<std::vector<uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<absent>";
}
} // namespace

TEST(FileLookup, DownloadDirectoryWinsUntilCleared) {
    CoreEnvironment env;
    env.writePackage({{"gameResources/ui/a.png", "packaged"}, {"gameResources/ui/b.png", "b"}});
    // With no download directory the name comes back unchanged, which leaves it to the package.
    EXPECT_EQ(IFileManager::GetAllFilePathFirstInDocument("gameResources/ui/a.png"),
              "gameResources/ui/a.png");

    auto dir = env.useDownloadDir({{"gameResources/ui/a.png", "downloaded"}});
    EXPECT_EQ(IFileManager::GetAllFilePathFirstInDocument("gameResources/ui/a.png"),
              (dir / "gameResources/ui/a.png").string());
    EXPECT_EQ(text(pq::readResolvedResource("gameResources/ui/a.png")), "downloaded");
    // The download directory lacks b.png, so the search goes on to the package for this file
    // alone.
    EXPECT_EQ(text(pq::readResolvedResource("gameResources/ui/b.png")), "b");

    IFileManager::setResourcePath("");
    EXPECT_EQ(text(pq::readResolvedResource("gameResources/ui/a.png")), "packaged");
}

TEST(FileLookup, PackageEntriesAreFoundByExactName) {
    CoreEnvironment env;
    env.writePackage({{"gameResources/x", "x"}, {"gameResources/Mixed.png", "m"}});
    EXPECT_TRUE(IFileManager::IsFileExist("gameResources/x"));
    EXPECT_FALSE(IFileManager::IsFileExist("gameResources/y"));
    // Case counts: the entry is stored as "Mixed.png".
    EXPECT_FALSE(IFileManager::IsFileExist("gameResources/mixed.png"));
    EXPECT_FALSE(IFileManager::IsFileExist(""));
    // The index is built once and answers every later read.
    zrQoxApk* index = zrQoxApk::sharedApk();
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(index->isReady());
    EXPECT_EQ(index->entryCount(), 2u);
    EXPECT_EQ(zrQoxApk::sharedApk(), index);
}

TEST(FileLookup, ExpansionFileComesBeforeThePackage) {
    CoreEnvironment env;
    env.writePackage({{"a", "package"}});
    std::string obb = (env.root / "main.obb").string();
    // Both archives hold "a" with different contents, so the answer shows which was asked first.
    coretest::writeZip(obb, {{"assets/a", "expansion"}});
    jovcommon::FileData::setObbResourcePath(obb);
    EXPECT_EQ(text(jovcommon::FileData::getFileData("a")), "expansion");
}

TEST(FileLookup, NamesThatClimbOutAreRefusedButAbsolutePathsWork) {
    CoreEnvironment env;
    auto dir = env.useDownloadDir({{"icons/a.png", "icon"}});
    // This file really exists where the first two names point, so an absent answer comes from the
    // refusal and not from a missing file.
    coretest::writeFile(env.document("server.arc"), "secret");
    for (const char* name : {"../data/document/server.arc", "icons/../../data/document/server.arc",
                             "icons\\..\\..\\x", ".."}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(IFileManager::GetAllFilePathFirstInDocument(name), "");
        EXPECT_FALSE(pq::readResolvedResource(name));
    }
    // Dots that are not a whole segment are ordinary names.
    coretest::writeFile(dir / "a..b", "dots");
    EXPECT_EQ(text(pq::readResolvedResource("a..b")), "dots");
    // The client's own resolved names are absolute and read from the file system.
    EXPECT_EQ(text(pq::readResolvedResource(env.document("server.arc").string())), "secret");
    EXPECT_EQ(text(pq::readResolvedResource((dir / "icons/a.png").string())), "icon");
}

TEST(FileLookup, DamagedOrMissingArchivesReadAsAbsent) {
    CoreEnvironment env;
    // Stored uncompressed, so flipping a content byte leaves the archive readable but the
    // entry's CRC wrong.
    coretest::writeZip(env.package, {{"assets/good", "good"}, {"assets/bad", "XXXXXXXX"}}, false);
    std::string bytes = coretest::readFile(env.package);
    // Changes one stored byte of "bad" and leaves its recorded checksum alone.
    bytes[bytes.find("XXXXXXXX")] = 'Y';
    coretest::writeFile(env.package, bytes);
    EXPECT_EQ(text(jovcommon::FileData::getFileData("good")), "good");
    // A checksum mismatch gives no data at all instead of the altered bytes.
    EXPECT_FALSE(jovcommon::FileData::getFileData("bad"));

    std::string notZip = (env.root / "broken.apk").string();
    coretest::writeFile(notZip, "this is not a zip archive");
    // A file that cannot be opened as an archive has no index, the same result as for a path that
    // does not exist.
    EXPECT_EQ(zrQoxApk::sharedZip(notZip), nullptr);
    jovcommon::FileData::setResourcePath(notZip);
    EXPECT_FALSE(jovcommon::FileData::getFileData("good"));
    EXPECT_EQ(zrQoxApk::sharedZip((env.root / "missing.apk").string()), nullptr);
}

TEST(FileLookup, PackagePathNeedsApkInItsName) {
    CoreEnvironment env;
    // The path contains no "apk", so the call is ignored and the package set by the environment
    // stays.
    jovcommon::FileData::setResourcePath("/somewhere/resources.zip");
    EXPECT_EQ(jovcommon::FileData::getResourcePath(), env.package);
}

TEST(FileLookup, ThreadsReadDifferentEntriesAtOnce) {
    CoreEnvironment env;
    coretest::Entries entries;
    // Length and letter identify an entry: 0 and 26 are both made of "a" but have 5000 and 5026
    // bytes. Bytes from a wrong entry would therefore not match.
    for (int i = 0; i < 50; ++i)
        entries.emplace_back("e" + std::to_string(i), std::string(5000 + i, char('a' + i % 26)));
    env.writePackage(entries);
    // Starts at 0 or 1 and goes up by two, so one thread reads the even entries and the other the
    // odd ones. The && keeps a missing entry from being compared, and a single failure leaves ok
    // false for good.
    auto reader = [&](int first, bool& ok) {
        ok = true;
        for (int round = 0; round < 20; ++round)
            for (int i = first; i < 50; i += 2) {
                auto data = jovcommon::FileData::getFileData("e" + std::to_string(i));
                ok = ok && data && text(data) == entries[i].second;
            }
    };
    bool okEven = false, okOdd = false;
    // std::thread copies its arguments, so the flags need std::ref to be written back. They are
    // read only after both joins.
    std::thread even(reader, 0, std::ref(okEven)), odd(reader, 1, std::ref(okOdd));
    even.join();
    odd.join();
    EXPECT_TRUE(okEven);
    EXPECT_TRUE(okOdd);
}

TEST(FileLookup, WritableLayoutAndDirectories) {
    CoreEnvironment env;
    std::string base = (env.root / "data").string() + "/";
    EXPECT_EQ(IFileManager::getWriteablePath(), base);
    EXPECT_EQ(IFileManager::GetAllFilePathInDocument("mconfig"), base + "document/mconfig");
    EXPECT_EQ(IFileManager::GetAllFilePathInCache(), base + "cache");

    std::string deep = (env.root / "a/b/c").string();
    EXPECT_TRUE(IFileManager::mkdir(deep));
    EXPECT_TRUE(std::filesystem::is_directory(deep));
    // An existing directory counts as success, also with a trailing slash.
    EXPECT_TRUE(IFileManager::mkdir(deep + "/"));
    EXPECT_FALSE(IFileManager::mkdir("relative/dir"));

    std::string file = (env.root / "a/f").string();
    coretest::writeFile(file, "12345");
    EXPECT_EQ(IFileManager::FileLength(file), 5);
    EXPECT_EQ(IFileManager::truncate(file, 2), 0);
    EXPECT_EQ(coretest::readFile(file), "12");
    EXPECT_TRUE(IFileManager::deleteFile(file));
    // Deleting a file that is already gone succeeds as well.
    EXPECT_TRUE(IFileManager::deleteFile(file));
    EXPECT_EQ(IFileManager::truncate(file, 0), 0);
    // A missing file has length 0, so this value cannot tell it from an empty one.
    EXPECT_EQ(IFileManager::FileLength(file), 0);
    EXPECT_GT(IFileManager::getFreeDiskSpace(), 0);
    EXPECT_EQ(IFileManager::getFreeSpace("/no/such/place"), -1);
}

TEST(FileLookup, SmallPathAndSystemHelpers) {
    // Backslash and slash both separate; a name without either has an empty parent.
    EXPECT_EQ(IFileManager::GetParentPath("dir\\file"), "dir");
    EXPECT_EQ(IFileManager::GetParentPath("/a/b/c"), "/a/b");
    EXPECT_EQ(IFileManager::GetParentPath("file"), "");
    EXPECT_EQ(IFileManager::GetParentPath(""), "");
    // The figure is given in kB, hence the factor 1024. A line too short to hold one gives 0.
    EXPECT_EQ(IFileManager::ramSizeFromMeminfo("MemTotal:       16314460 kB"), 16314460LL * 1024);
    EXPECT_EQ(IFileManager::ramSizeFromMeminfo("short"), 0);
    EXPECT_GT(IFileManager::getRamSize(), 0);
}

TEST(FileLookup, MissingWritablePathBecomesRoot) {
    CoreEnvironment env;
    env.device.writeable.reset();
    // The path is remembered after its first use, so it has to be dropped before the device's
    // missing answer can show.
    IFileManager::resetWriteablePath();
    EXPECT_EQ(IFileManager::getWriteablePath(), "/");
}

TEST(FileLookup, ReadLineStopsAtLineFeedOrEnd) {
    uint8_t text[] = {'a', 'b', '\r', '\n', 'c'};
    ByteArrayInputStream in(text, 0, 5);
    // The line feed is consumed but not returned, while the carriage return stays in the line. The
    // second call ends at the end of the input, and a further one gives an empty text.
    EXPECT_EQ(IFileManager::readLine(in), "ab\r");
    EXPECT_EQ(IFileManager::readLine(in), "c");
    EXPECT_EQ(IFileManager::readLine(in), "");
}

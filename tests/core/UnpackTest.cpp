// Unpacking of downloaded packs: whole runs, every way a pack can be bad, names that would
// leave the target, a full disk, and the record of unpacked packs.
#include "PackMaker.h"
#include "UpdaterSupport.h"

#include "core/Decompression.h"
#include "core/DownloadHelper.h"
#include "core/PackHead.h"
#include "core/ProgressCount.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

using namespace pqtest;

namespace {

class Unpack : public testing::Test {
protected:
    // Stores the packs and a list naming them, all unpacked into "res" below the directory.
    void store(const std::vector<std::pair<std::string, std::string>>& packs,
               const std::string& targetDir = "res") {
        std::vector<ListEntry> entries;
        for (const auto& [name, bytes] : packs) {
            writeWhole(dir + name, bytes);
            entries.push_back({name, int64_t(bytes.size()), targetDir});
        }
        writeWhole(dir + "info.xml", makeList("v1", entries));
    }
    bool unpack() {
        Decompression unpacker(dir.path(), dir.path(), &recorder, true, 1024);
        return runUnpack(unpacker, recorder, dir.path());
    }
    std::string record() const { return dir + Decompression::kRecordName; }

    TempDir dir;
    Recorder recorder;
};

TEST_F(Unpack, PacksBecomeFilesOnceAndOnlyOnce) {
    std::string one = makeZip({{"ui/", ""}, {"ui/a.png", "png"}, {"b.txt", "bee"}});
    std::string two = makeZip({{"empty-dir/", ""}, {"deep\\c.txt", "sea"}});
    store({{"one.pack", makePack(one, 20)}, {"two.pack", makePack(two, 500)}});
    ASSERT_TRUE(unpack());
    EXPECT_EQ(readWhole(dir + "res/ui/a.png"), "png");
    EXPECT_EQ(readWhole(dir + "res/b.txt"), "bee");
    EXPECT_EQ(readWhole(dir + "res/deep/c.txt"), "sea");
    EXPECT_FALSE(std::filesystem::exists(dir + "res/empty-dir")); // a directory entry alone
    EXPECT_FALSE(std::filesystem::exists(dir + "one.pack.zip"));
    EXPECT_TRUE(std::filesystem::exists(dir + "one.pack")); // kept for the next check
    EXPECT_TRUE(Decompression::isUnpack(record(), "one.pack"));
    EXPECT_TRUE(Decompression::isUnpack(record(), "two.pack"));
    EXPECT_EQ(recorder.unpackEnds, 1);
    auto last = recorder.unpackProgress.back();
    EXPECT_EQ(last, std::make_pair(2000, 2000));

    // Everything recorded: start, one step per pack, the end, and no file written.
    std::filesystem::remove(dir + "res/b.txt");
    recorder.clear();
    ASSERT_TRUE(unpack());
    EXPECT_FALSE(std::filesystem::exists(dir + "res/b.txt"));
    EXPECT_EQ(recorder.unpackStarts, 1);
    EXPECT_EQ(recorder.unpackEnds, 1);
    EXPECT_EQ(recorder.unpackProgress,
              (std::vector<std::pair<int, int>>{{0, 2}, {1000, 2000}, {2000, 2000}}));
}

TEST_F(Unpack, RecordLinesDifferButFindTheirName) {
    ASSERT_TRUE(Decompression::unpackFile(record(), "a.pack"));
    ASSERT_TRUE(Decompression::unpackFile(record(), "a.pack"));
    std::string text = readWhole(record());
    size_t split = text.find('\n');
    EXPECT_NE(text.substr(0, split), text.substr(split + 1, text.size() - split - 2));
    // Lines that are not hexadecimal, or do not descramble, are passed over.
    writeWhole(record(), "XYZ\n0\nFFFF\n\n" + text);
    EXPECT_TRUE(Decompression::isUnpack(record(), "a.pack"));
    EXPECT_FALSE(Decompression::isUnpack(record(), "b.pack"));
    EXPECT_FALSE(Decompression::isUnpack(dir + "missing.bin", "a.pack"));
}

// A bad pack fails with its code, writes nothing outside its target, is not recorded, and is
// deleted so that the next download fetches it again (except for want of space).
TEST_F(Unpack, BadPacksFailAndAreNotRecorded) {
    std::string good = makeZip({{"f.txt", "fine"}});
    std::string goodPack = makePack(good, 40);
    std::string corruptZip = good;
    corruptZip[good.find("f.txt") + 5 + 2] ^= 0x40; // inside the deflated data
    auto pieceOf = [](std::string data) { return chunk(data); };
    struct Case {
        const char* name;
        std::string pack;
        int code;
        bool packKept;
    } cases[] = {
        {"last chunk cut short", goodPack.substr(0, goodPack.size() - 3), 1, false},
        {"wrong magic", "jovpacx" + goodPack.substr(7), 1, false},
        {"head cut", goodPack.substr(0, 20), 1, false},
        {"chunk below two bytes", packHead() + pieceOf("x"), 1, false},
        {"position outside its chunk", packHead() + pieceOf("abc\xFF"), 1, false},
        {"negative chunk length", packHead() + std::string("\0\0\0\0\xFF\xFF\xFF\xFF", 8), 1,
         false},
        {"not an archive", makePack("plainly not a zip archive"), -1, false},
        {"entry checksum", makePack(corruptZip, 40), 1, false},
        {"parent escape", makePack(makeZip({{"../evil.txt", "x"}})), 1, false},
        {"backslash escape", makePack(makeZip({{"..\\evil.txt", "x"}})), 1, false},
        {"deep escape", makePack(makeZip({{"a/../../evil.txt", "x"}})), 1, false},
        {"absolute", makePack(makeZip({{"/tmp/pq-evil.txt", "x"}})), 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        store({{"bad.pack", c.pack}});
        EXPECT_FALSE(unpack());
        EXPECT_EQ(recorder.unpackFails, std::vector<int>{c.code});
        EXPECT_EQ(recorder.unpackEnds, 0);
        EXPECT_EQ(std::filesystem::exists(dir + "bad.pack"), c.packKept);
        EXPECT_FALSE(std::filesystem::exists(dir + "bad.pack.zip"));
        EXPECT_FALSE(Decompression::isUnpack(record(), "bad.pack"));
        EXPECT_FALSE(std::filesystem::exists(dir + "evil.txt"));
        EXPECT_FALSE(std::filesystem::exists(dir + "res/f.txt.unpacking"));
        EXPECT_FALSE(std::filesystem::exists("/tmp/pq-evil.txt"));
    }
}

// A list that is missing or cannot be read is not a list of nothing: the step fails before it
// starts, so the driver never takes it for a finished unpacking.
TEST_F(Unpack, AListThatCannotBeReadFailsBeforeStarting) {
    for (const char* list : {"", "<update><versionstamp>v1"}) {
        SCOPED_TRACE(list);
        recorder.clear();
        std::filesystem::remove(dir + "info.xml");
        if (*list) writeWhole(dir + "info.xml", list);
        EXPECT_FALSE(unpack());
        EXPECT_EQ(recorder.unpackFails,
                  std::vector<int>{DecompressionDelegate::GET_FILE_STRUCT_FAILE});
        EXPECT_EQ(recorder.unpackStarts, 0);
        EXPECT_EQ(recorder.unpackEnds, 0);
    }
}

TEST_F(Unpack, NoSpaceKeepsThePackForTheNextAttempt) {
    store({{"big.pack", makePack(makeZip({{"big.bin", std::string(1 << 20, 'b')}}), 1000)}});
    static int64_t freeBytes;
    freeBytes = (1 << 20) + (1 << 19); // the spare MiB and half the entry
    {
        Decompression unpacker(dir.path(), dir.path(), &recorder, true, 1024);
        unpacker.setFreeSpaceProbe([](const std::string&) { return freeBytes; });
        EXPECT_FALSE(runUnpack(unpacker, recorder, dir.path()));
    }
    EXPECT_EQ(recorder.unpackFails, std::vector<int>{DecompressionDelegate::DISK_SPACE_FULL});
    EXPECT_TRUE(std::filesystem::exists(dir + "big.pack"));
    EXPECT_FALSE(std::filesystem::exists(dir + "big.pack.zip"));
    EXPECT_FALSE(std::filesystem::exists(dir + "res/big.bin"));
    recorder.clear();
    ASSERT_TRUE(unpack());
    EXPECT_EQ(std::filesystem::file_size(dir + "res/big.bin"), size_t{1} << 20);
}

// A disk that fills while an entry is written: the previous copy of that file stays whole,
// nothing half-written is left, the pack is not recorded, and a later run finishes it.
TEST_F(Unpack, FullDiskNeverReplacesAGoodFileWithAHalfOne) {
    std::filesystem::create_directories(dir + "res");
    writeWhole(dir + "res/data.bin", "the old good copy");
    const std::string fresh(256 * 1024, 'n'); // compresses well: the archive stays small
    store({{"new.pack", makePack(makeZip({{"a.txt", "a"}, {"data.bin", fresh}}), 1000)}});

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{64 * 1024, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    bool unpacked = unpack();
    rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_FALSE(unpacked);
    EXPECT_EQ(recorder.unpackFails, std::vector<int>{DecompressionDelegate::DISK_SPACE_FULL});
    EXPECT_EQ(readWhole(dir + "res/data.bin"), "the old good copy");
    EXPECT_FALSE(std::filesystem::exists(dir + "res/data.bin.unpacking"));
    EXPECT_FALSE(Decompression::isUnpack(record(), "new.pack"));
    EXPECT_TRUE(std::filesystem::exists(dir + "new.pack"));

    recorder.clear();
    ASSERT_TRUE(unpack());
    EXPECT_EQ(readWhole(dir + "res/data.bin"), fresh);
}

TEST_F(Unpack, PiecesWithoutChunkHeads) {
    std::string archive = makeZip({{"f.txt", "plain pieces"}});
    // Pieces of the chunk size (the last one shorter), each scrambled, no heads.
    std::string pack = packHead();
    for (size_t at = 0; at < archive.size(); at += 62) {
        std::string plain = archive.substr(at, 62);
        auto s =
            pq::scramble(std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()),
                         pq::scramblerKey());
        pack.append(s.begin(), s.end());
    }
    store({{"plain.pack", pack}});
    Decompression unpacker(dir.path(), dir.path(), &recorder, false, 64);
    ASSERT_TRUE(runUnpack(unpacker, recorder, dir.path()));
    EXPECT_EQ(readWhole(dir + "res/f.txt"), "plain pieces");
}

TEST(UnpackHelpers, TextAndNumbers) {
    EXPECT_EQ(Decompression::replaceAll("a\\b\\\\c", "\\", "/"), "a/b//c");
    EXPECT_EQ(Decompression::getParentPath("dir\\file"), "dir");
    EXPECT_EQ(Decompression::getParentPath("file"), "");
    EXPECT_EQ(Decompression::getKey("a-b.9"), "a0b09");
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(Decompression::transStr2Byte("00AB7F", bytes));
    EXPECT_EQ(Decompression::transByte2Str(bytes), "00AB7F");
    EXPECT_FALSE(Decompression::transStr2Byte("0ab", bytes));
    EXPECT_FALSE(Decompression::transStr2Byte("0g", bytes));
    const uint8_t le[] = {0x34, 0x12, 0xFF, 0xFF};
    EXPECT_EQ(Decompression::readShort(le), 0x1234);
    EXPECT_EQ(Decompression::readInt(le), int32_t(0xFFFF1234));
    std::vector<uint8_t> out;
    EXPECT_FALSE(Decompression::DeCrypt(le, 1, out, "k"));
    // Progress of a body beyond the int range keeps its share done.
    EXPECT_EQ(pq::intProgress(5, 10), std::make_pair(5, 10));
    EXPECT_EQ(pq::intProgress(int64_t{3} << 32, int64_t{4} << 32),
              std::make_pair(3 << 28, 1 << 30));
}

} // namespace

// The client's own files whose loss costs the player: a damaged copy is kept aside and the
// copy before the last save is used and put back; without one the file reads as absent.
#include "GameStateFixture.h"
#include "core/Account.h"
#include "core/FileHelper.h"
#include "core/LocalFile.h"
#include "core/WMusic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

using namespace coretest;
namespace fs = std::filesystem;

namespace {

/// One kept file: its name, a save of version 1 or 2, and a load that tells which version it
/// found (0 for none).
struct KeptFile {
    const char* name;
    std::function<void(int)> save;
    std::function<int()> load;
};

const KeptFile kFiles[] = {
    {"server.arc", [](int v) { Account().setAccount("player" + std::to_string(v), "pw"); },
     [] {
         Account a;
         if (a.readAccount() != 1) return 0;
         return a.getAccountName() == "player1" ? 1 : a.getAccountName() == "player2" ? 2 : -1;
     }},
    {"server.dat", [](int v) { FileHelper::writeServerData(v, "isle"); },
     [] {
         int32_t id = 0;
         std::string name;
         return FileHelper::readServerData(id, name) == 1 ? int(id) : 0;
     }},
    {"teach.dat", [](int v) { FileHelper::writeTeachData(v); },
     [] {
         int v = 0;
         return FileHelper::readTeachData(v) ? v : 0;
     }},
    // Version 1 has the music off, version 2 the sound off; a missing file reads as both on.
    {"mconfig", [](int v) { WMusic::shareMusic().SaveMusicConfig(v == 2, v == 1); },
     [] {
         bool music = true, sound = true;
         WMusic::shareMusic().LoadMusicConfig(music, sound);
         return music && sound ? 0 : !music ? 1 : 2;
     }},
};

} // namespace

class KeptFilesTest : public GameStateTest {};

TEST_F(KeptFilesTest, ADamagedFileGivesWayToTheCopyBeforeTheLastSave) {
    const std::pair<const char*, std::function<void(const fs::path&)>> damages[] = {
        {"emptied", [](const fs::path& p) { writeFile(p, ""); }},
        {"cut in half", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"last byte cut", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) - 1); }},
        {"grown past any such file",
         [](const fs::path& p) { writeFile(p, readFile(p) + std::string(70000, 'x')); }},
        {"a folder in its place",
         [](const fs::path& p) {
             fs::remove(p);
             fs::create_directory(p);
         }},
    };
    for (const KeptFile& file : kFiles) {
        const fs::path path = env.document(file.name);
        for (const auto& [what, damage] : damages) {
            SCOPED_TRACE(std::string(file.name) + ", " + what);
            pq::removeKeptFile(path.string());
            fs::remove_all(path.string() + pq::kDamagedSuffix);
            file.save(1);
            file.save(2);
            ASSERT_EQ(file.load(), 2);
            damage(path);
            EXPECT_EQ(file.load(), 1) << "the copy before the last save";
            EXPECT_TRUE(fs::exists(path.string() + pq::kDamagedSuffix)) << "kept aside";
            EXPECT_TRUE(fs::is_regular_file(path)) << "the good copy is back in place";
            EXPECT_EQ(file.load(), 1);
        }
    }
}

TEST_F(KeptFilesTest, WithoutAPreviousCopyADamagedFileReadsAsAbsent) {
    for (const KeptFile& file : kFiles) {
        SCOPED_TRACE(file.name);
        const fs::path path = env.document(file.name);
        pq::removeKeptFile(path.string());
        file.save(1);
        fs::resize_file(path, 1);
        EXPECT_EQ(file.load(), 0);
    }
    // Forgetting the account forgets its previous copy too.
    const fs::path account = env.document("server.arc");
    kFiles[0].save(1);
    kFiles[0].save(2);
    pq::removeKeptFile(account.string());
    EXPECT_FALSE(fs::exists(account.string() + pq::kPreviousSuffix));
    EXPECT_EQ(kFiles[0].load(), 0);
}

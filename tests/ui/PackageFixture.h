#pragma once
// The island's screens against the resource package this build made: real pictures and client
// texts in the language a test chooses, on top of the kit's test bench (fresh director, notice
// queue and game state, touches, a loopback game peer). It also decodes what the client sent,
// and renders the running scene, to a PNG for looking at when PQ_SHOT_DIR names a folder.
#include "core/CoreTestSupport.h"
#include "core/FileData.h"
#include "core/IFileManager.h"
#include "core/WGameCmUtil.h"
#include "core/kvt_global.h"
#include "net/PacketAssembler.h"
#include "net/Scrambler.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/task/TaskMessages.h"
#include "spritekit/KitTestSupport.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"
#include "ui/UiFixture.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace hubtest {

/// The plain bytes a message takes on the wire (head and fields, unscrambled).
inline std::vector<uint8_t> plainBytes(AbstractData& message) {
    std::vector<uint8_t> sent = message.abstractDataToBytes();
    return pq::unscramble(sent, pq::scramblerKey());
}

class PackageTest : public uitest::UiTest {
protected:
    /// A writable data folder of the test's own (the sound switches land in it).
    coretest::CoreEnvironment env;

    void SetUp() override {
        UiTest::SetUp();
        jovcommon::FileData::setResourcePath(
            (kittest::builtPackageDir() / "pelloquin.apk").string());
        eng::setFiles(std::make_shared<kittest::LookupSource>());
        language("en");
        // The avatar's animation sets, as the start flow loads them.
        for (const char* set : {"shopBoy", "shopGirl", "Wing", "baptize"})
            zrQoxAnimationPool::sharedAnimationPool().loadIWCO(WAnimationManager::kFolder, set);
        WKVT_GLOBAL.account.noviceTasks.reset();
        WKVT_GLOBAL.account.taskStatus.reset();
        WKVT_GLOBAL.account.mailCheck.reset();
        WKVT_GLOBAL.friendOrigin = kvt_global::kNoOrigin;
    }
    void TearDown() override {
        UiTest::TearDown();
        // The next test of the program starts without the package (an empty path would be
        // ignored), its texts and its language, as the tests of the kit's own bench expect.
        eng::setFiles(nullptr);
        jovcommon::FileData::setResourcePath("no-package.apk");
        WGameCmUtil::lockLanguage("");
        pq::setClientTexts(nullptr);
        WKVT_GLOBAL.account.actorInfo.reset();
        WKVT_GLOBAL.account.noviceTasks.reset();
        WKVT_GLOBAL.account.taskStatus.reset();
        WKVT_GLOBAL.account.mailCheck.reset();
        for (const std::string& set : ownSets_)
            zrQoxAnimationPool::sharedAnimationPool().unLoadIWCO(set);
        ownSets_.clear();
    }

    /// Loads animation sets for this test alone: those that were not loaded before are given
    /// back when it ends, so that the next test of the program finds the pool as it was.
    void loadSets(std::initializer_list<const char*> sets) {
        zrQoxAnimationPool& pool = zrQoxAnimationPool::sharedAnimationPool();
        for (const char* set : sets) {
            uint32_t id = 0;
            if (!pool.getIwcoKey(set, id) && pool.loadIWCO(WAnimationManager::kFolder, set))
                ownSets_.emplace_back(set);
        }
    }

    static void language(const std::string& code) {
        WKVT_GLOBAL.language = code;
        WGameCmUtil::lockLanguage(code);
        WKVT_GLOBAL.account.loadClientTexts(code);
    }

    /// A logged-in role with the values the widgets read.
    static AccountRoleActorLoginOk& role() {
        auto record = std::make_unique<AccountRoleActorLoginOk>();
        record->playerId = 12345;
        record->playerName = "Sampo";
        record->ticket = 99;
        record->gold = 5000;
        record->badge = 7;
        record->hp = 1200;
        record->attack = 500;
        record->physical = 80;
        record->attackArea = 110;
        record->critRate = 1234;
        record->level = 12;
        record->exp = 300;
        record->nextLevelExp = 600;
        record->rebirthRank = 0;
        record->sex = 1;
        record->headResource = "bhead=bhead1";
        record->faceResource = "bface=bface1";
        record->bodyResource = "bbody=bbody1";
        record->weaponResource = "weapon=weapon1a";
        WKVT_GLOBAL.account.actorInfo = std::move(record);
        return *WKVT_GLOBAL.account.actorInfo;
    }

    /// The novice-task list: rows of (task id, level, interface id).
    static TaskTiroTaskOk& novice(std::vector<std::array<int, 3>> rows) {
        auto tasks = std::make_unique<TaskTiroTaskOk>();
        for (auto [task, level, interfaceId] : rows) {
            tasks->taskIds.push_back(task);
            tasks->levels.push_back(level);
            tasks->interfaceIds.push_back(interfaceId);
            tasks->steps.push_back(0);
        }
        WKVT_GLOBAL.account.noviceTasks = std::move(tasks);
        return *WKVT_GLOBAL.account.noviceTasks;
    }

    /// The (main, sub) pairs and plain bytes of the messages the client sent, in order.
    struct Sent {
        int main, sub;
        std::vector<uint8_t> plain;
    };
    std::vector<Sent> sentMessages() {
        std::vector<uint8_t> bytes = flushToPeer();
        pq::PacketAssembler assembler;
        assembler.feed(bytes.data(), bytes.size());
        std::span<const uint8_t> packet;
        std::vector<Sent> out;
        while (assembler.next(packet) == pq::PacketAssembler::Result::Packet) {
            if (packet.size() <= size_t(pq::kPacketHeaderSize)) continue;
            std::vector<uint8_t> plain =
                pq::unscramble(packet.subspan(pq::kPacketHeaderSize), pq::scramblerKey());
            if (plain.size() >= 3) out.push_back({plain[1], plain[2], plain});
        }
        return out;
    }
    std::vector<std::pair<int, int>> sentPairs() {
        std::vector<std::pair<int, int>> pairs;
        for (const Sent& s : sentMessages())
            pairs.emplace_back(s.main, s.sub);
        return pairs;
    }

    /// Draws the running scene (checking that it draws) and, when PQ_SHOT_DIR names a folder,
    /// writes it there as NAME.png for looking at; the path written, or "".
    std::string shot(const std::string& name) {
        useGL();
        frames(2);
        eng::Image image = director.renderer().readPixels();
        image.makeOpaque();
        director.renderer().attach(nullptr);
        EXPECT_EQ(image.width(), 960) << name;
        const char* folder = std::getenv("PQ_SHOT_DIR");
        if (!folder || !*folder) return "";
        std::filesystem::create_directories(folder);
        std::string path = (std::filesystem::path(folder) / (name + ".png")).string();
        EXPECT_TRUE(image.savePng(path)) << path;
        return path;
    }

private:
    void useGL();
    std::vector<std::string> ownSets_;
};

} // namespace hubtest

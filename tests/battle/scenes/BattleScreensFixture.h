#pragma once
// The screens around a battle against the built resource package: a pairing of a few seats
// built into real fighters, a game over of that battle, the navigation entries the screens
// leave through (recorded, each giving a plain scene), and the decoded messages the client sent.
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "core/Navigation.h"
#include "engine/Label.h"
#include "net/ProtocolReader.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/room/RoomMessages.h"
#include "ui/Layer_Frame.h"
#include "ui/PackageFixture.h"
#include "ui/WuiMessageBox.h"

#include <functional>

#include <memory>
#include <string>
#include <vector>

namespace battletest {

/// One seat of a pairing.
struct Seat {
    int id;
    int camp;
    std::string name;
};

class BattleScreensTest : public hubtest::PackageTest {
protected:
    /// The pairs of everything the last `sentDecoded` read.
    std::vector<std::pair<int, int>> sentPairs;
    /// Where the screens went: entry name and tag, in order.
    std::vector<std::pair<std::string, int>> opened;

    void SetUp() override {
        PackageTest::SetUp();
        // The battle's animation sets, as the start flow loads them.
        for (const char* set :
             {"battleBoy", "battleGirl", "battleEffect", "battleEfficients", "shopEfficients"})
            zrQoxAnimationPool::sharedAnimationPool().loadIWCO(WAnimationManager::kFolder, set);
        WKVT_GLOBAL.battleGlobal = std::make_unique<WBattleGlobal>();
        WKVT_GLOBAL.battleExitFlag = false;
        WKVT_GLOBAL.account.levelUpPending = false;
        pq::Navigation& nav = pq::navigation();
        for (pq::ScreenEntry* entry : {&nav.hall, &nav.room, &nav.island, &nav.qualifying,
                                       &nav.selectBossmap, &nav.worldBossHall})
            entry->fill([this, entry](int tag) {
                opened.emplace_back(entry->name(), tag);
                return eng::Scene::create();
            });
        nav.challengeAfterBattle.fill([this](bool fromResult) {
            opened.emplace_back(fromResult ? "challengeAfterResult" : "challengeAfterQuit", 191);
            return eng::Scene::create();
        });
    }
    void TearDown() override {
        WKVT_GLOBAL.battleGlobal.reset();
        WKVT_GLOBAL.battleExitFlag = false;
        WKVT_GLOBAL.teachRunning = false;
        PackageTest::TearDown();
    }

    static WBattleGlobal& record() { return WBattleGlobal::shared(); }

    /// A pairing of the seats, this client playing `self`.
    static RoomMakePairOk pairing(const std::vector<Seat>& seats, int self, int battleType = 1) {
        RoomMakePairOk pair;
        pair.roomId = 77;
        pair.battleType = battleType;
        pair.battleMap = "meadow";
        seatColumns(pair, seats);
        pair.selfPlayerId = self;
        return pair;
    }
    /// Fills the seat columns that the pairings of both kinds of battle carry.
    template <typename Pairing>
    static void seatColumns(Pairing& pair, const std::vector<Seat>& seats) {
        pair.playerCount = int(seats.size());
        for (size_t i = 0; i < seats.size(); ++i) {
            const Seat& s = seats[i];
            pair.playerIds.push_back(s.id);
            pair.names.push_back(s.name);
            pair.levels.push_back(10 + int(i));
            pair.sexes.push_back(int(i % 2));
            pair.partResources1.push_back("bhead=bhead1");
            pair.partResources2.push_back("bface=bface1");
            pair.partResources3.push_back("bbody=bbody1");
            pair.partResources4.push_back("weapon=weapon1a");
            pair.camps.push_back(s.camp);
            pair.hp.push_back(1000);
            pair.energy.push_back(100);
            pair.angryMax.push_back(100);
            pair.rebirthRanks.push_back(0);
        }
    }

    /// Keeps the pairing and builds its fighters, as the loading scene does.
    static void buildFighters(const RoomMakePairOk& pair) {
        record().saveRoomMakePairOk(pair);
        record().init(pair);
        for (int i = 0; i < pair.playerCount; ++i)
            record().buildHero(pair, i);
    }

    /// A game over of the built fighters, each gaining `gain` with the given requirement.
    static std::unique_ptr<BATTLE_GameOver> gameOver(int winnerCamp, int cardCount, int gain = 0,
                                                     int exp = 0, int expMax = 100) {
        auto m = std::make_unique<BATTLE_GameOver>();
        m->winnerCamp = winnerCamp;
        for (const auto& hero : record().heroes) {
            resultRow(*m, hero->playerId, gain, exp, expMax, expMax * 2);
            m->cardChoices.push_back(0);
            m->challengeScores.push_back(12);
        }
        m->count = int(m->playerIds.size());
        m->cardCount = cardCount;
        for (int i = 0; i < std::max(0, cardCount); ++i) {
            m->cardNames.push_back("Gold");
            m->cardIcons.push_back("shopitems/gold.png");
            m->cardCounts.push_back(100 + i);
        }
        return m;
    }

    /// Adds a fighter's row to the result columns that the game overs of both kinds carry.
    template <typename GameOver>
    static void resultRow(GameOver& m, int id, int gain, int exp, int expMax, int nextExpMax) {
        m.playerIds.push_back(id);
        m.percentValues.push_back(50);
        m.statValues1.push_back(300);
        m.statValues2.push_back(1);
        m.statValues3.push_back(20);
        m.expGained.push_back(gain);
        m.exp.push_back(exp);
        m.expMax.push_back(expMax);
        m.nextExpMax.push_back(nextExpMax);
    }

    /// The messages the client sent, decoded into their classes (pairs without one are left
    /// out).
    std::vector<std::unique_ptr<AbstractData>> sentDecoded() {
        std::vector<std::unique_ptr<AbstractData>> out;
        sentPairs.clear();
        for (Sent& s : sentMessages()) {
            sentPairs.emplace_back(s.main, s.sub);
            std::unique_ptr<AbstractData> m = Layer_Frame::CreateProtocol(s.main, s.sub);
            if (!m) continue;
            ProtocolReader reader(std::move(s.plain));
            m->protocolReaderToAbstractData(&reader);
            out.push_back(std::move(m));
        }
        return out;
    }
    /// How many times the text stands in the running scene's labels and the notice queue.
    int shown(const std::string& text) {
        int n = 0;
        // A box draws its text more than once (edge and face): it counts once.
        std::function<bool(eng::Node*)> holds = [&](eng::Node* node) {
            if (auto* label = dynamic_cast<eng::Label*>(node); label && label->string() == text)
                return true;
            for (const auto& child : node->children())
                if (holds(child.get())) return true;
            return false;
        };
        std::function<void(eng::Node*)> walk = [&](eng::Node* node) {
            if (dynamic_cast<WuiMessageBox*>(node)) {
                n += holds(node) ? 1 : 0;
                return;
            }
            if (auto* label = dynamic_cast<eng::Label*>(node); label && label->string() == text)
                ++n;
            for (const auto& child : node->children())
                walk(child.get());
        };
        if (eng::Scene* scene = director.runningScene()) walk(scene);
        WNotifyManager* notices = WNotifyManager::shareNotifyManager();
        std::vector<std::unique_ptr<NOTIFY_MSG>> kept;
        while (auto m = notices->popMsg()) {
            if (m->text == text) ++n;
            kept.push_back(std::move(m));
        }
        for (auto& m : kept)
            notices->SendNotifyToShow(m->text, m->kind, m->callback, m->user);
        return n;
    }
    /// Runs the scene (and one frame).
    void run(eng::Scene* scene) {
        director.runWithScene(scene);
        frames(1);
    }
    /// Frames for that many seconds.
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }

    template <typename T>
    static std::vector<T*> of(const std::vector<std::unique_ptr<AbstractData>>& messages) {
        std::vector<T*> out;
        for (const auto& m : messages)
            if (auto* t = dynamic_cast<T*>(m.get())) out.push_back(t);
        return out;
    }
    /// The pointers point into the list: a list that is gone at the end of the line is refused.
    template <typename T>
    static std::vector<T*> of(std::vector<std::unique_ptr<AbstractData>>&&) = delete;
};

} // namespace battletest

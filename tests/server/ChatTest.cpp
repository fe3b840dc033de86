// Chat between sessions of the local server: the echo to the sender, routing by channel
// (everyone, the same screen, one player by id or by name), speakers spent with the attribute
// push before the echo, and refusals under the request's own pair.
#include "ServerTestSupport.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

using namespace pqtest;

namespace {

// Channel numbers as they travel in a chat line. The value 3 has no name here, and the refusal
// test uses it as an unknown channel.
constexpr int kWorld = 0, kCurrent = 1, kCommunity = 2, kPrivate = 4, kColour = 6, kSystem = 5;

// Three players, so that each routing rule can be checked on one who should hear a line and one
// who should not: Anna is 0 and does the talking, Bert is 1, Cleo is 2.
class LocalServerChat : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        start();
        for (auto [device, name] :
             {std::pair{"dev-a", "Anna"}, {"dev-b", "Bert"}, {"dev-c", "Cleo"}}) {
            auto c = client();
            auto* record = c->enterAs(device, name);
            ASSERT_NE(record, nullptr);
            ids.push_back(record->playerId);
            // 16/2 is a delivered chat line and 21/47 the attribute push that comes when a speaker
            // is spent.
            c->listen({{16, 2}, {21, 47}});
            clients.push_back(std::move(c));
        }
    }

    /// Sends a line from client `from` and waits for its echo (or its refusal).
    AbstractData* say(size_t from, int channel, const std::string& text,
                      const std::string& targetName = "", int targetId = 0) {
        // A private line names its target in one of two ways: by id with an empty name, or by name
        // with an id of -1.
        auto line = std::make_unique<ChatSendMessage>();
        line->channel = channel;
        line->targetName = targetName;
        line->text = text;
        line->targetId = targetId;
        // A refusal comes back from this call too, although it travels under 16/1, so callers must
        // check isError() before they take the answer for an echo.
        return clients[from]->ask(std::move(line), 16, 2);
    }
    /// Whether client `to` got a line with this text (waiting a little when it should).
    bool heard(size_t to, const std::string& text, bool expected = true) {
        // Searches everything the client has received so far, so each line in a test needs a text
        // of its own; a repeated text would be found from the earlier line.
        auto has = [&] {
            for (size_t i = 0; i < clients[to]->count(); ++i)
                if (auto* m = dynamic_cast<ChatReceiveMessage*>(clients[to]->at(i)))
                    if (m->text == text) return true;
            return false;
        };
        if (expected) return clients[to]->pumpUntil(has);
        // Silence has no event to wait for, so this pumps for a fixed time and then looks once.
        clients[to]->pumpFor(150);
        return has();
    }

    std::vector<std::unique_ptr<Client>> clients;
    std::vector<int32_t> ids;
};

TEST_F(LocalServerChat, CurrentSceneLinesReachThePlayersOnTheSameScreen) {
    // Routing follows the screen each client last reported: Anna and Bert share the island, while
    // Cleo is in the shop and must not get the line.
    clients[0]->changeChannel(ChatChangeChannel::kIsland);
    clients[1]->changeChannel(ChatChangeChannel::kIsland);
    clients[2]->changeChannel(ChatChangeChannel::kShop);
    auto* echo = dynamic_cast<ChatReceiveMessage*>(say(0, kCurrent, "hello island"));
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(echo->senderId, ids[0]);
    EXPECT_EQ(echo->senderName, "Anna");
    EXPECT_EQ(echo->channel, kCurrent);
    EXPECT_TRUE(heard(1, "hello island"));
    EXPECT_FALSE(heard(2, "hello island", false));
}

TEST_F(LocalServerChat, PrivateLinesGoToOnePlayerByIdOrByName) {
    auto* byId = dynamic_cast<ChatReceiveMessage*>(say(0, kPrivate, "psst id", "", ids[1]));
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId->receiverId, ids[1]);
    // Only the id was sent; the server fills in the name.
    EXPECT_EQ(byId->receiverName, "Bert");
    EXPECT_TRUE(heard(1, "psst id"));
    // The id is -1 here, so the name alone must find Cleo. Bert, the target of the line before,
    // must not hear it.
    ASSERT_NE(say(0, kPrivate, "psst name", "Cleo", -1), nullptr);
    EXPECT_TRUE(heard(2, "psst name"));
    EXPECT_FALSE(heard(1, "psst name", false));

    // Nobody by that name, or not online: refused under 16/1.
    for (const std::string name : {"Nobody", "7up"}) {
        AbstractData* refused = say(0, kPrivate, "hello?", name, -1);
        ASSERT_NE(refused, nullptr) << name;
        EXPECT_TRUE(refused->isError()) << name;
        EXPECT_EQ(refused->main, 16);
        EXPECT_EQ(refused->sub, 1);
    }
    clients[2].reset(); // Cleo leaves; the server notices the closed socket a moment later
    AbstractData* gone = nullptr;
    // Until the server sees the closed socket it may still accept the line, so it is sent again up
    // to 100 times with 20 ms between, about two seconds of sleep at most. A refusal or a missing
    // answer ends the loop early.
    for (int attempt = 0; attempt < 100; ++attempt) {
        gone = say(0, kPrivate, "still there?", "Cleo", -1);
        if (gone == nullptr || gone->isError()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_NE(gone, nullptr);
    EXPECT_TRUE(gone->isError());
}

TEST_F(LocalServerChat, WorldLinesSpendASpeakerAndPushTheAttributesFirst) {
    auto speakerCounts = [&] {
        auto ask = std::make_unique<ChatGetSpeakerNum>();
        ask->playerId = ids[0];
        // The reply's class stores no pair of its own; it travels under 16/6.
        return dynamic_cast<ChatGetSpeakerNumOk*>(clients[0]->ask(std::move(ask), 16, 6));
    };
    auto* counts = speakerCounts();
    ASSERT_NE(counts, nullptr);
    // Copied as a number, because it sets both the expected value after one line and the length of
    // the loop below.
    const int speakers = counts->suona;
    ASSERT_GT(speakers, 0);

    // Marks the start of this exchange, so that both index lookups compare messages from the same
    // line.
    const size_t from = clients[0]->count();
    ASSERT_NE(say(0, kWorld, "hello world"), nullptr);
    // No wait is needed: the echo has already arrived, and the push must have come before it.
    const int push = clients[0]->indexOf(21, 47, from);
    ASSERT_GE(push, 0);
    EXPECT_LT(push, clients[0]->indexOf(16, 2, from)) << "attributes before the echo";
    auto values = nlohmann::json::parse(
        dynamic_cast<PlayerUpdateAttribute*>(clients[0]->at(push))->attributeJson);
    // The push carries the new total, not the change, so one line takes it from n to n - 1.
    EXPECT_EQ(values.at("suona").get<int>(), speakers - 1);
    for (const char* key : {"ticket", "gold", "badge", "heart", "colorsuona", "petnum"})
        EXPECT_TRUE(values.contains(key)) << key;
    EXPECT_TRUE(heard(1, "hello world"));
    EXPECT_TRUE(heard(2, "hello world"));

    // Starts at 1 because one speaker is already gone: with three at the start, this sends two
    // more and leaves none.
    for (int i = 1; i < speakers; ++i)
        ASSERT_NE(say(0, kWorld, "again " + std::to_string(i)), nullptr);
    AbstractData* none = say(0, kWorld, "one too many");
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isError());
    EXPECT_EQ(none->sub, 1);
    // A refused line must not reach the others either.
    EXPECT_FALSE(heard(1, "one too many", false));
    auto* after = speakerCounts();
    ASSERT_NE(after, nullptr);
    // The refused line was not charged, so the count stays at zero.
    EXPECT_EQ(after->suona, 0);
}

TEST_F(LocalServerChat, LinesThatCannotGoAnywhereAreRefused) {
    // One case for each reason: no community to send to, a channel players may not use, two
    // unknown numbers, an empty text and a text that is too long. The last two use a valid
    // channel, so only the text can be at fault.
    const std::vector<std::pair<int, std::string>> lines = {{kCommunity, "no community"},
                                                            {kSystem, "system"},
                                                            {3, "three"},
                                                            {99, "far"},
                                                            {kCurrent, ""},
                                                            {kCurrent, std::string(401, 'x')}};
    for (const auto& [channel, text] : lines) {
        AbstractData* refused = say(0, channel, text);
        ASSERT_NE(refused, nullptr) << channel;
        EXPECT_TRUE(refused->isError()) << channel;
    }
    // A colour line is a world line with the other kind of speaker.
    ASSERT_NE(say(0, kColour, "colourful"), nullptr);
    // The same sender is accepted right after six refusals, and Cleo hears it although she shares
    // no screen or community with Anna.
    EXPECT_TRUE(heard(2, "colourful"));
}

// Derived from ServerFixture directly, because LocalServerChat starts a server without a seed and
// these tests need players who already belong to a community.
class LocalServerCommunityChat : public ServerFixture {};

TEST_F(LocalServerCommunityChat, CommunityLinesReachTheMembersOnly) {
    // Kai and Lea share community 5 and Mo has none. Only Kai's entry gives the community's name,
    // so membership must go by the id.
    startSeeded(R"({"accounts": [
        {"account": "dev-k", "password": "dev-k", "actors": [{"name": "Kai", "communityId": 5,
          "communityName": "Gulls", "tutorialDone": true}]},
        {"account": "dev-l", "password": "dev-l", "actors": [{"name": "Lea", "communityId": 5,
          "tutorialDone": true}]},
        {"account": "dev-m", "password": "dev-m", "actors": [{"name": "Mo", "tutorialDone": true}]}
    ]})");
    std::vector<std::unique_ptr<Client>> members;
    for (auto [device, name] : {std::pair{"dev-k", "Kai"}, {"dev-l", "Lea"}, {"dev-m", "Mo"}}) {
        auto c = client();
        ASSERT_NE(c->enterAs(device, name), nullptr) << name;
        c->listen(16, 2);
        members.push_back(std::move(c));
    }
    auto line = std::make_unique<ChatSendMessage>();
    line->channel = kCommunity;
    line->text = "gulls unite";
    auto* echo = dynamic_cast<ChatReceiveMessage*>(members[0]->ask(std::move(line), 16, 2));
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(echo->channel, kCommunity);
    // Lea has received no other chat line, so any 16/2 message is the one Kai sent.
    EXPECT_NE(members[1]->waitFor(16, 2), nullptr);
    members[2]->pumpFor(150);
    // Mo was pumped for a while first; -1 means that no chat line of any kind reached him.
    EXPECT_EQ(members[2]->indexOf(16, 2), -1);
}

} // namespace

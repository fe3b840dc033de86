// The start flow and the island hub against the local server, as the login, creation and hub
// screens send them: first launch, the tutorial routed past its battle and ended on the hub,
// the hub's requests, and a second launch after a restart that finds the same actor.
#include "ServerTestSupport.h"

#include "protocol/bulletin/BulletinMessages.h"
#include "protocol/error/ErrorMessages.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/square/SquareMessages.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/task/TaskMessages.h"
#include "server/DeviceLanguages.h"

#include <algorithm>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <sstream>

using namespace pqtest;

namespace {

class LocalServerStartFlow : public ServerFixture {};

TEST_F(LocalServerStartFlow, DirectoryAnnouncesTheGameServerAndTheServerList) {
    start();
    // The ports are read from the running server, so start has to come first.
    httplib::Client http("127.0.0.1", server->httpPort());
    auto reply = http.Get("/?area=cn&language=en&version=1.8.0&channel=0&id=00");
    ASSERT_TRUE(reply);
    // The reply is one line of fields parted by commas. Looking for this text with rfind at
    // position 0 is a test for a prefix, since a match further on does not count.
    const std::string expected = "1,127.0.0.1," + std::to_string(server->gamePort()) + ",0,1,";
    EXPECT_EQ(reply->body.rfind(expected, 0), 0u) << reply->body;
    // Nine commas mean at least ten fields, so the reply goes on well past the five checked by the
    // prefix.
    EXPECT_GE(std::count(reply->body.begin(), reply->body.end(), ','), 9);
    auto list = http.Get("/load?id=00&channel=0");
    ASSERT_TRUE(list);
    auto servers = nlohmann::json::parse(list->body);
    ASSERT_EQ(servers.size(), 2u);
    // The directory names the area a client chose, and the first for any other request.
    const auto& second = servers[1];
    ASSERT_TRUE(second.contains("areaCode") && second.contains("serviceId"));
    const std::string id = std::to_string(second["serviceId"].get<int>());
    const std::string area = second["areaCode"];
    reply = http.Get("/?area=" + area + "&language=en&serverid=" + id +
                     "&version=1.8.0&channel=0&id=00");
    ASSERT_TRUE(reply);
    // The service id follows the port and a 0, where the first server's reply has its 1. Finding
    // the id there shows that the second server was chosen.
    EXPECT_NE(reply->body.find(",0," + id + ","), std::string::npos) << reply->body;
    EXPECT_NE(reply->body.find("," + area + ",0"), std::string::npos) << reply->body;
    // The area is still the second server's, but no server has the id 99. The first server is
    // named, so a matching area alone does not choose.
    reply = http.Get("/?area=" + area + "&language=en&serverid=99&version=1.8.0&channel=0&id=00");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body.rfind(expected, 0), 0u) << reply->body;
}

TEST_F(LocalServerStartFlow, TheDirectoryLeadsEachLanguageToAGamePortThatAnswersInIt) {
    start();
    httplib::Client http("127.0.0.1", server->httpPort());
    auto portFor = [&](const std::string& language) {
        auto reply = http.Get("/?area=cn&language=" + language + "&version=1.8.0&channel=0&id=00");
        if (!reply) return -1;
        std::vector<std::string> fields;
        std::stringstream in(reply->body);
        for (std::string field; std::getline(in, field, ',');)
            fields.push_back(field);
        return fields.size() > 2 ? std::stoi(fields[2]) : -1;
    };
    const int english = portFor("en"), chinese = portFor("zh-Hans");
    EXPECT_EQ(english, server->gamePort());
    EXPECT_NE(chinese, english);
    EXPECT_EQ(portFor("ja"), english) << "a language without texts reads the default";

    // Reads the remark of the first offer, which must have the id 1. Without a reply or with
    // another first row it returns an empty text, in which the searches below find nothing, so the
    // failure shows there.
    auto speakerRemark = [](Client& c) {
        auto* codes =
            c.askFor<PurchaseGetSmsCodeListOk>(std::make_unique<PurchaseGetSmsCodeList>());
        if (!codes || codes->smsIds.empty() || codes->smsIds[0] != 1) return std::string();
        return codes->remarks2.at(0);
    };
    // Both clients ask before any log-in, so the language of the answer can come from the port
    // they connected to and not from an account.
    Client en(english), zh(chinese);
    const std::string plain = speakerRemark(en), translated = speakerRemark(zh);
    EXPECT_NE(plain.find("speaker"), std::string::npos) << plain;
    EXPECT_NE(translated.find("喇叭"), std::string::npos) << translated;

    // A restart of the game side comes back on the same port for each language.
    server->stopGame();
    ASSERT_TRUE(server->startGame());
    EXPECT_EQ(portFor("zh-Hans"), chinese);
    // A new client is needed because the earlier ones were connected to the game side that was
    // stopped.
    Client again(chinese);
    EXPECT_EQ(speakerRemark(again), translated);
}

// One client walks through the screens in order, and later steps build on earlier replies: the
// log-in record gives the player id and the gold to compare with, and the tutorial task's id is
// used to report a step and to finish.
TEST_F(LocalServerStartFlow, FirstLaunchCreatesAnActorAndTheHubEndsTheTutorial) {
    start();
    auto c = client();
    // The login scene: the SMS code list first, with the remarks of the speaker offers.
    auto* codes = c->askFor<PurchaseGetSmsCodeListOk>(std::make_unique<PurchaseGetSmsCodeList>());
    ASSERT_NE(codes, nullptr);
    for (int speaker : {1, 2}) {
        // The reply holds parallel lists, so the row found in smsIds is also the row of both
        // remarks. Searching by id leaves the order of the offers open.
        auto at = std::find(codes->smsIds.begin(), codes->smsIds.end(), speaker);
        ASSERT_NE(at, codes->smsIds.end());
        size_t row = static_cast<size_t>(at - codes->smsIds.begin());
        EXPECT_FALSE(codes->remarks1.at(row).empty());
        EXPECT_FALSE(codes->remarks2.at(row).empty());
    }
    ASSERT_TRUE(c->logInAsGuest("device-1"));
    auto* weibo = c->askFor<BulletintGetWeiboInfoOk>(std::make_unique<BulletintGetWeiboInfo>());
    ASSERT_NE(weibo, nullptr);
    auto* list = c->actorList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->actorCount, 0);

    // The creation scene: a random name, then the creation answered by the list, new name first.
    auto randomName = std::make_unique<AccountGetRandomName>();
    randomName->sex = 1;
    auto* name = c->askFor<AccountGetRandomNameOk>(std::move(randomName));
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->name.empty());
    // The creation can also be answered by something other than a list, so the reply comes as the
    // base type. The cast gives null for any other answer and the test stops there.
    auto* created = dynamic_cast<AccountSendRoleActorList*>(c->createActor("Pelle", 1));
    ASSERT_NE(created, nullptr);
    ASSERT_EQ(created->actorCount, 1);
    EXPECT_EQ(created->actorNames[0], "Pelle");

    auto* record = c->actorLogin("Pelle");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->playerName, "Pelle");
    EXPECT_EQ(record->sex, 1);
    EXPECT_EQ(record->level, 1);
    // This amount is also the baseline for the tutorial's reward, which must raise it further
    // down.
    EXPECT_GT(record->gold, 0);
    EXPECT_GT(record->nextLevelExp, 0);
    EXPECT_EQ(record->guideStage, 3) << "the island ends the tutorial with its banner";
    EXPECT_EQ(record->weaponResource, "weapon1a");

    // A quiet island state: no bulletin, square or reminder; the tutorial variant with the
    // shortest road (the battle, then the island's banner); no hint bubbles.
    auto* island = c->askFor<SystemGetIslandStateOk>(std::make_unique<SystemGetIslandState>());
    ASSERT_NE(island, nullptr);
    EXPECT_FALSE(island->showNotice);
    EXPECT_FALSE(island->showSquare);
    EXPECT_FALSE(island->showBindTips);
    EXPECT_EQ(island->islandHintDelay, -1);
    EXPECT_EQ(island->touchDialogLevel, 0);
    EXPECT_TRUE(island->touchDialogText.empty());
    EXPECT_EQ(island->teachMode, 0);

    auto* tasks = c->askFor<TaskTiroTaskOk>(std::make_unique<TaskTiroTask>());
    ASSERT_NE(tasks, nullptr);
    ASSERT_EQ(tasks->interfaceIds.size(), 1u);
    EXPECT_EQ(tasks->interfaceIds[0], -1);
    EXPECT_EQ(tasks->steps[0], 0) << "a new actor plays the tutorial battle";
    // The id is taken from the list and not written into the test, since both the step report and
    // the finish must name the task the server handed out.
    const int32_t tutorialTask = tasks->taskIds[0];

    // The tutorial battle's loading: the own information (asked with 1), and the records its
    // hero's loadout names among the skills and props.
    auto own = std::make_unique<PlayerGetPlayerInfo>();
    own->playerId = 1;
    auto* info = c->askFor<PlayerGetPlayerInfoOk>(std::move(own));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->playerName, "Pelle");
    auto* skills = c->askFor<PlayerGetSkillListOk>(std::make_unique<PlayerGetSkillList>());
    auto* props = c->askFor<PlayerGetPropListOk>(std::make_unique<PlayerGetPropList>());
    ASSERT_NE(skills, nullptr);
    ASSERT_NE(props, nullptr);
    // The records may be among the skills or the props, so both id lists are joined and each id
    // has to turn up in the joined list.
    std::vector<int32_t> ids = skills->ids;
    ids.insert(ids.end(), props->ids.begin(), props->ids.end());
    for (int32_t id : {4, 5, 2, 17, 10})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << "record " << id;

    // A reported step is kept, so that a later log-in resumes there.
    auto step = std::make_unique<TaskTiroStep>();
    step->taskId = tutorialTask;
    step->step = 17;
    // A step report has no answer to wait for. The next request on the same connection serves as
    // the check: it must be handled after the report and show step 17 where it showed 0 before.
    c->send(std::move(step));
    auto* resumed = c->askFor<TaskTiroTaskOk>(std::make_unique<TaskTiroTask>());
    ASSERT_NE(resumed, nullptr);
    ASSERT_EQ(resumed->steps.size(), 1u);
    EXPECT_EQ(resumed->steps[0], 17);

    // The hub: the location (no answer), its requests, the worn equipment.
    c->changeChannel(ChatChangeChannel::kIsland);
    auto* status = c->askFor<TaskGetTaskStatusOk>(std::make_unique<TaskGetTaskStatus>());
    ASSERT_NE(status, nullptr);
    // A new actor's first story task is finished and waits for its reward.
    EXPECT_TRUE(status->hasNews);
    EXPECT_EQ(status->finishedCount, 1);
    auto* mail = c->askFor<MailLoginCheckMailOk>(std::make_unique<MailLoginCheckMail>());
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->newMailCount, 0);
    auto* friends = c->askFor<FriendSendFriendList>(std::make_unique<FriendGetFriendList>());
    ASSERT_NE(friends, nullptr);
    EXPECT_TRUE(friends->playerIds.empty());
    EXPECT_EQ(friends->page, 1);
    auto bodyRequest = std::make_unique<PlayerGetBodyEquipment>();
    bodyRequest->playerId = record->playerId;
    auto* body = c->askFor<PlayerGetBodyEquipmentOk>(std::move(bodyRequest));
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->count, 8);
    // The size is checked along with the count because the slots are read by index up to 7. An
    // empty slot keeps its place with the id -1, so weapon stays at index 3 whether or not a wing
    // is worn.
    ASSERT_EQ(body->itemIds.size(), 8u);
    EXPECT_EQ(body->hpValues.size(), 8u);
    EXPECT_NE(body->itemIds[0], -1) << "head";
    EXPECT_NE(body->itemIds[3], -1) << "weapon";
    EXPECT_EQ(body->itemIds[4], -1) << "wing";
    EXPECT_EQ(body->itemIds[7], -1) << "necklace";
    // The weapon slot must name the same resource as weaponResource in the log-in record, or the
    // hub and the log-in would show different weapons.
    EXPECT_EQ(body->animeNames[3], "weapon=weapon1a");
    auto* square = c->askFor<SquareSendInfo>(std::make_unique<SquareGetInfo>());
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->link.rfind("http://127.0.0.1:", 0), 0u) << square->link;

    // The banner ends the tutorial: the attribute push comes before the reward list.
    c->listen({{21, 47}, {21, 56}});
    auto finish = std::make_unique<TaskTiroFinish>();
    finish->taskId = tutorialTask;
    const size_t from = c->count();
    c->send(std::move(finish));
    auto* rewards = dynamic_cast<PlayerRewardPlayer*>(c->waitFor(21, 56, from));
    ASSERT_NE(rewards, nullptr);
    EXPECT_FALSE(rewards->rewardNames.empty());
    EXPECT_EQ(rewards->rewardNames.size(), rewards->rewardCounts.size());
    // The reward list has already arrived here, so an attribute push that was sent before it must
    // be there too. That is why its index is looked up without waiting, and a negative index means
    // it did not come first.
    const int attributes = c->indexOf(21, 47, from);
    ASSERT_GE(attributes, 0);
    EXPECT_LT(attributes, c->indexOf(21, 56, from));
    auto json = nlohmann::json::parse(
        dynamic_cast<PlayerUpdateAttribute*>(c->at(attributes))->attributeJson);
    // The pushed gold is a new total and not the gain, so it is compared with the amount at
    // log-in.
    EXPECT_GT(json.at("gold").get<int>(), record->gold);

    auto* after = c->askFor<TaskTiroTaskOk>(std::make_unique<TaskTiroTask>());
    ASSERT_NE(after, nullptr);
    // A finished tutorial is told by an empty list, not by an error or by a special step.
    EXPECT_TRUE(after->interfaceIds.empty());
}

TEST_F(LocalServerStartFlow, SecondLaunchAfterARestartFindsTheSameActorPastTheTutorial) {
    start();
    int32_t id = 0;
    {
        auto c = client();
        auto* record = c->enterAs("device-2", "Quinn");
        ASSERT_NE(record, nullptr);
        id = record->playerId;
        auto* tasks = c->askFor<TaskTiroTaskOk>(std::make_unique<TaskTiroTask>());
        ASSERT_NE(tasks, nullptr);
        ASSERT_FALSE(tasks->taskIds.empty());
        auto finish = std::make_unique<TaskTiroFinish>();
        finish->taskId = tasks->taskIds[0];
        c->listen(21, 56);
        const size_t from = c->count();
        c->send(std::move(finish));
        // The reward list proves that the server has handled the finish. Restarting without this
        // wait could stop the server before the tutorial was marked as done, and the second launch
        // would find it open.
        ASSERT_NE(c->waitFor(21, 56, from), nullptr);
    }
    start(); // a restart on the same data folder

    auto c = client();
    ASSERT_TRUE(c->logInAsGuest("device-2"));
    auto* list = c->actorList();
    ASSERT_NE(list, nullptr);
    // The count is asserted before the first name is read, since the list would have no element 0
    // if the restart had lost the actor.
    ASSERT_EQ(list->actorCount, 1);
    EXPECT_EQ(list->actorNames[0], "Quinn");
    auto* record = c->actorLogin("Quinn");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->playerId, id);
    EXPECT_EQ(record->guideStage, 0) << "no tutorial route once the tutorial is done";

    // The later launch sends the push token (no answer) and, with the bulletin flag, 11/1.
    auto token = std::make_unique<AccountSetToken>();
    token->deviceId = "device-2";
    token->pushToken = "token";
    // Nothing is waited for here. The bulletin request that follows on the same connection shows
    // that the server still answers after the token.
    c->connection().send(std::move(token));
    auto* bulletin = c->askFor<BulletintGetBulletinOk>(std::make_unique<BulletintGetBulletin>());
    ASSERT_NE(bulletin, nullptr);
    EXPECT_FALSE(bulletin->text.empty());
    auto* tasks = c->askFor<TaskTiroTaskOk>(std::make_unique<TaskTiroTask>());
    ASSERT_NE(tasks, nullptr);
    EXPECT_TRUE(tasks->taskIds.empty()) << "an empty list opens the hub and skips every guide";

    // Settings: the help and about pages; the level-up popup's attribute text.
    auto* help = c->askFor<BulletintGetHelpOk>(std::make_unique<BulletintGetHelp>());
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->text.empty());
    auto* about = c->askFor<BulletintGetAboutOk>(std::make_unique<BulletintGetAbout>());
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(about->text.empty());
    auto* attributes = c->askFor<PlayerGetAttributeOk>(std::make_unique<PlayerGetAttribute>());
    ASSERT_NE(attributes, nullptr);
    EXPECT_NE(attributes->attributes.find("Level 1"), std::string::npos) << attributes->attributes;
    // The text must come with its values filled in; a placeholder left over would show as a brace.
    EXPECT_EQ(attributes->attributes.find('{'), std::string::npos);

    auto info = std::make_unique<PlayerGetPlayerInfo>();
    info->playerId = id;
    auto* own = c->askFor<PlayerGetPlayerInfoOk>(std::move(info));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->playerName, "Quinn");
    // The log-in record and the player information are two views of one stored actor and have to
    // agree on the gold.
    EXPECT_EQ(own->gold, record->gold);
}

// Two actors are online at once so that one can ask about the other. The second half asks for
// things that do not exist and looks at the numbers the refusals carry.
TEST_F(LocalServerStartFlow, BindTaskAndOtherPlayersAreAnsweredOrRefusedUnderTheirPair) {
    start();
    auto a = client();
    ASSERT_NE(a->enterAs("device-3", "Arvo"), nullptr);
    auto b = client();
    auto* bRecord = b->enterAs("device-4", "Aino");
    ASSERT_NE(bRecord, nullptr);

    auto bind = std::make_unique<TaskGetTask>();
    bind->taskId = 70;
    auto* task = a->askFor<TaskSendTask>(std::move(bind));
    ASSERT_NE(task, nullptr);
    EXPECT_GT(task->goldReward, 0);
    // The item count is sent as a field of its own beside the names, so the two have to be kept
    // equal.
    EXPECT_EQ(task->rewardItemCount, static_cast<int32_t>(task->rewardNames.size()));

    auto other = std::make_unique<PlayerGetBodyEquipment>();
    other->playerId = bRecord->playerId;
    auto* worn = a->askFor<PlayerGetBodyEquipmentOk>(std::move(other));
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->count, 8);

    auto missing = std::make_unique<PlayerGetPlayerInfo>();
    missing->playerId = 424242;
    // The call waits for the success pair 21 and 33, yet the refusal arrives as 21 and 32. The
    // request's failure has its own number, so a screen can tell which request was refused.
    AbstractData* refused = a->ask(std::move(missing), 21, 33);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isError());
    EXPECT_EQ(refused->main, 21);
    EXPECT_EQ(refused->sub, 32);

    auto unknownTask = std::make_unique<TaskGetTask>();
    unknownTask->taskId = 9999;
    // The same holds for tasks: the success would be 20 and 25, and the refusal comes with 24.
    refused = a->ask(std::move(unknownTask), 20, 25);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isError());
    EXPECT_EQ(refused->sub, 24);
}

} // namespace

TEST_F(LocalServerStartFlow, PagesComeInTheLanguageTheDeviceNamedToTheDirectory) {
    start();
    // Help, about, the bulletin, the account replies and the level-up attributes speak the language
    // the directory request named with the scrambled address of the device that the actor log-in
    // names again.
    const std::string device = "00:00:00:00:00:00";
    const std::vector<uint8_t> id = scrambledText(device);
    std::string hex;
    // Writes each byte as two upper-case hex digits with commas between the bytes. The upper four
    // bits pick the first digit and the lower four the second, so the bytes 10 and 63 become
    // "0A,3F".
    for (uint8_t b : id) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        if (!hex.empty()) hex += ',';
        hex += {kDigits[b >> 4], kDigits[b & 15]};
    }
    // Decoding must give back the very address that was scrambled, or the directory would file the
    // language under a device that no log-in names.
    EXPECT_EQ(pq::server::DeviceLanguages::deviceOfDirectoryId(hex), device);
    // Covers an empty id, a lone digit, a trailing comma, a missing separator, letters that are
    // not hex digits and a wrong separator. Each must give an empty device and not the part that
    // could be read.
    for (const char* broken : {"", "A", "AB,", "ABC", "ZZ", "AB;CD"})
        EXPECT_EQ(pq::server::DeviceLanguages::deviceOfDirectoryId(broken), "") << broken;

    // Names the language to the directory, enters the same actor with a new client and gathers
    // five texts in a fixed order: help, about, bulletin, password refusal, attributes. An empty
    // language skips the directory, so the device keeps what was set before. A missing reply would
    // shift the later indexes, hence the size check.
    auto textsFor = [&](const std::string& language) {
        if (!language.empty()) {
            httplib::Client http("127.0.0.1", server->httpPort());
            auto reply =
                http.Get("/?area=cn&language=" + language + "&version=1.8.0&channel=0&id=" + hex);
            EXPECT_TRUE(reply);
        }
        auto c = client();
        EXPECT_NE(c->enterAs("device-lang", "Milo"), nullptr);
        std::vector<std::string> texts;
        if (auto* help = c->askFor<BulletintGetHelpOk>(std::make_unique<BulletintGetHelp>()))
            texts.push_back(help->text);
        if (auto* about = c->askFor<BulletintGetAboutOk>(std::make_unique<BulletintGetAbout>()))
            texts.push_back(about->text);
        if (auto* board =
                c->askFor<BulletintGetBulletinOk>(std::make_unique<BulletintGetBulletin>()))
            texts.push_back(board->text);
        // The old password is wrong on purpose: the refusal brings a text to compare.
        auto change = std::make_unique<AccountModifyPassword>();
        change->oldPassword = "wrong";
        change->newPassword = "new1";
        if (auto* refused = c->askFor<AccountModifyPasswordFail>(std::move(change)))
            texts.push_back(refused->message);
        if (auto* level = c->askFor<PlayerGetAttributeOk>(std::make_unique<PlayerGetAttribute>()))
            texts.push_back(level->attributes);
        EXPECT_EQ(texts.size(), 5u);
        return texts;
    };
    // This call has to come first. It reads the default language, which holds just as long as the
    // directory has not been told another one for this device.
    const auto english = textsFor("");
    const auto chinese = textsFor("zh-Hans");
    // The sizes are asserted again here because the checks inside the lambda do not end the test,
    // and the lines below index up to 4.
    ASSERT_EQ(english.size(), 5u);
    ASSERT_EQ(chinese.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NE(chinese[i], english[i])
            << "help, about, bulletin, a refusal and the level-up attributes: " << i;
    // Comparing with the server's own data shows that the refusal is the Chinese text itself,
    // which being different from the English one does not prove.
    EXPECT_EQ(chinese[3], server->data().replyText("oldPasswordWrong", "zh-Hans"));
    EXPECT_EQ(chinese[4].rfind("等级 1\n", 0), 0u) << chinese[4];
    EXPECT_EQ(english[4].rfind("Level 1\n", 0), 0u) << english[4];
    EXPECT_EQ(english[0], server->data().help.in("en"));
    EXPECT_EQ(chinese[0], server->data().help.in("zh-Hans"));
    // Missing languages fall back in steps: zh-Hant takes the zh-Hans text, while ko, which has no
    // such relative, takes the English one.
    EXPECT_EQ(server->data().help.in("zh-Hant"), chinese[0]) << "traditional takes simplified";
    EXPECT_EQ(server->data().help.in("ko"), english[0]) << "a language without a text: English";
    // Unlike the first call, this one starts with Chinese set for the device, so it passes only if
    // naming a language replaces the one named before.
    EXPECT_EQ(textsFor("en"), english) << "naming English again switches back";
}

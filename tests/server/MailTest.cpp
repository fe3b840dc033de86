// Mail between sessions of the local server: a mail reaches its receiver by name or by id, from
// whoever is logged in whatever the request claims, with a new-mail push when the receiver is
// online; refusals keep both boxes as they were, reading marks the mail read, and each side
// deletes only its own copies.
#include "ServerTestSupport.h"

#include "protocol/ErrorProtocol.h"
#include "protocol/mail/MailMessages.h"

using namespace pqtest;

namespace {

class LocalServerMail : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        start();
        for (auto [device, name] : {std::pair{"dev-a", "Anna"}, {"dev-b", "Bert"}}) {
            auto c = client();
            auto* record = c->enterAs(device, name);
            ASSERT_NE(record, nullptr);
            ids.push_back(record->playerId);
            c->listen(38, 11);
            clients.push_back(std::move(c));
        }
    }

    AbstractData* send(size_t from, int32_t receiverId, const std::string& receiverName,
                       const std::string& title = "Hi", const std::string& content = "Hello",
                       int32_t senderId = 0) {
        auto mail = std::make_unique<MailSendMail>();
        mail->title = title;
        mail->senderId = senderId;
        mail->receiverId = receiverId;
        mail->receiverName = receiverName;
        mail->content = content;
        return clients[from]->ask(std::move(mail), 38, 6);
    }
    template <typename Page, typename Ask>
    Page* page(size_t who, int32_t number) {
        auto ask = std::make_unique<Ask>();
        ask->page = number;
        return clients[who]->askFor<Page>(std::move(ask));
    }
    MailSendInboxMail* inbox(size_t who, int32_t number = 1) {
        return page<MailSendInboxMail, MailGetInboxMail>(who, number);
    }
    MailSendOutboxMail* outbox(size_t who, int32_t number = 1) {
        return page<MailSendOutboxMail, MailGetOutboxMail>(who, number);
    }

    std::vector<std::unique_ptr<Client>> clients;
    std::vector<int32_t> ids;
};

TEST_F(LocalServerMail, AMailReachesItsReceiverByNameOrById) {
    // The sender id of the request is not trusted: the mail is Anna's, who sent it.
    ASSERT_NE(dynamic_cast<MailSendMailOk*>(send(0, 0, "Bert", "By name", "one", ids[1])), nullptr);
    ASSERT_NE(dynamic_cast<MailSendMailOk*>(send(0, ids[1], "", "By id", "two")), nullptr);
    EXPECT_NE(clients[1]->waitFor(38, 11), nullptr) << "the online receiver hears of it";

    MailSendInboxMail* box = inbox(1);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->themes, (std::vector<std::string>{"By id", "By name"})) << "newest first";
    EXPECT_EQ(box->names, (std::vector<std::string>{"Anna", "Anna"}));
    EXPECT_EQ(box->readFlags, (std::vector<bool>{false, false}));
    EXPECT_EQ(box->mailTypes, (std::vector<int32_t>{0, 0}));
    MailSendOutboxMail* sent = outbox(0);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->names, (std::vector<std::string>{"Bert", "Bert"}));

    // Reading marks it read; its content and time come back.
    auto read = std::make_unique<MailGetMailContent>();
    read->mailId = box->mailIds[1];
    auto* content = clients[1]->askFor<MailSendMailContent>(std::move(read));
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->content, "one");
    EXPECT_EQ(content->timeText, box->timeTexts[1]);
    EXPECT_EQ(inbox(1)->readFlags, (std::vector<bool>{false, true}));
}

TEST_F(LocalServerMail, RefusedMailsLeaveBothBoxesEmpty) {
    const struct {
        int32_t receiverId;
        const char* receiverName;
        const char* title;
        std::string content;
    } refused[] = {
        {0, "Nobody", "Hi", "Hello"}, // no such player
        {0, "", "Hi", "Hello"},       // no receiver at all
        {987654, "", "Hi", "Hello"},  // no such id
        {0, "Bert", "", "Hello"},     // no theme
        {0, "Bert", "Hi", ""},        // no content
        {0, "Bert", "Hi", std::string(151, 'x')},
        {0, "Bert", "Hi\x01", "Hello"}, // a control character
        {0, "Bert", "Hi", "\xC3"},      // broken text
    };
    for (const auto& mail : refused) {
        AbstractData* reply = send(0, mail.receiverId, mail.receiverName, mail.title, mail.content);
        ASSERT_NE(reply, nullptr) << mail.receiverName << "/" << mail.title;
        EXPECT_TRUE(reply->isError()) << mail.receiverName << "/" << mail.title;
    }
    EXPECT_TRUE(inbox(1)->mailIds.empty());
    EXPECT_TRUE(outbox(0)->mailIds.empty());
    // 150 characters of Chinese text are not 150 bytes: they pass.
    std::string wide;
    for (int i = 0; i < 150; ++i)
        wide += "信";
    EXPECT_NE(dynamic_cast<MailSendMailOk*>(send(0, 0, "Bert", "Hi", wide)), nullptr);
}

TEST_F(LocalServerMail, EachSideDeletesOnlyItsOwnCopies) {
    for (int i = 0; i < 7; ++i)
        ASSERT_NE(dynamic_cast<MailSendMailOk*>(send(0, 0, "Bert", "Mail " + std::to_string(i))),
                  nullptr);
    MailSendInboxMail* first = inbox(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->mailIds.size(), 5u);
    EXPECT_EQ(first->pageCount, 2);
    MailSendInboxMail* last = inbox(1, 9);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->page, 2) << "a page past the end shows the last";
    EXPECT_EQ(last->themes, (std::vector<std::string>{"Mail 1", "Mail 0"}));

    // Anna cannot delete Bert's copies, nor read them.
    const std::vector<int32_t> bertsIds = inbox(1)->mailIds;
    auto foreign = std::make_unique<MailDeleteMail>();
    foreign->mailIds = bertsIds;
    AbstractData* refused = clients[0]->ask(std::move(foreign), 38, 8);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isError());
    auto peek = std::make_unique<MailGetMailContent>();
    peek->mailId = bertsIds[0];
    AbstractData* hidden = clients[0]->ask(std::move(peek), 38, 4);
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->isError());

    auto mine = std::make_unique<MailDeleteMail>();
    mine->mailIds = {bertsIds[0], bertsIds[1]};
    EXPECT_NE(clients[1]->askFor<MailDeleteMailOk>(std::move(mine)), nullptr);
    EXPECT_EQ(inbox(1)->mailIds.size(), 5u) << "seven less two";
    EXPECT_EQ(inbox(1)->pageCount, 1);
    EXPECT_EQ(outbox(0)->pageCount, 2) << "the sender keeps her copies";
}

} // namespace

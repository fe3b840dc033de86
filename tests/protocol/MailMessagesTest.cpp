#include "MessageTestSupport.h"

#include "protocol/mail/MailMessages.h"

namespace {

using namespace pqtest;

const std::string kPage = "ISSSIBii";

TEST(MailMessages, FieldsInEachDirection) {
    expectShapes({
        byPair(38, 2, kPage, ""),
        byPair(38, 3, "i", "i"),
        byPair(38, 4, "ss", "ss"),
        byPair(38, 5, "siisis", "siisis"),
        byPair(38, 6, "", ""),
        byPair(38, 7, "I", "I"),
        byPair(38, 8, "", ""),
        byPair(38, 10, kPage, ""),
        byPair(38, 11, "", ""),
        byPair(38, 12, "", ""),
        byPair(38, 13, "bi", ""),
        byPair(38, 14, "", "i"),
        byPair(38, 15, "", "i"),
    });
}

TEST(MailMessages, OutboxPageFromTheWire) {
    const Bytes wire = {0,   38, 10, 0, 0, 0,   54, 8, // head, 8 values
                        132, 0,  1,  0, 0, 0,   7,     // mail ids
                        134, 0,  1,  0, 1, 't',        // themes
                        134, 0,  1,  0, 1, 'n',        // names
                        134, 0,  1,  0, 1, 'd',        // time texts
                        132, 0,  1,  0, 0, 0,   0,     // mail types
                        130, 0,  1,  1,                // read
                        4,   0,  0,  0, 2,             // page
                        4,   0,  0,  0, 5};            // pages
    auto page = decode<MailSendOutboxMail>(wire);
    ASSERT_TRUE(page);
    const pq::MailboxPageFields& box = *page;
    EXPECT_EQ(box.mailIds, (std::vector<int32_t>{7}));
    EXPECT_EQ(box.themes, (std::vector<std::string>{"t"}));
    EXPECT_EQ(box.timeTexts, (std::vector<std::string>{"d"}));
    EXPECT_EQ(box.readFlags, (std::vector<bool>{true}));
    EXPECT_EQ(box.page, 2);
    EXPECT_EQ(box.pageCount, 5);
}

TEST(MailMessages, RequestsOnTheWire) {
    MailGetOutboxMail first;
    EXPECT_EQ(sent(first), (Bytes{0, 38, 15, 0, 0, 0, 13, 1, 4, 0, 0, 0, 1}));
    MailLoginCheckMailOk check;
    check.hasNewMail = true;
    EXPECT_EQ(sent(check), (Bytes{0, 38, 13, 0, 0, 0, 8, 0}));
}

} // namespace

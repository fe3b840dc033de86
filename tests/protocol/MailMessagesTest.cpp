/*
 * Pins down the mail messages of main type 38 from three sides: the field types in each direction,
 * the values decoded from received bytes, and the bytes a request sends. Received messages are
 * made by the factory from the main and sub numbers in the head, so those numbers choose the class
 * under test. Requests are compared after descrambling, head included.
 */
#include "MessageTestSupport.h"

#include "protocol/mail/MailMessages.h"

namespace {

using namespace pqtest;

// The letters stand for ids, themes, names, time texts, mail types, read flags, page and page
// count, in wire order. Subs 2 and 10 share them.
const std::string kPage = "ISSSIBii";

TEST(MailMessages, FieldsInEachDirection) {
    // In each row the first string is what the client reads and the second what it sends. Sub 13,
    // for example, reads a bool and an integer but sends nothing.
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
    // An array's tag is its scalar's tag plus 128: 4 becomes 132, 6 becomes 134 and 2 becomes 130.
    // A two-byte element count follows the tag.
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

TEST(MailMessages, InboxCheckAndContentFromTheWire) {
    Wire inbox;
    // Three string columns stand side by side, so each gets its own letters; a swap of two of them
    // would decode without an error and show only in the values.
    inbox.ints({3, 4}).strs({"a", "b"}).strs({"c", "d"}).strs({"e", "f"}).ints({0, 1});
    inbox.bools({false, true}).i32(1).i32(2);
    auto page = decode<MailSendInboxMail>(inbox.message(38, 2));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->mailIds, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(page->themes, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(page->names, (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(page->timeTexts, (std::vector<std::string>{"e", "f"}));
    EXPECT_EQ(page->mailTypes, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(page->readFlags, (std::vector<bool>{false, true}));
    EXPECT_EQ(page->page, 1);
    EXPECT_EQ(page->pageCount, 2);

    auto check = decode<MailLoginCheckMailOk>(Wire().boolean(true).i32(3).message(38, 13));
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->hasNewMail);
    EXPECT_EQ(check->newMailCount, 3);

    auto content = decode<MailSendMailContent>(Wire().str("body").str("noon").message(38, 4));
    ASSERT_TRUE(content);
    EXPECT_EQ(content->content, "body");
    EXPECT_EQ(content->timeText, "noon");
}

TEST(MailMessages, RequestsOnTheWire) {
    MailGetOutboxMail first;
    EXPECT_EQ(sent(first), (Bytes{0, 38, 15, 0, 0, 0, 13, 1, 4, 0, 0, 0, 1}));
    // The mail type is left unset and still goes out as 0. Leaving it off the wire would shift the
    // content into its place.
    MailSendMail mail;
    mail.title = "Hi";
    mail.senderId = 5;
    mail.receiverId = 6;
    mail.receiverName = "6";
    mail.content = "yo";
    EXPECT_EQ(sent(mail), (Bytes{0, 38, 5, 0,   0,   0, 37, 6, // head, 6 values
                                 6, 0,  2, 'H', 'i',           // title
                                 4, 0,  0, 0,   5,             // sender
                                 4, 0,  0, 0,   6,             // receiver id
                                 6, 0,  1, '6',                // receiver name
                                 4, 0,  0, 0,   0,             // mail type
                                 6, 0,  2, 'y', 'o'}));        // content
    MailDeleteMail drop;
    drop.mailIds = {7, 8};
    // One value of 11 bytes (tag, two-byte count, two integers) after the head makes 19.
    EXPECT_EQ(sent(drop), (Bytes{0, 38, 7, 0, 0, 0, 19, 1, 132, 0, 2, 0, 0, 0, 7, 0, 0, 0, 8}));
    MailLoginCheckMailOk check;
    check.hasNewMail = true;
    // Only the head goes out, with a value count of 0, even though hasNewMail was set.
    EXPECT_EQ(sent(check), (Bytes{0, 38, 13, 0, 0, 0, 8, 0}));
}

} // namespace

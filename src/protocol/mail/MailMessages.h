#pragma once
/// Messages of mail: inbox and outbox pages, reading, sending and deleting mails, the new-mail
/// check at log-in and the new-mail push.
#include "protocol/Message.h"

namespace pq {

/// A page of a mailbox, one column element per mail, then the page shown (from 1) and the
/// number of pages. The name is the sender's in the inbox, the receiver's in the outbox; a mail
/// type other than 0 marks a mail that cannot be answered.
struct MailboxPageFields {
    std::vector<int32_t> mailIds;
    std::vector<std::string> themes;
    std::vector<std::string> names;
    std::vector<std::string> timeTexts;
    std::vector<int32_t> mailTypes;
    std::vector<bool> readFlags;
    int32_t page = 0;
    int32_t pageCount = 0;
    void pageFields(auto& io) {
        io(mailIds, themes, names, timeTexts, mailTypes, readFlags, page, pageCount);
    }
};

} // namespace pq

/// A page of the inbox.
struct MailSendInboxMail : Message<MailSendInboxMail, Family::Mail, 2>, pq::MailboxPageFields {
    void receiveFields(auto& io) { pageFields(io); }
    void sendFields(auto&) {}
};

/// Opens a mail.
struct MailGetMailContent : Message<MailGetMailContent, Family::Mail, 3> {
    int32_t mailId = 0;
    void fields(auto& io) { io(mailId); }
};

/// The opened mail's content and its time text.
struct MailSendMailContent : Message<MailSendMailContent, Family::Mail, 4> {
    std::string content;
    std::string timeText;
    void fields(auto& io) { io(content, timeText); }
};

/// Sends a mail; type 0 from the mail screen (receiver by name and id), 1 from the send-message
/// layer (receiver id 0).
struct MailSendMail : Message<MailSendMail, Family::Mail, 5> {
    std::string title;
    int32_t senderId = 0;
    int32_t receiverId = 0;
    std::string receiverName;
    int32_t mailType = 0;
    std::string content;
    void fields(auto& io) { io(title, senderId, receiverId, receiverName, mailType, content); }
};

/// The mail was sent.
struct MailSendMailOk : Message<MailSendMailOk, Family::Mail, 6> {};

/// Deletes mails by id.
struct MailDeleteMail : Message<MailDeleteMail, Family::Mail, 7> {
    std::vector<int32_t> mailIds;
    void fields(auto& io) { io(mailIds); }
};

/// The mails were deleted.
struct MailDeleteMailOk : Message<MailDeleteMailOk, Family::Mail, 8> {};

/// A page of the outbox, laid out as an inbox page.
struct MailSendOutboxMail : Message<MailSendOutboxMail, Family::Mail, 10>, pq::MailboxPageFields {
    void receiveFields(auto& io) { pageFields(io); }
    void sendFields(auto&) {}
};

/// A mail arrived.
struct MailHasNewMail : Message<MailHasNewMail, Family::Mail, 11> {};

/// Asks whether there is new mail.
struct MailLoginCheckMail : Message<MailLoginCheckMail, Family::Mail, 12> {};

/// Whether there is new mail, and how much.
struct MailLoginCheckMailOk : Message<MailLoginCheckMailOk, Family::Mail, 13> {
    bool hasNewMail = false;
    int32_t newMailCount = 0;
    void receiveFields(auto& io) { io(hasNewMail, newMailCount); }
    void sendFields(auto&) {}
};

/// Asks for a page of the inbox (1 first).
struct MailGetInboxMail : Message<MailGetInboxMail, Family::Mail, 14> {
    int32_t page = 1;
    void sendFields(auto& io) { io(page); }
    void receiveFields(auto&) {}
};

/// Asks for a page of the outbox (1 first).
struct MailGetOutboxMail : Message<MailGetOutboxMail, Family::Mail, 15> {
    int32_t page = 1;
    void sendFields(auto& io) { io(page); }
    void receiveFields(auto&) {}
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Mail> {
    using type = pq::MessageList<MailSendInboxMail, MailGetMailContent, MailSendMailContent,
                                 MailSendMail, MailSendMailOk, MailDeleteMail, MailDeleteMailOk,
                                 MailSendOutboxMail, MailHasNewMail, MailLoginCheckMail,
                                 MailLoginCheckMailOk, MailGetInboxMail, MailGetOutboxMail>;
};

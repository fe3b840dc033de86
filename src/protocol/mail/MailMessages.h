#pragma once
/// Messages of mail.
#include "protocol/Message.h"

/// MailSendInboxMail 38/2, sent by server.
struct MailSendInboxMail : Message<MailSendInboxMail, Family::Mail, 2> {
    std::vector<int32_t> mailIds;
    std::vector<std::string> value2;
    std::vector<std::string> value3;
    std::vector<std::string> value4;
    std::vector<int32_t> value5;
    std::vector<bool> readFlags;
    int32_t page = 0;
    int32_t pageCount = 0;
    void fields(auto& io) {
        io(mailIds, value2, value3, value4, value5, readFlags, page, pageCount);
    }
};

/// MailGetMailContent 38/3, sent by client.
struct MailGetMailContent : Message<MailGetMailContent, Family::Mail, 3> {
    int32_t mailId = 0;
    void fields(auto& io) { io(mailId); }
};

/// MailSendMailContent 38/4, sent by server.
struct MailSendMailContent : Message<MailSendMailContent, Family::Mail, 4> {
    std::string content;
    std::string value2;
    void fields(auto& io) { io(content, value2); }
};

/// MailSendMail 38/5, sent by client.
struct MailSendMail : Message<MailSendMail, Family::Mail, 5> {
    std::string title;
    int32_t senderId = 0;
    int32_t receiverId = 0;
    std::string receiverName;
    int32_t mailType = 0;
    std::string content;
    void fields(auto& io) { io(title, senderId, receiverId, receiverName, mailType, content); }
};

/// MailSendMailOk 38/6, sent by server.
struct MailSendMailOk : Message<MailSendMailOk, Family::Mail, 6> {};

/// MailDeleteMail 38/7, sent by client.
struct MailDeleteMail : Message<MailDeleteMail, Family::Mail, 7> {
    std::vector<int32_t> mailIds;
    void fields(auto& io) { io(mailIds); }
};

/// MailDeleteMailOk 38/8, sent by server.
struct MailDeleteMailOk : Message<MailDeleteMailOk, Family::Mail, 8> {};

/// MailSendOutboxMail 38/10, sent by server.
struct MailSendOutboxMail : Message<MailSendOutboxMail, Family::Mail, 10, MailSendInboxMail> {};

/// MailHasNewMail 38/11, sent by server.
struct MailHasNewMail : Message<MailHasNewMail, Family::Mail, 11> {};

/// MailLoginCheckMail 38/12, sent by client.
struct MailLoginCheckMail : Message<MailLoginCheckMail, Family::Mail, 12> {};

/// MailLoginCheckMailOk 38/13, sent by server.
struct MailLoginCheckMailOk : Message<MailLoginCheckMailOk, Family::Mail, 13> {
    bool hasNewMail = false;
    int32_t newMailCount = 0;
    void fields(auto& io) { io(hasNewMail, newMailCount); }
};

/// MailGetInboxMail 38/14, sent by client.
struct MailGetInboxMail : Message<MailGetInboxMail, Family::Mail, 14> {
    int32_t page = 1;
    void fields(auto& io) { io(page); }
};

/// MailGetOutboxMail 38/15, sent by client.
struct MailGetOutboxMail : Message<MailGetOutboxMail, Family::Mail, 15> {
    int32_t page = 1;
    void fields(auto& io) { io(page); }
};

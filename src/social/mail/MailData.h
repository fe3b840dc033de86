#pragma once
/// What the mail screen keeps of the mails: the columns of one page of a mailbox as the server
/// sent them, and one mail as a row shows it or the read view opens it.
#include "protocol/mail/MailMessages.h"

#include <cstdint>
#include <string>

/// One page of a mailbox; empty until the server's first page.
struct _MailDataList : pq::MailboxPageFields {
    size_t rows() const { return mailIds.size(); }
};

/// One mail. `inbox` is true when it was opened from the inbox.
struct _MailboxData {
    int32_t mailId = 0;
    std::string theme;
    std::string name;
    std::string timeText;
    bool read = false;
    int32_t mailType = 0;
    bool inbox = true;
};

namespace pq::mail {
/// The mail at a row of a page; columns the server sent short read as empty. An empty theme
/// becomes the list's replacement text.
_MailboxData mailAt(const _MailDataList& list, size_t row, bool inbox);
} // namespace pq::mail

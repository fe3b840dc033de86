/*
 * Turns one row of a page kept as separate columns into a single mail, with a default wherever a
 * column has no such row.
 */
#include "social/mail/MailData.h"

#include "core/WNotifyManager.h"

namespace pq::mail {
namespace {
constexpr int kNoThemeNotice = 13;

template <typename T>
T cell(const std::vector<T>& column, size_t row) {
    // With three names, row 2 gives the third and row 3 an empty string; a number column gives 0.
    return row < column.size() ? column[row] : T{};
}
} // namespace

_MailboxData mailAt(const _MailDataList& list, size_t row, bool inbox) {
    _MailboxData mail;
    mail.mailId = cell(list.mailIds, row);
    mail.theme = cell(list.themes, row);
    if (mail.theme.empty()) mail.theme = WNotify::GetNotifyString(kNoThemeNotice);
    mail.name = cell(list.names, row);
    mail.timeText = cell(list.timeTexts, row);
    mail.read = row < list.readFlags.size() && list.readFlags[row];
    mail.mailType = cell(list.mailTypes, row);
    mail.inbox = inbox;
    return mail;
}

} // namespace pq::mail

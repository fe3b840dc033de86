/*
 * Checks a mail's texts and works out which slice of a mailbox a page shows. Each check stops at
 * its first failure, so the order of the tests decides which fault is reported. Lengths depend on
 * the byte test in the character count, which is why the server-side check looks at the encoding
 * before it measures.
 */
#include "protocol/mail/MailRules.h"

#include "base/Utf8Check.h"

#include <algorithm>

namespace pq::mail {

namespace {
bool latin(std::string_view language) {
    return language == "en" || language == "pt";
}

bool hasControl(std::string_view text, bool lineBreaks) {
    return std::any_of(text.begin(), text.end(), [lineBreaks](char c) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (lineBreaks && byte == '\n') return false;
        return byte < 0x20 || byte == 0x7F;
    });
}
} // namespace

int receiverLimit(std::string_view language) {
    return latin(language) ? 16 : 8;
}

int themeLimit(std::string_view language) {
    return latin(language) ? 30 : 15;
}

size_t characterCount(std::string_view text) {
    // Counts each byte that is not a continuation byte (10xxxxxx): "é" is C3 A9, and only C3
    // counts.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

Fault checkForm(std::string_view receiver, std::string_view theme, std::string_view content) {
    if (receiver.empty()) return Fault::NoReceiver;
    if (theme.empty()) return Fault::NoTheme;
    if (content.empty()) return Fault::NoContent;
    return Fault::None;
}

Fault checkSent(std::string_view theme, std::string_view content) {
    if (theme.empty()) return Fault::NoTheme;
    if (content.empty()) return Fault::NoContent;
    if (!isValidUtf8(theme) || !isValidUtf8(content) || hasControl(theme, false) ||
        hasControl(content, true))
        return Fault::BadText;
    if (characterCount(theme) > static_cast<size_t>(themeLimit("en")) ||
        characterCount(content) > static_cast<size_t>(kContentLimit))
        return Fault::TooLong;
    return Fault::None;
}

Page pageOf(size_t total, int32_t asked) {
    Page page;
    // Rounds up: 11 mails give (11 + 4) / 5 = 3 pages. Asking for page 9 then yields page 3, first
    // 10, count 1.
    page.pageCount = static_cast<int32_t>(std::max<size_t>(1, (total + kPageSize - 1) / kPageSize));
    page.page = std::clamp(asked, 1, page.pageCount);
    page.first = static_cast<size_t>(page.page - 1) * kPageSize;
    page.count = std::min<size_t>(kPageSize, total - std::min(total, page.first));
    return page;
}

} // namespace pq::mail

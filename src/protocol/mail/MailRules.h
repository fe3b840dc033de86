#pragma once
/// The rules of a mail that the write form shows and the local server checks again: how many
/// characters each field takes, what a mail must hold to be sent, and how a mailbox is cut into
/// pages. Lengths are counted in characters (UTF-8 code points), never in bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pq::mail {

/// How many characters a field takes; Latin-script languages get the longer limits.
int receiverLimit(std::string_view language);
int themeLimit(std::string_view language);
inline constexpr int kContentLimit = 150;

/// Code points of well-formed UTF-8 text.
size_t characterCount(std::string_view text);

/// Why a mail cannot be sent, in the order the form checks: a receiver, a theme, a content.
enum class Fault { None, NoReceiver, NoTheme, NoContent, TooLong, BadText };
/// The form's checks: empty fields only (the fields stop typing at their limits).
Fault checkForm(std::string_view receiver, std::string_view theme, std::string_view content);
/// What the server refuses: an empty theme or content, text that is not well-formed UTF-8 or
/// holds control characters (a line break is allowed in the content), and a theme or content
/// longer than the longest limit of any language.
Fault checkSent(std::string_view theme, std::string_view content);

/// Mails on one page of a mailbox.
inline constexpr int kPageSize = 5;
/// One page of a mailbox of `total` mails, newest first: the page asked for kept within the
/// pages there are (an empty box has one empty page), and the range of mails it shows.
struct Page {
    int32_t page = 1;
    int32_t pageCount = 1;
    size_t first = 0;
    size_t count = 0;
};
Page pageOf(size_t total, int32_t asked);

} // namespace pq::mail

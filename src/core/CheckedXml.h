#pragma once
/// The one way into the XML parser for texts from outside (map descriptions, file lists, the
/// rich-text label's elements). The parser walks multi-byte characters by their lead byte and
/// can step past the end of a text whose sequences are cut, so a text reaches it only once it
/// is checked to be well-formed UTF-8 without a NUL inside.
#include <string>
#include <string_view>

class TiXmlDocument;

namespace pq {

/// Parses `text` into `document` as UTF-8; false with the reason in `why` for a text that is
/// not well-formed UTF-8 or does not parse.
bool parseCheckedXml(TiXmlDocument& document, std::string_view text, std::string& why);

} // namespace pq

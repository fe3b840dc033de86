#pragma once
/// The client's localized texts: the key-to-text dictionary read from the property list of a
/// language ("gameResources/clientText_" + code + ".plist", else the "zh-Hans" one), and the
/// lookup every screen uses. The account owns the dictionary and lends it for lookups.
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

namespace pq {

using ClientTextMap = std::unordered_map<std::string, std::string>;

/// The pairs of "key" and "string" elements in the root's "dict" element; the first text of a
/// key stays. An unparsable text, or one without "dict", gives an empty dictionary.
ClientTextMap readClientTexts(std::span<const uint8_t> plist);
/// The dictionary of a language, resolved download-directory-first.
ClientTextMap loadClientTexts(const std::string& language);
/// The file that loadClientTexts reads for a language.
std::string clientTextFile(const std::string& language);

/// Lends the dictionary for lookups (null: none loaded). UI thread only.
void setClientTexts(const ClientTextMap* texts);
/// The dictionary lent now (null when none).
const ClientTextMap* lentClientTexts();

} // namespace pq

/// The text of an upper-case "E_" key; the empty text when the key or the dictionary is missing.
/// The reference stays valid while the dictionary is loaded.
const std::string& lookupClientText(const std::string& key);

/*
 * Reads XML property lists into a tree of typed values and writes such a tree back as XML. Parsing
 * goes through the text once with a recursive reader whose methods share one byte position; a
 * failure travels up as an empty optional, so a broken document yields nothing rather than a
 * partial tree. The reading accessors answer a missing key or a value of the wrong kind with a
 * fallback, an empty container or a shared none value, which lets callers chain lookups without
 * checks. Separate helpers pick numbers out of strings such as "{1,2}".
 */
#include "engine/PropertyList.h"

#include "base/Log.h"
#include "engine/FileSource.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace eng {

namespace {
// The reader recurses once per level, so this bounds its use of the stack. The root counts as
// depth 0; a value at depth 64 is read and one at 65 fails the document.
constexpr int kMaxDepth = 64;

// One shared constant lets operator[] return a reference even when there is nothing to refer to.
const PlistValue& noneValue() {
    static const PlistValue none;
    return none;
}

class XmlReader {
public:
    explicit XmlReader(std::string_view text) : s_(text) {}

    std::optional<PlistValue> document() {
        skipProlog();
        std::string name;
        bool selfClosing = false;
        if (!openTag(name, selfClosing)) return fail("no root element");
        if (name != "plist") {
            // A bare value without the plist wrapper is accepted too.
            return valueAfterOpen(name, selfClosing, 0);
        }
        // An empty wrapper counts as an empty dictionary, not as an error.
        if (selfClosing) return PlistValue::dict();
        skipMisc();
        std::string inner;
        if (!openTag(inner, selfClosing)) return fail("empty plist");
        auto value = valueAfterOpen(inner, selfClosing, 0);
        if (!value) return value;
        skipMisc();
        // Reading ends with this tag; whatever follows it in the text is not looked at.
        if (!closeTag("plist")) return fail("plist not closed");
        return value;
    }

private:
    // Logs the first failure of this reader and returns the empty result, so callers can write
    // return fail(...). The byte given is where reading stopped, which may lie past the start of
    // the faulty element.
    std::optional<PlistValue> fail(const char* why) {
        if (!failed_) pq::logWarn("plist", "bad property list: ", why, " near byte ", pos_);
        failed_ = true;
        return std::nullopt;
    }
    bool atEnd() const { return pos_ >= s_.size(); }
    // substr throws when pos_ is beyond the end of the text, so code that moves pos_ must keep it
    // at or below s_.size(). A prefix longer than the rest simply compares unequal.
    bool startsWith(std::string_view p) const { return s_.substr(pos_, p.size()) == p; }
    void skipSpace() {
        while (!atEnd() && std::strchr(" \t\r\n", s_[pos_]))
            ++pos_;
    }
    // Lands just past the end mark, or leaves pos_ alone when there is none; skipMisc then jumps
    // to the end of the text, where the next tag read fails.
    bool skipUntil(std::string_view end) {
        size_t at = s_.find(end, pos_);
        if (at == std::string_view::npos) return false;
        pos_ = at + end.size();
        return true;
    }
    // Comments, processing instructions and the doctype between elements.
    void skipMisc() {
        for (;;) {
            skipSpace();
            // Comments must be tested before the plain "<!" case, which also matches them and
            // would stop at the first '>' inside the comment.
            if (startsWith("<!--")) {
                if (!skipUntil("-->")) pos_ = s_.size();
            } else if (startsWith("<?")) {
                if (!skipUntil("?>")) pos_ = s_.size();
            } else if (startsWith("<!")) {
                if (!skipUntil(">")) pos_ = s_.size();
            } else {
                return;
            }
        }
    }
    void skipProlog() {
        if (startsWith("\xEF\xBB\xBF")) pos_ += 3;
        skipMisc();
    }
    bool openTag(std::string& name, bool& selfClosing) {
        skipMisc();
        // A closing tag is refused without being consumed.
        if (atEnd() || s_[pos_] != '<' || startsWith("</")) return false;
        ++pos_;
        size_t start = pos_;
        while (!atEnd() && !std::strchr(" \t\r\n/>", s_[pos_]))
            ++pos_;
        name.assign(s_.substr(start, pos_ - start));
        // Attributes are not used by property lists; skip to the end of the tag.
        while (!atEnd() && s_[pos_] != '>')
            ++pos_;
        if (atEnd()) return false;
        // At least the '<' has been consumed, so the previous character exists. For <true/> it is
        // the slash, and the name has already ended before it.
        selfClosing = s_[pos_ - 1] == '/';
        ++pos_;
        return !name.empty();
    }
    bool closeTag(std::string_view name) {
        skipMisc();
        if (!startsWith("</")) return false;
        pos_ += 2;
        if (s_.substr(pos_, name.size()) != name) return false;
        pos_ += name.size();
        skipSpace();
        // Only blanks may stand between name and '>', so </strings> does not pass as the end of a
        // string element.
        if (atEnd() || s_[pos_] != '>') return false;
        ++pos_;
        return true;
    }
    // Text up to the next '<', entities decoded.
    bool text(std::string& out) {
        // Stops in front of the '<', leaving it for closeTag to read.
        size_t end = s_.find('<', pos_);
        if (end == std::string_view::npos) return false;
        std::string_view raw = s_.substr(pos_, end - pos_);
        pos_ = end;
        out.clear();
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            // An ampersand with no semicolon after it, or with an unknown name, fails the document
            // instead of being kept as text.
            size_t semi = raw.find(';', i);
            if (semi == std::string_view::npos) return false;
            std::string_view entity = raw.substr(i + 1, semi - i - 1);
            if (entity == "amp")
                out += '&';
            else if (entity == "lt")
                out += '<';
            else if (entity == "gt")
                out += '>';
            else if (entity == "quot")
                out += '"';
            else if (entity == "apos")
                out += '\'';
            else if (!entity.empty() && entity[0] == '#') {
                // Decimal and hexadecimal forms are both read: &#65; and &#x41; each give the
                // letter A.
                unsigned long code =
                    entity.size() > 1 && (entity[1] == 'x' || entity[1] == 'X')
                        ? std::strtoul(std::string(entity.substr(2)).c_str(), nullptr, 16)
                        : std::strtoul(std::string(entity.substr(1)).c_str(), nullptr, 10);
                // unsigned long can be 64 bits wide. Capping before the cast keeps a huge number
                // from wrapping into an ordinary character, as 0x100000041 would into 0x41.
                appendUtf8(out, uint32_t(std::min<unsigned long>(code, 0xFFFFFFFFul)));
            } else {
                return false;
            }
            // The loop's own increment then steps past the semicolon, so "a&lt;b" becomes "a<b".
            i = semi;
        }
        return true;
    }
    // The returned value only signals success; the text itself goes to body. A self-closing
    // element leaves body empty, so <integer/> reads as 0.
    std::optional<PlistValue> scalarBody(const std::string& name, bool selfClosing,
                                         std::string& body) {
        body.clear();
        if (selfClosing) return PlistValue();
        if (!text(body)) return fail("unterminated text");
        if (!closeTag(name)) return fail("element not closed");
        return PlistValue();
    }
    // Expects the opening tag to be consumed already and, on success, leaves pos_ just past the
    // matching end. Containers call it again for each child with the depth raised by one.
    std::optional<PlistValue> valueAfterOpen(const std::string& name, bool selfClosing, int depth) {
        if (depth > kMaxDepth) return fail("nested too deep");
        if (name == "true" || name == "false") {
            if (!selfClosing && !closeTag(name)) return fail("boolean not closed");
            return PlistValue::boolean(name == "true");
        }
        std::string body;
        // Dates and data become plain strings holding their text as written; data is not decoded.
        if (name == "string" || name == "key" || name == "date" || name == "data") {
            if (!scalarBody(name, selfClosing, body)) return std::nullopt;
            return PlistValue::string(std::move(body));
        }
        if (name == "integer") {
            if (!scalarBody(name, selfClosing, body)) return std::nullopt;
            // strtoll takes the leading digits: "12px" gives 12, and text without a number gives
            // 0.
            return PlistValue::integer(std::strtoll(body.c_str(), nullptr, 10));
        }
        if (name == "real") {
            if (!scalarBody(name, selfClosing, body)) return std::nullopt;
            return PlistValue::real(std::strtod(body.c_str(), nullptr));
        }
        if (name == "array") {
            PlistValue array = PlistValue::array();
            if (selfClosing) return array;
            for (;;) {
                skipMisc();
                // Any closing tag ends the loop; closeTag below then checks that it is the array's
                // own.
                if (startsWith("</")) break;
                std::string child;
                bool childClosing = false;
                if (!openTag(child, childClosing)) return fail("bad array element");
                auto v = valueAfterOpen(child, childClosing, depth + 1);
                if (!v) return v;
                array.mutableArray().push_back(std::move(*v));
            }
            if (!closeTag("array")) return fail("array not closed");
            return array;
        }
        if (name == "dict") {
            PlistValue dict = PlistValue::dict();
            if (selfClosing) return dict;
            for (;;) {
                skipMisc();
                if (startsWith("</")) break;
                std::string keyTag;
                bool keyClosing = false;
                if (!openTag(keyTag, keyClosing) || keyTag != "key") return fail("key expected");
                std::string key;
                // A self-closing key is accepted and stands for the empty string.
                if (!keyClosing) {
                    if (!text(key) || !closeTag("key")) return fail("bad key");
                }
                std::string valueTag;
                bool valueClosing = false;
                if (!openTag(valueTag, valueClosing)) return fail("value expected");
                auto v = valueAfterOpen(valueTag, valueClosing, depth + 1);
                if (!v) return v;
                // The first of duplicate keys wins.
                dict.mutableDict().try_emplace(std::move(key), std::move(*v));
            }
            if (!closeTag("dict")) return fail("dict not closed");
            return dict;
        }
        return fail("unknown element");
    }

    std::string_view s_;
    size_t pos_ = 0;
    bool failed_ = false;
};

// Quotes can stay as they are because the result is placed between tags, not inside an attribute.
void escape(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
}

void writeValue(std::string& out, const PlistValue& v, int depth) {
    std::string indent(size_t(depth), '\t');
    switch (v.kind()) {
    // The format has no null, so a none value is written as an empty string element and reads back
    // as a string.
    case PlistValue::Kind::None:
    case PlistValue::Kind::String:
    case PlistValue::Kind::Data:
        out += indent + "<string>";
        escape(out, v.asString());
        out += "</string>\n";
        break;
    case PlistValue::Kind::Integer:
        out += indent + "<integer>" + v.asString() + "</integer>\n";
        break;
    case PlistValue::Kind::Real: out += indent + "<real>" + v.asString() + "</real>\n"; break;
    case PlistValue::Kind::Bool: out += indent + (v.asBool() ? "<true/>\n" : "<false/>\n"); break;
    case PlistValue::Kind::Array:
        out += indent + "<array>\n";
        for (auto& e : v.asArray())
            writeValue(out, e, depth + 1);
        out += indent + "</array>\n";
        break;
    case PlistValue::Kind::Dict:
        out += indent + "<dict>\n";
        for (auto& [k, e] : v.asDict()) {
            out += indent + "\t<key>";
            escape(out, k);
            out += "</key>\n";
            writeValue(out, e, depth + 1);
        }
        out += indent + "</dict>\n";
        break;
    }
}
} // namespace

PlistValue PlistValue::string(std::string s) {
    PlistValue v;
    v.kind_ = Kind::String;
    v.text_ = std::move(s);
    return v;
}
PlistValue PlistValue::integer(int64_t n) {
    PlistValue v;
    v.kind_ = Kind::Integer;
    // Both forms are kept: asString prints the exact integer, while the numeric accessors use the
    // double, which rounds some values beyond 2 to the power 53.
    v.integer_ = n;
    v.number_ = double(n);
    return v;
}
PlistValue PlistValue::real(double n) {
    PlistValue v;
    v.kind_ = Kind::Real;
    v.number_ = n;
    return v;
}
PlistValue PlistValue::boolean(bool b) {
    PlistValue v;
    v.kind_ = Kind::Bool;
    v.flag_ = b;
    return v;
}
PlistValue PlistValue::array(Array a) {
    PlistValue v;
    v.kind_ = Kind::Array;
    v.array_ = std::move(a);
    return v;
}
PlistValue PlistValue::dict(Dict d) {
    PlistValue v;
    v.kind_ = Kind::Dict;
    v.dict_ = std::move(d);
    return v;
}

std::string PlistValue::asString() const {
    switch (kind_) {
    case Kind::String:
    case Kind::Data: return text_;
    case Kind::Integer: return std::to_string(integer_);
    case Kind::Real: {
        char buf[64];
        // Nine significant digits are enough to restore any float exactly, though not every
        // double.
        std::snprintf(buf, sizeof buf, "%.9g", number_);
        return buf;
    }
    case Kind::Bool: return flag_ ? "true" : "false";
    default: return {};
    }
}

double PlistValue::asDouble(double fallback) const {
    switch (kind_) {
    case Kind::Integer:
    case Kind::Real: return number_;
    case Kind::Bool: return flag_ ? 1 : 0;
    case Kind::String: {
        char* end = nullptr;
        // Numbers stored as strings work too: "12px" gives 12, while "px" leaves end at the start
        // and gives the fallback.
        double v = std::strtod(text_.c_str(), &end);
        return end == text_.c_str() ? fallback : v;
    }
    default: return fallback;
    }
}

float PlistValue::asFloat(float fallback) const {
    double v = asDouble(fallback);
    // clamp lets NaN through, so it is caught first. Limiting before the cast matters because
    // converting an out-of-range double is undefined; 1e300 becomes FLT_MAX.
    if (std::isnan(v)) return fallback;
    return float(std::clamp(v, double(-FLT_MAX), double(FLT_MAX)));
}

int PlistValue::asInt(int fallback) const {
    double v = asDouble(fallback);
    if (std::isnan(v)) return fallback;
    // The cast cuts towards zero, so 3.9 gives 3 and -3.9 gives -3, while 1e12 is held at INT_MAX.
    return int(std::clamp(v, double(INT_MIN), double(INT_MAX)));
}

bool PlistValue::asBool(bool fallback) const {
    switch (kind_) {
    case Kind::Bool: return flag_;
    case Kind::Integer:
    case Kind::Real: return number_ != 0;
    // The words are matched by exact case, so "YES" is true and "yes" is false. A string that
    // matches nothing gives false, not the fallback.
    case Kind::String: return text_ == "true" || text_ == "YES" || asDouble(0) != 0;
    default: return fallback;
    }
}

const PlistValue::Dict& PlistValue::asDict() const {
    static const Dict empty;
    // The shared empty container makes a loop over a value of another kind run zero times.
    return kind_ == Kind::Dict ? dict_ : empty;
}
const PlistValue::Array& PlistValue::asArray() const {
    static const Array empty;
    return kind_ == Kind::Array ? array_ : empty;
}
PlistValue::Dict& PlistValue::mutableDict() {
    // The kind is neither checked nor changed, so call this on a value made by dict(); asDict and
    // the writer do not see entries added to any other kind.
    return dict_;
}
PlistValue::Array& PlistValue::mutableArray() {
    return array_;
}

const PlistValue& PlistValue::operator[](std::string_view key) const {
    if (kind_ != Kind::Dict) return noneValue();
    auto it = dict_.find(key);
    // The reference points into this value and lasts only as long as the entry does.
    return it == dict_.end() ? noneValue() : it->second;
}

bool PlistValue::has(std::string_view key) const {
    return kind_ == Kind::Dict && dict_.find(key) != dict_.end();
}

std::optional<PlistValue> parsePropertyList(std::string_view xml) {
    XmlReader reader(xml);
    // The tree owns copies of its strings, so the XML text may go away once this returns.
    return reader.document();
}

std::optional<PlistValue> loadPropertyList(std::string_view name) {
    auto bytes = readResource(name);
    // An unreadable resource and a malformed one both come back empty, so the caller cannot tell
    // them apart from the result.
    if (!bytes) return std::nullopt;
    return parsePropertyList(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::string writePropertyList(const PlistValue& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    writeValue(out, root, 0);
    out += "</plist>\n";
    return out;
}

namespace {
// Treats braces, commas and blanks alike as separators, so "{{1,2},{3,4}}" with a count of 4 gives
// 1, 2, 3, 4. Too few numbers fail; text after the last one wanted is ignored.
bool parseNumbers(std::string_view text, float* out, int count) {
    int found = 0;
    // strtod needs a terminating null, which a string_view does not promise.
    std::string s(text);
    const char* p = s.c_str();
    while (*p && found < count) {
        if (std::strchr("{}, \t", *p)) {
            ++p;
            continue;
        }
        char* end = nullptr;
        double v = std::strtod(p, &end);
        if (end == p) return false;
        // strtod also accepts words such as "inf" and "nan", which are refused here.
        if (!std::isfinite(v)) return false;
        out[found++] = float(std::clamp(v, double(-FLT_MAX), double(FLT_MAX)));
        p = end;
    }
    return found == count;
}
} // namespace

bool parsePlistPoint(std::string_view text, float& x, float& y) {
    float v[2];
    // Parsing into a local array leaves the caller's variables untouched on failure.
    if (!parseNumbers(text, v, 2)) return false;
    x = v[0];
    y = v[1];
    return true;
}

bool parsePlistRect(std::string_view text, float& x, float& y, float& w, float& h) {
    float v[4];
    if (!parseNumbers(text, v, 4)) return false;
    x = v[0];
    y = v[1];
    w = v[2];
    h = v[3];
    return true;
}

} // namespace eng

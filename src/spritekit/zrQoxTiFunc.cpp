/*
 * Looks up questions by walking the file's offset tables afresh on each call: subject count, a
 * subject's class table, a class's entry, then the question index. The lookups keep no state. Only
 * loadTi changes the loaded question, and the content getters turn its stored places into strings
 * from the bytes in stream_, so they describe the last question that loaded.
 */
#include "spritekit/zrQoxTiFunc.h"

#include "base/Log.h"
#include "spritekit/zrQoxUtil.h"

#include <limits>

namespace {

constexpr int64_t kSubjectCountAt = 16;
constexpr int64_t kSubjectRecordsAt = 20;
constexpr int64_t kRecordBytes = 64;
constexpr int64_t kSubjectNameSkip = 2;
constexpr int64_t kClassEntryBytes = 16;
constexpr int kTypes = 3;

/// A reader of the file from an offset.
pq::KitStream at(const pq::KitStream& s, int64_t offset) {
    // The view has its own read position, so const lookups can seek freely without moving stream_.
    pq::KitStream view = pq::KitStream::view(s.bytes());
    view.seek(offset);
    return view;
}

} // namespace

bool zrQoxStrDes::readUTF8(pq::KitStream& s) {
    int16_t n = s.i16();
    position = static_cast<int32_t>(s.position());
    length = n;
    return n >= 0 && s.skip(n);
}

bool zrQoxStrDes::readAscii(pq::KitStream& s) {
    int32_t n = s.i32();
    position = static_cast<int32_t>(s.position());
    length = n;
    return n >= 0 && s.skip(n);
}

std::string zrQoxStrDes::read(const pq::KitStream& s) const {
    // The length is compared with what is left after position, not added to it, so the check
    // cannot overflow: with 100 bytes and position 90, a length of 10 passes and 11 gives an empty
    // string.
    if (position < 0 || length < 0 || static_cast<size_t>(position) > s.size() ||
        static_cast<size_t>(length) > s.size() - static_cast<size_t>(position))
        return {};
    return std::string(reinterpret_cast<const char*>(s.bytes().data()) + position,
                       static_cast<size_t>(length));
}

zrQoxTiFunc::zrQoxTiFunc(std::string_view path) : stream_(zrQoxUtil::getDataInputStream(path)) {
    size_t sep = path.rfind('\\');
    if (sep == std::string_view::npos) sep = path.rfind('/');
    // The separator stays in the base name, and a dot in a folder name is not taken for an
    // extension: "bank/math.bin" and "v1.2/math" both give "/math".
    size_t start = sep == std::string_view::npos ? 0 : sep;
    size_t dot = path.rfind('.');
    size_t end = dot == std::string_view::npos || dot < start ? path.size() : dot;
    base_ = std::string(path.substr(start, end - start));
    if (!stream_) pq::logWarn("questions", "no question bank ", path);
}

int zrQoxTiFunc::getSubjectMax() const {
    if (!stream_) return 0;
    pq::KitStream s = at(*stream_, kSubjectCountAt);
    int32_t n = s.i32();
    return s.ok() && n > 0 ? n : 0;
}

int zrQoxTiFunc::getSubjectID(std::string_view name) const {
    if (!stream_) return -1;
    int count = getSubjectMax();
    pq::KitStream s = at(*stream_, kSubjectRecordsAt);
    for (int i = 0; i < count && s.ok(); ++i) {
        s.skip(kSubjectNameSkip);
        if (s.name(kSubjectNameBytes) == name && s.ok()) return i;
    }
    return -1;
}

int zrQoxTiFunc::getClassMax(int subject) const {
    int count = getSubjectMax();
    if (subject < 0 || subject >= count) return 0;
    // The class-table offsets follow the last subject record: with 3 subjects, subject 1 has its
    // slot at 20 + 3 * 64 + 1 * 4 = 216.
    pq::KitStream s = at(*stream_, kSubjectRecordsAt + count * kRecordBytes + subject * 4);
    s.seek(s.i32());
    int32_t classes = s.i32();
    return s.ok() && classes > 0 ? classes : 0;
}

bool zrQoxTiFunc::classEntry(int subject, int classIndex, ClassEntry& out) const {
    int classes = getClassMax(subject);
    if (classIndex < 0 || classIndex >= classes) return false;
    int count = getSubjectMax();
    pq::KitStream s = at(*stream_, kSubjectRecordsAt + count * kRecordBytes + subject * 4);
    int64_t table = s.i32();
    // Steps over the class count and the class records to the entries: with 2 classes, entry 1
    // lies 4 + 128 + 16 = 148 bytes into the table.
    s.seek(table + 4 + static_cast<int64_t>(classes) * kRecordBytes +
           static_cast<int64_t>(classIndex) * kClassEntryBytes);
    for (int32_t& c : out.counts)
        c = s.i32();
    out.indexOffset = s.i32();
    if (!s.ok()) return false;
    for (int32_t c : out.counts)
        if (c < 0) return false;
    return true;
}

int zrQoxTiFunc::getTiMax(int subject, int classIndex, int type) const {
    ClassEntry e;
    if (!classEntry(subject, classIndex, e)) return 0;
    if (type >= 0 && type < kTypes) return e.counts[type];
    // Added in 64 bits, as three large counts can pass the int range; such a total reads as 0,
    // which makes loadTi refuse every id of the class.
    int64_t all = int64_t(e.counts[0]) + e.counts[1] + e.counts[2];
    return all > std::numeric_limits<int>::max() ? 0 : static_cast<int>(all);
}

int zrQoxTiFunc::getTiIdByIndex(int subject, int classIndex, int index, int type) const {
    ClassEntry e;
    if (!classEntry(subject, classIndex, e)) return index;
    // Ids run through type 0 first, then 1, then 2: with counts 5, 3 and 2, index 1 of type 2 is
    // id 9. The index is not checked here; loadTi checks the id.
    switch (type) {
    case 1: return e.counts[0] + index;
    case 2: return e.counts[0] + e.counts[1] + index;
    default: return index;
    }
}

bool zrQoxTiFunc::loadTi(int subject, int classIndex, int id) {
    if (!stream_) return false;
    ClassEntry e;
    int total = getTiMax(subject, classIndex, kTypes);
    if (!classEntry(subject, classIndex, e) || id < 0 || id >= total) {
        pq::logWarn("questions", "no question ", id, " in class ", classIndex, " of subject ",
                    subject);
        return false;
    }
    pq::KitStream s = at(*stream_, static_cast<int64_t>(e.indexOffset) + int64_t(id) * 4);
    s.seek(s.i32());
    zrQoxStrDes text;
    // Read into locals and stored only at the end, so a question that fails to load leaves the
    // previous one in place.
    zrQoxTiInfo info;
    bool ok = text.readUTF8(s);
    int32_t right = s.i32();
    auto list = [&](std::vector<zrQoxStrDes>& out, bool shortLengths, size_t smallest) {
        int32_t n = s.i32();
        // Refuses a count the remaining bytes cannot hold, at the smallest size of an entry (its
        // bare length field), before resize allocates for it.
        if (!ok || !s.fits(n, smallest)) return false;
        out.resize(static_cast<size_t>(n));
        for (zrQoxStrDes& d : out)
            if (!(shortLengths ? d.readUTF8(s) : d.readAscii(s))) return false;
        return true;
    };
    ok = ok && list(info.answers, true, 2) && list(info.pictures, false, 4) &&
         list(info.sounds, false, 4) && s.ok();
    if (!ok) {
        pq::logWarn("questions", "question ", id, " does not fit the file");
        return false;
    }
    text_ = text;
    rightAnswer_ = right;
    info_ = std::move(info);
    return true;
}

std::string zrQoxTiFunc::getTiContent() const {
    return stream_ ? text_.read(*stream_) : std::string();
}

std::string zrQoxTiFunc::getTiAnswerContent(int index) const {
    if (!stream_ || index < 0 || index >= getTiAnswerMax()) return {};
    return info_.answers[static_cast<size_t>(index)].read(*stream_);
}

std::string zrQoxTiFunc::nameIn(const std::vector<zrQoxStrDes>& list, int index) const {
    if (!stream_ || index < 0 || static_cast<size_t>(index) >= list.size()) return {};
    return base_ + "/" + list[static_cast<size_t>(index)].read(*stream_);
}

std::string zrQoxTiFunc::getTiPicName(int index) const {
    return nameIn(info_.pictures, index);
}

std::string zrQoxTiFunc::getTiSoundName(int index) const {
    return nameIn(info_.sounds, index);
}

#pragma once
/// The question-bank reader: a big-endian file of multiple-choice questions grouped by subject
/// and class, each with its text, the index of the right answer, answer texts and the names of
/// its pictures and sounds. Texts are remembered by place and read when asked for. Every offset,
/// count and index from the file or the caller is checked; what does not fit reads as nothing.
///
/// Layout: 16 bytes; i32 subject count; 64-byte subject records (2 bytes, then a 62-byte
/// NUL-padded name); one i32 class-table offset per subject. A class table: i32 class count,
/// 64-byte class records, then 16 bytes a class: the question counts of types 0, 1 and 2 and the
/// offset of the class's question index (one i32 offset per question). A question: text (i16
/// length and bytes), i32 right answer, i32 answer count with i16-length texts, i32 picture
/// count and i32 sound count, each with i32-length names.
#include "spritekit/KitStream.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// One text of the file by place: the offset of its bytes and their length.
struct zrQoxStrDes {
    int32_t position = 0;
    int32_t length = 0;
    /// Records the text after an i16 / i32 length and steps over it; false when it does not fit.
    bool readUTF8(pq::KitStream& stream);
    bool readAscii(pq::KitStream& stream);
    std::string read(const pq::KitStream& stream) const;
};

struct zrQoxTiInfo {
    std::vector<zrQoxStrDes> answers, pictures, sounds;
};

class zrQoxTiFunc {
public:
    static constexpr size_t kSubjectNameBytes = 62;

    explicit zrQoxTiFunc(std::string_view path);
    bool isOpen() const { return stream_ != nullptr; }
    const std::string& baseName() const { return base_; }

    int getSubjectMax() const;
    /// The subject whose name equals `name`, or -1.
    int getSubjectID(std::string_view name) const;
    int getClassMax(int subject) const;
    /// Questions of a type (0, 1, 2) in a class; any other type counts all three.
    int getTiMax(int subject, int classIndex, int type) const;
    int getTiIdByIndex(int subject, int classIndex, int index, int type) const;
    /// Reads question `id` of a class; false without a file or when it is not there.
    bool loadTi(int subject, int classIndex, int id);

    std::string getTiContent() const;
    int getTiTrueAnswerIndex() const { return rightAnswer_; }
    int getTiAnswerMax() const { return static_cast<int>(info_.answers.size()); }
    std::string getTiAnswerContent(int index) const;
    int getTiPicMax() const { return static_cast<int>(info_.pictures.size()); }
    /// base name + "/" + the stored name
    std::string getTiPicName(int index) const;
    int getTiSoundMax() const { return static_cast<int>(info_.sounds.size()); }
    std::string getTiSoundName(int index) const;

private:
    struct ClassEntry {
        int32_t counts[3] = {0, 0, 0};
        int32_t indexOffset = 0;
    };
    /// The class's entry; false when the subject or class is not in the file.
    bool classEntry(int subject, int classIndex, ClassEntry& out) const;
    std::string nameIn(const std::vector<zrQoxStrDes>& list, int index) const;

    std::unique_ptr<pq::KitStream> stream_;
    std::string base_;
    zrQoxStrDes text_;
    int rightAnswer_ = 0;
    zrQoxTiInfo info_;
};

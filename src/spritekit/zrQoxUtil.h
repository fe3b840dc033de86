#pragma once
/// Small utilities of the sprite kit: the file opener every kit reader uses (a whole resource
/// file in memory, download directory first), positioning over such a stream, the start-up
/// tuning, millisecond timing and the UTF-8 helpers.
#include "spritekit/KitStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class zrQoxUtil {
public:
    /// The resource file as a checked big-endian stream; null when it is missing or empty.
    static std::unique_ptr<pq::KitStream> getDataInputStream(std::string_view path);
    /// whence 0: from the start; 1: from the current position; otherwise from the start plus
    /// the bytes still available. False when the target lies outside the file.
    static bool disSeek(pq::KitStream& stream, int64_t offset, int whence);
    /// Bytes consumed so far.
    static int64_t disTell(const pq::KitStream& stream) {
        return static_cast<int64_t>(stream.position());
    }

    /// Launch tuning: builds the index of the application package's entries (the display runs
    /// at content scale 1, so there is no high-resolution mode to switch off).
    static void androidOptimize();

    /// The clock in milliseconds.
    static double getCurrentTime();
    /// Remembers the time in one process-wide slot; `useTimePop` answers the milliseconds since.
    static void useTimePush();
    static double useTimePop();

    /// Bytes of the UTF-8 sequence a lead byte starts (1 for ASCII and stray bytes).
    static size_t utf8SequenceLength(uint8_t lead);
    /// The length of the sequence at `index`, cut at the end of the text.
    static size_t utf8StepAt(std::string_view text, size_t index);
    /// Display width: a character counts 2 when its code point modulo 65536 is 256 or more,
    /// else 1. A sequence cut by the end of the text is decoded from the bytes that are there.
    static int utf8GetMutibyteLength(std::string_view text);
    /// Every ASCII space replaced by the ideographic space U+3000.
    static std::string utf8StringReplaceSpace(std::string_view text);

    /// The part of a path after its last "/" (or, when there is none, its last "\"); empty for
    /// an empty path.
    static std::string fileNameToFrameName(std::string_view path);
};

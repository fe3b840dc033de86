/*
 * Builds everything as byte strings in memory, going through the disk only where minizip needs a
 * real file. makeZip turns name and content pairs into an archive; makePack cuts that archive up,
 * scrambles each piece, frames it with chunk and puts packHead in front. makeList writes the XML
 * that names the packs.
 */
#pragma once
// Builds the updater's inputs by hand: zip archives (through minizip's writer), packs whose
// body is the archive cut into scrambled, checksummed chunks, and file lists.
#include "base/Crc32.h"
#include "net/Scrambler.h"

#include <unistd.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace pqtest {

using Entries = std::vector<std::pair<std::string, std::string>>;

inline std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeWhole(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

/// A zip archive holding the entries (deflated), in order.
inline std::string makeZip(const Entries& entries) {
    // The process id keeps test programs that run side by side off each other's file. Within one
    // process the name is reused, so calls must not overlap.
    auto path = std::filesystem::temp_directory_path() /
                ("pq_packmaker_" + std::to_string(::getpid()) + ".zip");
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        zip_fileinfo info{};
        zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, content.size() > 0xFFFFFFFFu);
        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    // Closing writes the central directory, so the archive is complete only after this.
    zipClose(zip, nullptr);
    std::string bytes = readWhole(path.string());
    std::filesystem::remove(path);
    return bytes;
}

// Appends the lowest bytes of the value, least significant first: putLe(out, 1234, 4) adds D2 04
// 00 00.
inline void putLe(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Each of the two strings follows its own two-byte length; with the defaults the head comes to 52
// bytes.
inline std::string packHead(const std::string& stamp = "s1", const std::string& path = "res") {
    std::string head = "jovpack";
    putLe(head, stamp.size(), 2);
    head += stamp;
    putLe(head, path.size(), 2);
    head += path;
    putLe(head, 1234, 4);
    head += std::string(32, '\x07');
    return head;
}

/// One chunk: CRC-32 of the data, its length, the data.
inline std::string chunk(const std::string& data) {
    std::string out;
    // The checksum covers the bytes as stored, so makePack passes in data that is already
    // scrambled.
    putLe(out, pq::crc32(0, data.data(), data.size()), 4);
    putLe(out, data.size(), 4);
    return out + data;
}

/// A pack in checksum mode: the archive in pieces of `plainPiece` bytes, each scrambled.
inline std::string makePack(const std::string& archive, size_t plainPiece = 64) {
    std::string pack = packHead();
    // plainPiece must be above zero or the loop never advances. substr shortens the last piece:
    // 150 bytes in pieces of 64 give 64, 64 and 22.
    for (size_t at = 0; at < archive.size(); at += plainPiece) {
        std::string plain = archive.substr(at, plainPiece);
        auto scrambled =
            pq::scramble(std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()),
                         pq::scramblerKey());
        pack += chunk(std::string(scrambled.begin(), scrambled.end()));
    }
    return pack;
}

struct ListEntry {
    std::string name;
    int64_t size;
    std::string targetDir;
};

// Text goes in unescaped, so names and directories must hold no XML markup characters.
inline std::string makeList(const std::string& stamp, const std::vector<ListEntry>& files) {
    std::string xml = "<?xml version=\"1.0\"?>\n<update><versionstamp>" + stamp +
                      "</versionstamp><gameversion>1.8.0</gameversion><packversion>7_ST" +
                      "</packversion><filelist>";
    for (const auto& f : files)
        xml += "<file><filestamp>x</filestamp><filesize>" + std::to_string(f.size) +
               "</filesize><filename>" + f.name + "</filename><targetdir>" + f.targetDir +
               "</targetdir></file>";
    return xml + "</filelist></update>";
}

} // namespace pqtest

// Writes the pack folder that the local server's resource service offers: one pack of every
// file below the source folder, and its stamp.
#include "base/Random.h"
#include "server/PackWriter.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    std::string source, out, name = "resources.pack";
    CLI::App app{"Writes a resource pack folder for the local PelloQuin server."};
    app.add_option("--source", source, "folder of the files to pack")->required();
    app.add_option("--out", out, "pack folder to write")->required();
    app.add_option("--name", name, "file name of the pack (ends in .pack)");
    CLI11_PARSE(app, argc, argv);

    if (!name.ends_with(".pack")) {
        std::fprintf(stderr, "pelloquin-pack: the pack's name must end in .pack\n");
        return 1;
    }
    std::string error;
    std::vector<pq::server::PackFile> files = pq::server::filesBelow(source, error);
    // The scrambler draws random bytes; seeding from the files makes the same files give the
    // same pack.
    pq::random().seed48(std::strtoull(pq::server::packStamp(files).c_str(), nullptr, 16));
    if (!pq::server::writePackFolder(source, out, name, error)) {
        std::fprintf(stderr, "pelloquin-pack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

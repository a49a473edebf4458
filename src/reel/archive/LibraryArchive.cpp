/*
 * Assembles a clip library's archive, with version, checksum and description ahead of the atlases,
 * so a reader going in archive order meets them first.
 */
#include "reel/archive/LibraryArchive.h"

#include <nlohmann/json.hpp>

#include "reel/mold/LibraryMold.h"

namespace reel {

std::string LibraryArchive::write(const LibraryMold& library, std::vector<ZipEntry> atlases) {
    std::vector<ZipEntry> entries{{std::string(VERSION_LOCATION), std::string(VERSION)},
                                  {std::string(MD5_LOCATION), library.md5},
                                  {std::string(LIBRARY_LOCATION), library.toJSON().dump()}};
    std::ranges::move(atlases, std::back_inserter(entries));
    return writeZip(entries);
}

}  // namespace reel

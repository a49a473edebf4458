#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reel/archive/Zip.h"

namespace reel {

struct LibraryMold;

/// The layout of a clip library's ZIP archive: a description, a format version, a checksum and the atlas pictures.
struct LibraryArchive {
    static constexpr std::string_view LIBRARY_LOCATION = "library.json";
    static constexpr std::string_view MD5_LOCATION = "md5";
    static constexpr std::string_view VERSION_LOCATION = "version";
    static constexpr std::string_view VERSION = "2";

    /// The bytes of an archive. Each of `atlases` is named as the `file` of its AtlasMold.
    static std::string write(const LibraryMold& library, std::vector<ZipEntry> atlases);
};

}  // namespace reel

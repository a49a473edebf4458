#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reel {

/// One file of an archive, unpacked.
struct ZipEntry {
    std::string name;
    std::string bytes;
};

/// The entries of a ZIP archive, in archive order. Throws if it is damaged or unpacks to an absurd size.
std::vector<ZipEntry> readZip(std::string_view bytes);

/// A ZIP archive of the entries. The same entries always give the same bytes.
std::string writeZip(const std::vector<ZipEntry>& entries);

}  // namespace reel

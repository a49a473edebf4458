#pragma once

#include <functional>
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

/// Hands the entries to `onEntry` one at a time, in archive order, each as soon as it is unpacked. An entry that
/// is damaged, or that would unpack to an absurd size, throws only after all before it have been handed on.
void readZip(std::string_view bytes, const std::function<void(ZipEntry)>& onEntry);

/// A ZIP archive of the entries. The same entries always give the same bytes.
std::string writeZip(const std::vector<ZipEntry>& entries);

}  // namespace reel

/*
 * Packs and unpacks ZIP archives in memory with libzip. Reading opens the bytes as a source and
 * hands over one checked entry after another against a shared size budget; writing collects
 * entries, closes the archive and then reads the result back from its target. Smart pointers own
 * the libzip handles, and wherever libzip takes one over, the pointer must let go at exactly that
 * point. Failures reported by libzip end in an exception.
 */
#include "reel/archive/Zip.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <zip.h>

#include "platform/system/Console.h"

namespace reel {
namespace {

// 268,435,456 bytes, for the whole archive and not for each entry.
constexpr std::uint64_t MAX_UNPACKED_BYTES = 256 << 20;
// The DOS format keeps the day in the low five bits, the month above it and the years since 1980
// on top, so January 1 of 1980 is 32 + 1 = 33.
constexpr zip_uint16_t DOS_DATE_1980_01_01 = (1 << 5) | 1;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

[[noreturn]] void fail(std::string_view cause) {
    throw std::runtime_error(fmt::format("Bad ZIP archive: {}", cause));
}

// The source borrows the bytes without copying them, so they must outlive it and any archive that
// uses it.
Source sourceOver(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

Archive open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
    // The text is copied before the error is finalised, which may free it.
    const std::string cause = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) fail(cause);
    zip_source_keep(source.get());  // The archive now holds a share of its own.
    return archive;
}

ZipEntry readEntry(zip_t* archive, zip_uint64_t index, std::uint64_t sizeLimit) {
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0) fail(zip_strerror(archive));
    // Tested before the buffer is allocated, so a huge declared size costs no memory.
    if (stat.size > sizeLimit) fail(fmt::format("'{}' is too large", platform::excerpt(stat.name)));
    const File file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!file) fail(zip_strerror(archive));

    // Reading on past the last byte makes the reader test the checksum.
    ZipEntry entry{stat.name, std::string(stat.size, '\0')};
    const auto count = zip_fread(file.get(), entry.bytes.data(), entry.bytes.size());
    char beyond = 0;
    if (count != static_cast<zip_int64_t>(stat.size) || zip_fread(file.get(), &beyond, 1) != 0) {
        fail(fmt::format("'{}' is damaged", platform::excerpt(entry.name)));
    }
    return entry;
}

void addEntry(zip_t* archive, const ZipEntry& entry) {
    // The bytes are not read until the archive is closed, so the entry has to stay unchanged until
    // then.
    auto source = sourceOver(entry.bytes);
    const auto index = zip_file_add(archive, entry.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) fail(zip_strerror(archive));
    std::ignore = source.release();  // The archive took it over.
    const bool isPacked = entry.name.ends_with(".png");
    // PNG data is compressed already, so deflating it again would cost time for next to no gain.
    zip_set_file_compression(archive, index, isPacked ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    // A fixed date keeps the time of writing out of the archive, so equal entries give equal
    // bytes.
    zip_file_set_dostime(archive, index, 0, DOS_DATE_1980_01_01, 0);
}

std::string contentsOf(const Source& source) {
    zip_stat_t stat;
    if (zip_source_stat(source.get(), &stat) != 0 || zip_source_open(source.get()) != 0) fail("nothing was written");
    std::string bytes(stat.size, '\0');
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

}  // namespace

std::vector<ZipEntry> readZip(std::string_view bytes) {
    std::vector<ZipEntry> entries;
    readZip(bytes, [&entries](ZipEntry entry) { entries.push_back(std::move(entry)); });
    return entries;
}

void readZip(std::string_view bytes, const std::function<void(ZipEntry)>& onEntry) {
    if (bytes.empty()) fail("it is empty");
    const auto archive = open(sourceOver(bytes), ZIP_RDONLY);
    auto sizeLeft = MAX_UNPACKED_BYTES;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        auto entry = readEntry(archive.get(), index, sizeLeft);
        // The budget shrinks with each entry: after one of 200 MiB, 56 MiB are left, and a
        // following one of 60 MiB fails.
        sizeLeft -= entry.bytes.size();
        onEntry(std::move(entry));
    }
}

std::string writeZip(const std::vector<ZipEntry>& entries) {
    const auto target = sourceOver({});
    auto archive = open(target, ZIP_TRUNCATE);
    for (const auto& entry : entries) addEntry(archive.get(), entry);
    // The entries are written out here. If that fails, the archive is still owned and gets
    // discarded.
    if (zip_close(archive.get()) != 0) fail(zip_strerror(archive.get()));
    std::ignore = archive.release();  // Closing freed it.
    return contentsOf(target);
}

}  // namespace reel

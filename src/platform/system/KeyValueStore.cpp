#include "platform/system/KeyValueStore.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/Leftovers.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr mode_t OWNER_ONLY = 0600;

std::system_error notAFile(const fs::path& path) {
    return {std::make_error_code(std::errc::invalid_argument), path.string() + " is not a file"};
}

/// An open file or folder, whose every failure throws.
class File {
public:
    File(fs::path path, int flags)
        : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, OWNER_ONLY)) {
        check(descriptor_ >= 0);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(descriptor_); }

    std::string readAll() const {
        std::string content;
        std::array<char, 4096> block;
        while (const auto count = retrying([&] { return ::read(descriptor_, block.data(), block.size()); })) {
            content.append(block.data(), count);
        }
        return content;
    }

    /// Throws unless it is a file, with a plain reason: another kind (a FIFO, a socket, a device) is someone's.
    void requireFile() const {
        struct stat status {};
        check(fstat(descriptor_, &status) == 0);
        if (!S_ISREG(status.st_mode)) throw notAFile(path_);
    }

    void writeAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            bytes.remove_prefix(retrying([&] { return ::write(descriptor_, bytes.data(), bytes.size()); }));
        }
    }

    void sync() const {
        retrying([&] { return fsync(descriptor_); });
    }

    /// Holds until the file is closed or the process dies.
    void lock() const {
        retrying([&] { return flock(descriptor_, LOCK_EX); });
    }

private:
    template <class SystemCall>
    std::size_t retrying(SystemCall call) const {
        auto result = call();
        while (result < 0 && errno == EINTR) result = call();
        check(result >= 0);
        return static_cast<std::size_t>(result);
    }

    void check(bool succeeded) const {
        if (succeeded) return;
        const int error = errno;
        throw std::system_error(error, std::generic_category(), path_.string());
    }

    fs::path path_;
    int descriptor_;
};

fs::path dataHome() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && fs::path(folder).is_absolute()) return folder;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

}  // namespace

KeyValueStore::KeyValueStore(std::string_view name) : folder_(dataHome() / "korvath" / name) {}

std::optional<std::string> KeyValueStore::read(std::string_view key) const {
    const fs::path path = folder_ / key;
    const auto type = fs::symlink_status(path).type();
    if (type == fs::file_type::not_found) return std::nullopt;
    // Someone made the link, which a key never written is not.
    if (type == fs::file_type::symlink && fs::status(path).type() == fs::file_type::not_found) {
        throw std::system_error(
            std::make_error_code(std::errc::no_such_file_or_directory),
            path.string() + " leads to " + fs::read_symlink(path).string() + ", which is not there");
    }
    // Opening a FIFO would wait for a writer; this way only reading it would.
    const File file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    file.requireFile();
    return file.readAll();
}

void KeyValueStore::write(std::string_view key, std::string_view value) const {
    // A program asked to end in the meantime may be removing the folder, which this would make again.
    Leftovers::holdOff([&] { writeNow(key, value); });
}

void KeyValueStore::writeNow(std::string_view key, std::string_view value) const {
    fs::create_directories(folder_);
    const File folder(folder_, O_RDONLY | O_DIRECTORY);
    folder.lock();  // A second running game would write into the same draft.

    const fs::path path = folder_ / key;
    if (const auto type = fs::symlink_status(path).type();
        type != fs::file_type::not_found && type != fs::file_type::regular && type != fs::file_type::symlink) {
        throw notAFile(path);
    }

    const fs::path draftPath = folder_ / (std::string(key) + ".draft");
    const File draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    draft.writeAll(value);
    draft.sync();
    fs::rename(draftPath, path);
    folder.sync();
}

fs::path KeyValueStore::setAside(std::string_view key) const {
    fs::path place;
    Leftovers::holdOff([&] {
        for (int number = 1; place.empty(); ++number) {
            const fs::path free = folder_ / (std::string(key) + ".kept-" + std::to_string(number));
            if (fs::exists(free)) continue;
            fs::rename(folder_ / key, free);
            place = free;
        }
    });
    return place;
}

}  // namespace platform

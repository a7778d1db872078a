/*
 * Names become full paths by joining them to the search paths and the content folder, and the
 * first regular file found is the one read. Reading and writing go through a small owner of a
 * POSIX descriptor that copes with interrupted and partial calls. Writing takes a full path and
 * does not consult the search paths.
 */
#include "engine/files/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace quorrix {
namespace {

namespace fs = std::filesystem;

// Owns one descriptor and closes it when it goes out of scope. It cannot be copied, as two owners
// would close the same number twice.
class Descriptor {
public:
    // The mode 0600 matters only when the flags create the file.
    Descriptor(const std::string& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    bool sync() const { return fsync(number_) == 0; }

    std::optional<std::string> readAll() const {
        std::string bytes;
        char block[1 << 16];
        // A count of 0 is the end of the file and ends the loop; an interrupted call gives -1 and
        // is simply tried again.
        while (const ssize_t count = ::read(number_, block, sizeof block)) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) bytes.append(block, count);
        }
        return bytes;
    }

    bool writeAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(number_, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            // A write may take only part of the bytes, so the rest goes into the next round.
            if (count > 0) bytes.remove_prefix(count);
        }
        return true;
    }

private:
    int number_;
};

// An empty folder stays empty, because a lone slash would turn relative names into paths from the
// root.
std::string withSlash(std::string_view folder) {
    return folder.empty() || folder.ends_with('/') ? std::string(folder) : concat(folder, '/');
}

// A folder does not count as a file, and the error code overload reports a failure as false
// instead of throwing.
bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

Files& Files::instance() {
    static Immortal<Files> files;
    return *files;
}

void Files::setContentFolder(std::string_view folder) { content_ = withSlash(folder); }
void Files::setWritableFolder(std::string_view folder) { writable_ = withSlash(folder); }

std::string Files::inContent(std::string_view path) const {
    return path.starts_with('/') ? std::string(path) : concat(content_, path);
}

// With the content folder "/data/" and the search path "hd", "a.png" is tried as "/data/hd/a.png"
// and then as "/data/a.png". An absolute name skips the search paths.
std::string Files::resolve(std::string_view name) const {
    if (!name.starts_with('/')) {
        for (const std::string& folder : searchPaths_) {
            if (std::string path = inContent(concat(withSlash(folder), name)); isFile(path)) return path;
        }
    }
    std::string path = inContent(name);
    return isFile(path) ? path : "";
}

std::optional<std::string> Files::read(std::string_view name) const {
    // A name that was not found resolves to the empty path, which cannot be opened, so it needs no
    // check of its own.
    const Descriptor file(resolve(name), O_RDONLY);
    return file.isOpen() ? file.readAll() : std::nullopt;
}

bool Files::write(const std::string& path, std::string_view bytes) {
    const fs::path folder = fs::path(path).parent_path();
    std::error_code ignored;
    fs::create_directories(folder, ignored);

    // The draft lies beside its target because a rename cannot cross file systems. It is synced
    // before the rename, so that the final name does not come to stand for bytes that have not
    // reached the disk.
    const std::string draft = path + ".new";
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen() || !file.writeAll(bytes) || !file.sync() || std::rename(draft.c_str(), path.c_str()) != 0) {
        log::error("cannot write ", path, ": ", std::strerror(errno));
        unlink(draft.c_str());
        return false;
    }
    // The rename is a change to the folder, so the folder is synced as well; the result does not
    // affect the answer.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).sync();
    return true;
}

// Takes a full path, and answers false as well when there was no such file.
bool Files::remove(const std::string& path) { return unlink(path.c_str()) == 0; }

}  // namespace quorrix

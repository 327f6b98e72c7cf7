#include "src/util/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <locale>
#include <optional>
#include <sstream>
#include <system_error>

namespace {

namespace fs = std::filesystem;

bool Fail(SaveError& error, SaveStep step, const std::string& what, int code) {
    error = {step, what + ": " + std::generic_category().message(code)};
    return false;
}

// Closes on every path out.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int Get() const { return fd_; }
    // Closes now, so that a failed close can be seen; 0 or the errno.
    int Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// 0 or the errno of the write that failed.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t chunk = std::min<std::size_t>(bytes.size(), std::size_t{1} << 30);
        const ssize_t n = ::write(fd, bytes.data(), chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Unique within the process by the counter, between processes by the pid;
// the clock makes it hard to guess. Hidden, and short enough for any name.
std::string TemporaryName(const std::string& base) {
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%ld-%u-%llx.tmp", static_cast<long>(::getpid()),
                  counter.fetch_add(1), static_cast<unsigned long long>(now) & 0xffffffULL);
    return "." + base.substr(0, 160) + suffix;
}

// A save keeps the permissions of the regular file it replaces.
std::optional<mode_t> KeptMode(int dir, const std::string& base) {
    struct stat st {};
    if (::fstatat(dir, base.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    return std::nullopt;
}

// Writes, keeps the mode and syncs the open temporary file: 0 or the errno.
int Fill(int fd, std::string_view bytes, std::optional<mode_t> mode) {
    if (const int err = WriteAll(fd, bytes))
        return err;
    if (mode && ::fchmod(fd, *mode) != 0)
        return errno;
    return ::fsync(fd) == 0 ? 0 : errno;
}

struct Temporary {
    std::string name;                // empty when none was made
    int err = 0;                     // the failure, when there is one
    SaveStep step = SaveStep::Write; // and where it came
};

constexpr int kNameAttempts = 100;

// An unnamed file first: if the process dies before it is named, nothing is
// left behind. Named (exclusively) only once complete. Nothing happens here
// where the file system or /proc does not offer it.
Temporary UnnamedFirst(int dir, std::string_view bytes, std::optional<mode_t> mode,
                       const std::string& base, bool& tried) {
    tried = false;
    Descriptor fd(::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (fd.Get() < 0)
        return {};
    tried = true;
    if (const int err = Fill(fd.Get(), bytes, mode))
        return {"", err};
    const std::string self = "/proc/self/fd/" + std::to_string(fd.Get());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = TemporaryName(base);
        if (::linkat(AT_FDCWD, self.c_str(), dir, name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST)
                continue;
            tried = false;
            return {};
        }
        if (const int err = fd.Close()) {
            ::unlinkat(dir, name.c_str(), 0);
            return {"", err};
        }
        return {std::move(name), 0};
    }
    return {"", EEXIST, SaveStep::Open};
}

// A named file, created exclusively without following a link.
Temporary Named(int dir, std::string_view bytes, std::optional<mode_t> mode,
                const std::string& base) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = TemporaryName(base);
        Descriptor fd(::openat(dir, name.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.Get() < 0) {
            if (errno == EEXIST)
                continue;
            return {"", errno, SaveStep::Open};
        }
        int err = Fill(fd.Get(), bytes, mode);
        const int closed = fd.Close();
        err = err ? err : closed;
        if (err) {
            ::unlinkat(dir, name.c_str(), 0);
            return {"", err};
        }
        return {std::move(name), 0};
    }
    return {"", EEXIST, SaveStep::Open};
}

} // namespace

bool SaveFile(const fs::path& target, std::string_view bytes, SaveError& error) {
    const std::string shown = target.string();
    const std::string base = target.filename().string();
    if (base.empty() || base == "." || base == "..")
        return Fail(error, SaveStep::Open, "cannot write " + shown, EISDIR);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0)
        return Fail(error, SaveStep::Open, "cannot write " + shown, errno);
    const std::optional<mode_t> mode = KeptMode(dir.Get(), base);
    bool tried = false;
    Temporary temp = UnnamedFirst(dir.Get(), bytes, mode, base, tried);
    if (!tried)
        temp = Named(dir.Get(), bytes, mode, base);
    if (temp.err)
        return Fail(error, temp.step, "cannot write " + shown, temp.err);
    if (::renameat(dir.Get(), temp.name.c_str(), dir.Get(), base.c_str()) != 0) {
        const int err = errno;
        ::unlinkat(dir.Get(), temp.name.c_str(), 0);
        return Fail(error, SaveStep::Replace, "cannot replace " + shown, err);
    }
    // The new name is only lasting once the folder is on disk too.
    if (::fsync(dir.Get()) != 0)
        return Fail(error, SaveStep::Replace, "cannot write " + shown + " to disk", errno);
    return true;
}

bool SaveFile(const fs::path& target, std::string_view bytes, std::string* error) {
    SaveError failure;
    if (SaveFile(target, bytes, failure))
        return true;
    if (error)
        *error = failure.text;
    return false;
}

bool SaveFile(const fs::path& target, const SaveWriter& write, std::string* error) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    bool written = false;
    try {
        written = write(out) && out.good();
    } catch (const std::exception&) {
        written = false;
    }
    if (!written) {
        if (error)
            *error = "cannot compose " + target.string();
        return false;
    }
    return SaveFile(target, out.view(), error);
}

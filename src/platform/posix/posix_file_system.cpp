#include "platform/posix/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/replacement_leftovers.h"
#include "platform/text.h"

namespace quadrelle {
namespace {

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Closes now and reports whether the data reached the file.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path finally names: links followed one by one (relative ones from their own folder),
// also when the last one points at a file that does not exist yet. Nothing for a loop.
std::optional<std::string> FinalTarget(std::string path) {
  constexpr int kMaxLinks = 40;  // as the kernel's own limit
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::string target(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<size_t>(length) >= target.size()) return std::nullopt;
    target.resize(static_cast<size_t>(length));
    path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
  }
  return std::nullopt;
}

// Makes renames in the folder durable; may fail harmlessly on file systems that do not support it.
void SyncFolder(const std::string& folder) {
  FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.Valid()) ::fsync(handle.Get());
}

// The same folder by identity, whatever names lead to it.
bool SameFolder(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

long long ModifiedTime(const struct stat& info) {
  return static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
}

// A new file "<target>.<n>.tmp", opened for writing; -1 when none could be made.
int CreateTemporaryBeside(const std::string& target, std::string& temporary) {
  static std::atomic<unsigned> counter{0};
  const auto seed = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                    (static_cast<unsigned long long>(::getpid()) << 20);
  for (unsigned attempt = 0; attempt < 16; ++attempt) {
    const unsigned long long n = (seed + counter.fetch_add(1) * 7919ULL + attempt) % 100000000ULL;
    temporary = target + "." + std::to_string(n) + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool PosixFileSystem::Exists(const std::u16string& path) const {
  struct stat info {};
  return ::stat(Utf16ToUtf8(path).c_str(), &info) == 0;
}

bool PosixFileSystem::Delete(const std::u16string& path) { return ::unlink(Utf16ToUtf8(path).c_str()) == 0; }

std::optional<std::string> PosixFileSystem::ReadAll(const std::u16string& path) const {
  FileDescriptor file(::open(Utf16ToUtf8(path).c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.Valid()) return std::nullopt;
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxReadableFileSize) {
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(static_cast<size_t>(info.st_size));
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(chunk, static_cast<size_t>(got));
    if (static_cast<long long>(bytes.size()) > kMaxReadableFileSize) return std::nullopt;  // grew while read
  }
  return bytes;
}

bool PosixFileSystem::ReplaceAtomically(const std::u16string& path, std::string_view bytes) {
  const std::optional<std::string> target = FinalTarget(Utf16ToUtf8(path));
  if (!target) return false;
  struct stat old {};
  const bool exists = ::stat(target->c_str(), &old) == 0;
  if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0)) return false;  // a folder, or read-only
  std::string temporary;
  FileDescriptor file(CreateTemporaryBeside(*target, temporary));
  if (!file.Valid()) return false;
  // A new file gets the permissions open(2) gives under the umask, a replaced one keeps its own.
  const bool complete = (!exists || ::fchmod(file.Get(), old.st_mode & 07777) == 0) && WriteAll(file.Get(), bytes) &&
                        ::fsync(file.Get()) == 0 && file.Close();
  // The name says the content is whole; the recovery at start relies on it.
  const std::string finished = temporary.substr(0, temporary.size() - 4) + ".ready";
  if (!complete || ::rename(temporary.c_str(), finished.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(finished.c_str(), target->c_str()) != 0) {
    ::unlink(finished.c_str());
    return false;
  }
  SyncFolder(FolderOf(*target));
  return true;
}

int PosixFileSystem::RecoverInterruptedReplacements(const std::u16string& path) {
  const std::string given = Utf16ToUtf8(path);
  const std::optional<std::string> target = FinalTarget(given);
  if (!target) return 0;
  const std::string folder = FolderOf(*target);
  const std::u16string name = Utf8ToUtf16(NameOf(*target));
  FoundFile found;
  struct stat info {};
  if (::stat(target->c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) return 0;
    found = FoundFile{true, static_cast<long long>(info.st_size), ModifiedTime(info)};
  }
  found.inLinkedFolder = !SameFolder(FolderOf(given), folder);
  std::vector<Leftover> leftovers;
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return 0;
  while (const dirent* entry = ::readdir(listing)) {
    std::u16string entryName = Utf8ToUtf16(entry->d_name);
    const LeftoverKind kind = ClassifyLeftover(entryName, name, false);
    if (kind == LeftoverKind::None) continue;
    const std::string leftover = folder + "/" + entry->d_name;
    if (::lstat(leftover.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      leftovers.push_back(Leftover{std::move(entryName), kind, ModifiedTime(info), static_cast<long long>(info.st_size)});
    }
  }
  ::closedir(listing);

  const RecoveryPlan plan = PlanRecovery(found, leftovers);
  const auto pathOf = [&](size_t index) { return folder + "/" + Utf16ToUtf8(leftovers[index].name); };
  int handled = 0;
  if (plan.promote) {
    if (::rename(pathOf(*plan.promote).c_str(), target->c_str()) != 0) return 0;  // nothing else goes then
    ++handled;
    SyncFolder(folder);
  }
  for (const size_t index : plan.remove) {
    if (::unlink(pathOf(index).c_str()) == 0) ++handled;
  }
  return handled;
}

bool PosixFileSystem::CreateFolder(const std::u16string& path) {
  const std::string folder = Utf16ToUtf8(path);
  if (::mkdir(folder.c_str(), 0777) == 0) return true;
  struct stat info {};
  return errno == EEXIST && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace quadrelle

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quadrelle {

// The file operations the core needs. Paths are full paths in the platform's own form
// (backslashes on Windows). The Win32 layer and the native build each have one implementation;
// tests add fakes that fail on demand.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual bool Exists(const std::u16string& path) const = 0;
  // Removes the file; false when it could not be removed (a missing file is not removed).
  virtual bool Delete(const std::u16string& path) = 0;
  // The whole file as bytes, or nothing when it cannot be read.
  virtual std::optional<std::string> ReadAll(const std::u16string& path) const = 0;
  // Writes a new file beside `path`, flushes it to disk and moves it over `path` with one rename,
  // so that readers see either the old or the new content, never a part and never no file. On
  // failure the old file is left as it was and the temporary file is removed.
  //
  // The file keeps its identity: a link is followed and its final target replaced (the link
  // stays), the target keeps its permissions (and on Windows its attributes, security and
  // creation time), and a read-only file is not written at all (false), as the platform's own
  // profile writer refuses it. The new content is written as "<target>.<n>.tmp" and renamed to
  // "<target>.<n>.ready" once it is complete (replacement_leftovers.h), then over the target.
  virtual bool ReplaceAtomically(const std::u16string& path, std::string_view bytes) = 0;
  // Deals with what replacements of `path` left when the program was ended in the middle of them
  // (power loss, a killed process), as PlanRecovery says: a missing or empty target gets the
  // newest finished content, leftovers that are unfinished or older than the target are removed.
  // Only files beside the file `path` finally names, of the names ClassifyLeftover knows.
  // Returns how many leftovers were removed or put in place.
  virtual int RecoverInterruptedReplacements(const std::u16string& path) = 0;
  // Creates one folder; true when it exists afterwards.
  virtual bool CreateFolder(const std::u16string& path) = 0;
};

}  // namespace quadrelle

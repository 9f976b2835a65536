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
  // Writes a new file beside `path`, flushes it to disk and moves it over `path` in one step,
  // so that readers see either the old or the new content, never a part. On failure the old
  // file is left as it was and the temporary file is removed.
  virtual bool ReplaceAtomically(const std::u16string& path, std::string_view bytes) = 0;
  // Creates one folder; true when it exists afterwards.
  virtual bool CreateFolder(const std::u16string& path) = 0;
};

}  // namespace quadrelle

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrelle {

// A replacement of a file goes through two names beside it: the new content is written and
// flushed as "<target>.<digits>.tmp", renamed to "<target>.<digits>.ready" once it is complete,
// and that is renamed over the target. A program ended anywhere in between leaves the target
// as it was or as it became, and perhaps one of these files. This is what is found beside a
// target and what to do with it at the next start.
enum class LeftoverKind {
  None,            // not a leftover of this target
  Unfinished,      // "<target>.<digits>.tmp": it may end anywhere
  Finished,        // "<target>.<digits>.ready": a whole new content, flushed before it got that name
  ReplacedBackup,  // "rf<1-4 hex digits>.tmp": the backup that the platform's ReplaceFileW of earlier
                   // versions made beside the target (under Wine), the old content of one target
};

// Names compared without regard to ASCII case where the file system does so (Windows).
LeftoverKind ClassifyLeftover(std::u16string_view entry, std::u16string_view targetName, bool ignoreCase);

struct FoundFile {
  bool exists = false;
  long long size = 0;
  long long modified = 0;  // last write, in the file system's own units; only compared
  // The path given is a link to a file in another folder. The backups found beside that file are
  // then not provably this program's (other programs' replacements leave the same names).
  bool inLinkedFolder = false;
};

struct Leftover {
  std::u16string name;
  LeftoverKind kind = LeftoverKind::None;
  long long modified = 0;
  long long size = 0;
};

struct RecoveryPlan {
  std::optional<size_t> promote;  // the leftover that becomes the target
  std::vector<size_t> remove;     // the leftovers to remove, after the promotion
};

// When the target is missing or empty, the newest finished leftover becomes the target. Then,
// with a target in place, the unfinished leftovers are removed, and the finished ones and the
// backups older than that target (only in the program's own folder). Without a target nothing
// is removed: an unfinished file or a backup may then be the only copy of the user's settings,
// and is left for the user to find.
RecoveryPlan PlanRecovery(const FoundFile& target, const std::vector<Leftover>& leftovers);

}  // namespace quadrelle

#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace quadrelle {

// The names offered for registration: every application the placement scan sees is appended
// to the list once. Others may build the list anew (the configuration loaded again); the index
// notices that and starts again from the list.
class OfferedAppNames {
 public:
  explicit OfferedAppNames(std::vector<std::u16string>& names) : names_(names) {}

  void Note(const std::u16string& name) {
    if (Stale()) Reindex();
    if (!index_.insert(name).second) return;
    names_.push_back(name);
    indexedCount_ = names_.size();
  }
  // The list was changed by others since it was indexed.
  bool Stale() const {
    return indexedCount_ != names_.size() || (indexedCount_ > 0 && index_.count(names_.back()) == 0);
  }
  void Reindex() {
    index_.clear();
    index_.insert(names_.begin(), names_.end());
    indexedCount_ = names_.size();
  }

 private:
  std::vector<std::u16string>& names_;
  std::unordered_set<std::u16string> index_;
  std::size_t indexedCount_ = 0;
};

}  // namespace quadrelle

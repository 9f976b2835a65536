#include "settings/identity_follow.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "patterns/pattern.h"
#include "settings/identity_follow_plan.h"
#include "settings/monitor_set.h"

namespace quadrelle {
namespace {

int Renumbered(const std::map<int, int>& moves, int number) {
  const auto found = moves.find(number);
  return found == moves.end() ? number : found->second;
}

bool IsPatternNumber(int number) { return number >= 0 && number < kMaxPatternCount; }

// What following reads before it changes anything.
struct Before {
  std::map<int, std::vector<std::u16string>> sections;  // of every number whose values move
  std::map<int, int> patterns;                          // of every number a pattern is copied from
  std::map<std::string, int> leftProfile;               // identity -> pattern of the set left
  std::map<std::string, int> arrivingProfile;           // identity -> pattern of the set arrived at
};

class Follower {
 public:
  Follower(RunningState& dialog, ConfigurationServices& services, FollowScope scope)
      : dialog_(dialog), store_(services.store), registrations_(services.registrations), file_(store_.activeFile),
        inMemory_(scope == FollowScope::FileAndMemory) {}

  bool Run() {
    std::vector<NumberedIdentity> present;
    std::vector<std::string> identities;
    for (int slot = 0; slot < dialog_.SlotCount(); ++slot) {
      const MonitorEntry& entry = dialog_.monitorSlots[static_cast<size_t>(slot)];
      present.push_back({DisplayNumber(entry), entry.identity});
      identities.push_back(entry.identity);
    }
    const std::string monitorSet = MonitorSetText(identities);
    const std::string previousSet = dialog_.monitorSet;
    dialog_.monitorSet = monitorSet;
    bool anyIdentity = false;
    for (const std::string& identity : identities) anyIdentity = anyIdentity || !identity.empty();
    if (dialog_.isRemoteSession || !anyIdentity || !store_.FileExists(file_)) return true;

    std::vector<NumberedIdentity> stored;
    std::set<int> occupied;
    for (const int number : store_.StoredMonitorNumbers(file_)) {
      stored.push_back({number, store_.ReadMonitorId(file_, number)});
      occupied.insert(number);
    }
    for (const std::u16string& section : store_.RegistrationSectionNames(file_)) {
      const int monitor = store_.ReadRegistMonitor(file_, section);
      if (monitor < 0) continue;
      occupied.insert(monitor);
      registrationMonitors_.emplace_back(section, monitor);
    }
    for (const auto& entry : dialog_.appliedPatterns.AppliedByMonitor()) occupied.insert(entry.first);
    for (const auto& record : registrations_.RegisteredApps) occupied.insert(record.monitor);
    for (const auto& record : registrations_.RegisteredUrls) occupied.insert(record.monitor);
    const IdentityFollowPlan plan = PlanIdentityFollow(stored, occupied, present);

    // The set left: known in memory while running; at start-up the one the file was left at.
    const std::string leftSet = inMemory_ ? previousSet : store_.ReadCurrentMonitorSet(file_);
    const bool setChanged = !leftSet.empty() && !monitorSet.empty() && leftSet != monitorSet;
    if (plan.IsEmpty() && !setChanged) return true;

    const Before before = ReadBefore(plan, stored, setChanged ? leftSet : std::string(), setChanged ? monitorSet : std::string());
    if (!Write(plan, before, present, setChanged, leftSet, monitorSet)) return false;
    if (inMemory_) ChangeMemory(plan, before, present);
    return true;
  }

 private:
  // The pattern a number has: memory's while running (it may hold what a pending save has not
  // written yet), else the file's.
  int PatternOf(int number) const {
    if (inMemory_ && dialog_.appliedPatterns.Applied(number) != nullptr) return dialog_.appliedPatterns.AppliedNumber(number);
    return store_.ReadSetPattern(file_, number);
  }

  Before ReadBefore(const IdentityFollowPlan& plan, const std::vector<NumberedIdentity>& stored,
                    const std::string& leftSet, const std::string& arrivingSet) const {
    Before before;
    for (const auto& move : plan.moves) before.sections[move.first] = store_.ReadMonitorSection(file_, move.first);
    for (const auto& copy : plan.patternCopies) before.patterns[copy.second] = PatternOf(copy.second);
    if (!leftSet.empty()) {
      std::set<std::string> members;
      for (size_t start = 0; start <= leftSet.size();) {
        const size_t plus = std::min(leftSet.find('+', start), leftSet.size());
        members.insert(leftSet.substr(start, plus - start));
        start = plus + 1;
      }
      for (const NumberedIdentity& entry : stored) {
        if (members.count(entry.identity) != 0 && before.leftProfile.count(entry.identity) == 0) {
          before.leftProfile[entry.identity] = PatternOf(entry.number);
        }
      }
    }
    if (!arrivingSet.empty()) before.arrivingProfile = store_.ReadMonitorProfile(file_, arrivingSet);
    return before;
  }

  bool Write(const IdentityFollowPlan& plan, const Before& before, const std::vector<NumberedIdentity>& present,
             bool setChanged, const std::string& leftSet, const std::string& monitorSet) {
    GroupedWrite group(store_);
    bool ok = true;
    for (const auto& move : plan.moves) ok = store_.WriteMonitorSection(file_, move.first, {}) && ok;
    for (const auto& [from, to] : plan.moves) {
      const std::vector<std::u16string>& lines = before.sections.at(from);
      if (!lines.empty()) ok = store_.WriteMonitorSection(file_, to, lines) && ok;
    }
    for (const auto& [section, monitor] : registrationMonitors_) {
      const auto move = plan.moves.find(monitor);
      if (move != plan.moves.end()) ok = store_.WriteRegistMonitor(file_, section, move->second) && ok;
    }
    for (const auto& [to, from] : plan.patternCopies) ok = store_.WriteSetPattern(file_, to, before.patterns.at(from)) && ok;
    for (const NumberedIdentity& entry : plan.identities) ok = store_.WriteMonitorId(file_, entry.number, entry.identity) && ok;
    if (setChanged) {
      if (!before.leftProfile.empty()) ok = store_.WriteMonitorProfile(file_, leftSet, before.leftProfile) && ok;
      for (const NumberedIdentity& monitor : present) {
        const auto found = before.arrivingProfile.find(monitor.identity);
        if (found != before.arrivingProfile.end() && IsPatternNumber(found->second)) {
          ok = store_.WriteSetPattern(file_, monitor.number, found->second) && ok;
        }
      }
      ok = store_.WriteCurrentMonitorSet(file_, monitorSet) && ok;
    }
    return group.End() && ok;
  }

  void ChangeMemory(const IdentityFollowPlan& plan, const Before& before, const std::vector<NumberedIdentity>& present) {
    dialog_.appliedPatterns.Renumber(plan.moves);
    for (auto& record : registrations_.RegisteredApps) record.monitor = Renumbered(plan.moves, record.monitor);
    for (auto& record : registrations_.RegisteredUrls) record.monitor = Renumbered(plan.moves, record.monitor);
    for (const auto& [to, from] : plan.patternCopies) ApplyInMemory(to, before.patterns.at(from));
    for (const NumberedIdentity& monitor : present) {
      const auto found = before.arrivingProfile.find(monitor.identity);
      if (found != before.arrivingProfile.end()) ApplyInMemory(monitor.number, found->second);
    }
  }

  // Numbers of the pattern list are its positions; one it does not have falls back to "None".
  void ApplyInMemory(int displayNumber, int patternNumber) {
    const bool known = PatternAt(dialog_.patterns, patternNumber) != nullptr;
    dialog_.appliedPatterns.Apply(displayNumber, dialog_.patterns, known ? patternNumber : 0);
  }

  RunningState& dialog_;
  SettingsStore& store_;
  CGlobalVariable& registrations_;
  const std::u16string& file_;
  const bool inMemory_;
  // Each registration section of the file with its "RegistMonitor", as read before the changes.
  std::vector<std::pair<std::u16string, int>> registrationMonitors_;
};

}  // namespace

bool FollowMonitorIdentities(RunningState& dialog, ConfigurationServices& services, FollowScope scope) {
  return Follower(dialog, services, scope).Run();
}

}  // namespace quadrelle

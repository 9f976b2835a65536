#include "settings/identity_follow_plan.h"

#include <algorithm>

namespace quadrelle {
namespace {

bool Contains(const std::set<int>& numbers, int number) { return numbers.count(number) != 0; }

std::string WithoutConnector(const std::string& identity) { return identity.substr(0, identity.find('@')); }

}  // namespace

IdentityFollowPlan PlanIdentityFollow(const std::vector<NumberedIdentity>& stored, const std::set<int>& occupied,
                                      const std::vector<NumberedIdentity>& present) {
  std::map<int, std::string> storedAt;
  std::map<std::string, std::vector<int>> numbersOf;
  for (const NumberedIdentity& entry : stored) {
    if (!storedAt.emplace(entry.number, entry.identity).second || entry.identity.empty()) continue;
    numbersOf[entry.identity].push_back(entry.number);
  }
  std::map<int, std::string> presentAt;
  std::map<std::string, int> presentUses;
  for (const NumberedIdentity& monitor : present) {
    presentAt.emplace(monitor.number, monitor.identity);
    if (!monitor.identity.empty()) ++presentUses[monitor.identity];
  }
  const auto storedIdentity = [&](int number) {
    const auto found = storedAt.find(number);
    return found == storedAt.end() ? std::string() : found->second;
  };

  IdentityFollowPlan plan;
  std::set<int> targets;
  std::vector<int> newcomers;  // identified monitors whose identity is stored nowhere
  for (const auto& [number, identity] : presentAt) {
    // Two monitors alike are not told apart by anything: both stay with their numbers.
    if (identity.empty() || presentUses[identity] > 1) continue;
    const auto found = numbersOf.find(identity);
    if (found == numbersOf.end()) {
      newcomers.push_back(number);
      continue;
    }
    const std::vector<int>& numbers = found->second;
    if (std::find(numbers.begin(), numbers.end(), number) != numbers.end()) continue;
    plan.moves[numbers.front()] = number;
    targets.insert(number);
  }
  std::set<int> sources;
  for (const auto& move : plan.moves) sources.insert(move.first);

  std::vector<int> displaced;
  for (const int target : targets) {
    if (!Contains(sources, target) && Contains(occupied, target)) displaced.push_back(target);
  }
  for (const int number : newcomers) {
    const std::string owner = storedIdentity(number);
    const bool ownerIsPresent = presentUses.count(owner) != 0;
    if (Contains(sources, number) || !Contains(occupied, number) || owner.empty() || ownerIsPresent) continue;
    // One of two twins, known with its connector before and without it now (or the reverse).
    if (WithoutConnector(owner) == WithoutConnector(presentAt[number])) continue;
    displaced.push_back(number);
  }
  std::sort(displaced.begin(), displaced.end());

  // Where displaced values go: a number just left that no identified monitor sits on (values
  // nobody owns preferably to one a monitor without identity sits on, as they would by number;
  // a monitor's values preferably to one nobody sits on), else the lowest unused number.
  std::vector<int> emptyRoom;
  std::vector<int> anonymousRoom;
  for (const int source : sources) {
    if (Contains(targets, source)) continue;
    const auto found = presentAt.find(source);
    if (found == presentAt.end()) {
      emptyRoom.push_back(source);
    } else if (found->second.empty()) {
      anonymousRoom.push_back(source);
    }
  }
  std::set<int> taken(occupied);
  for (const auto& entry : presentAt) taken.insert(entry.first);
  for (const auto& entry : storedAt) taken.insert(entry.first);
  int fresh = 1;
  const auto takeRoom = [&](std::vector<int>& first, std::vector<int>& second) {
    for (std::vector<int>* room : {&first, &second}) {
      if (room->empty()) continue;
      const int to = room->front();
      room->erase(room->begin());
      return to;
    }
    while (Contains(taken, fresh)) ++fresh;
    taken.insert(fresh);
    return fresh;
  };
  for (const int number : displaced) {
    plan.moves[number] = storedIdentity(number).empty() ? takeRoom(anonymousRoom, emptyRoom)
                                                        : takeRoom(emptyRoom, anonymousRoom);
  }

  // Present monitors on numbers whose values left, with none arriving, start with their pattern.
  std::set<int> destinations;
  for (const auto& move : plan.moves) destinations.insert(move.second);
  for (const auto& entry : presentAt) {
    if (plan.moves.count(entry.first) != 0 && !Contains(destinations, entry.first)) {
      plan.patternCopies.emplace_back(entry.first, entry.first);
    }
  }

  // Identities recorded: each identified monitor's, where its number does not hold it already.
  for (const auto& [number, identity] : presentAt) {
    if (identity.empty() || presentUses[identity] > 1 || Contains(targets, number)) continue;
    if (storedIdentity(number) != identity || plan.moves.count(number) != 0) plan.identities.push_back({number, identity});
  }
  return plan;
}

}  // namespace quadrelle

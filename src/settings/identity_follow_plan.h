#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quadrelle {

// A display number with the identity of its monitor (empty: none known). For a stored number it
// is the identity the number had when last written.
struct NumberedIdentity {
  int number = 0;
  std::string identity;
};

// How the values kept by display number ("SetPattern" in "Monitor" + N, "RegistMonitor"=N) follow
// the monitors after their numbers changed.
struct IdentityFollowPlan {
  // Each number whose values move, and where to: the whole "Monitor" + N section and every
  // registration of that number. No two move to one number, and none onto values that stay.
  std::map<int, int> moves;
  // A monitor that claims no values, on a number whose values left, starts with a copy of the
  // pattern that number had (before the moves): (its number, the number whose pattern it copies).
  std::vector<std::pair<int, int>> patternCopies;
  // The identity to record for a number once the moves are made.
  std::vector<NumberedIdentity> identities;

  bool IsEmpty() const { return moves.empty() && patternCopies.empty() && identities.empty(); }
};

// The plan for the present monitors, given the stored numbers with their identities and every
// number that holds values anywhere (stored sections, registrations, memory).
//
// A present monitor whose identity is stored under another number brings that number's values to
// its own. The values it arrives on, when they are no other present monitor's, move to a number
// just left free, else to the lowest unused one. A monitor whose identity is stored nowhere takes
// the values of its number as before when they are nobody's or its own under the other form of a
// twin's identity (with or without the connector); another monitor's values are kept for it
// elsewhere, and the newcomer starts with a copy of their pattern. Monitors without an identity,
// and numbers no present monitor claims, keep their values. Nothing is ever dropped.
IdentityFollowPlan PlanIdentityFollow(const std::vector<NumberedIdentity>& stored, const std::set<int>& occupied,
                                      const std::vector<NumberedIdentity>& present);

}  // namespace quadrelle

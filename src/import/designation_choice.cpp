#include "import/designation_choice.h"

#include <algorithm>
#include <unordered_map>

namespace import {
namespace {

// The claims of each key, in the order of the run.
using ClaimsByKey = std::unordered_map<std::string, std::vector<std::size_t>>;

bool AllAlike(std::span<const DesignationClaim> claims, const std::vector<std::size_t>& members) {
  return std::all_of(members.begin(), members.end(), [&](std::size_t member) {
    return *claims[member].pinout == *claims[members.front()].pinout;
  });
}

}  // namespace

std::string DesignationKey(std::string_view designation) {
  designation = designation.substr(0, designation.find('('));
  while (designation.ends_with(' ')) designation.remove_suffix(1);
  return std::string(designation);
}

std::vector<DesignationResult> ChooseDesignations(std::span<const DesignationClaim> claims,
                                                  const DesignationCheck& notStorable) {
  ClaimsByKey families;
  for (std::size_t i = 0; i < claims.size(); ++i)
    families[DesignationKey(claims[i].designation)].push_back(i);
  std::vector<DesignationResult> chosen(claims.size());
  for (const auto& [key, members] : families) {
    const bool alike = AllAlike(claims, members);
    for (const std::size_t member : members) {
      const DesignationClaim& claim = claims[member];
      chosen[member] = !alike && claim.packageForm ? *claim.packageForm
                                                   : DesignationResult{claim.designation, {}};
    }
  }

  ClaimsByKey claimsOfForm;
  for (std::size_t i = 0; i < claims.size(); ++i) {
    if (!chosen[i].designation) continue;
    if (const auto reason = notStorable(*chosen[i].designation)) {
      chosen[i] = {std::nullopt, *reason};
    } else {
      claimsOfForm[DesignationKey(*chosen[i].designation)].push_back(i);
    }
  }
  for (const auto& [key, members] : claimsOfForm) {
    const bool alike = AllAlike(claims, members);
    for (std::size_t k = alike ? 1 : 0; k < members.size(); ++k) {
      chosen[members[k]] = {std::nullopt,
                            alike ? SkipReason::ImportedTwice : SkipReason::NameShared};
    }
  }
  return chosen;
}

}  // namespace import

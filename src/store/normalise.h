#pragma once
// Rewrites a typed designation into the plain form a library stores its designations in.
#include <string_view>

#include "store/component_record.h"

namespace store {

// searchText is an apostrophe followed by the typed text; the result again begins with
// an apostrophe.
Text<255> NormaliseType(std::string_view searchText, std::string_view library);

}  // namespace store

#include "store/normalise.h"

namespace store {

Text<255> NormaliseType(std::string_view searchText, std::string_view) { return searchText; }

}  // namespace store

#pragma once
// The records the program ships with in data/, read as a type search reads a record it
// stops at, for tests that must hold for every one of them.
#include <functional>
#include <string_view>

#include "store/component_record.h"

namespace testing_support {

// Calls visit with each record of every sample library (those a search walks, then the
// twin records), the record's first designation line as the line matched, and returns
// how many there were. A library that cannot be read fails the calling test.
int ForEachSampleRecord(const std::function<void(std::string_view library,
                                                 const store::ComponentRecord& record)>& visit);

}  // namespace testing_support

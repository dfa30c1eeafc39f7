#include "store/library_file.h"

namespace store {

void WriteRecord(std::string&, const ComponentRecord&) {}

}  // namespace store

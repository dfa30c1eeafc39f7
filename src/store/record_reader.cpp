#include "store/library_file.h"

namespace store {

void ReadRecordRest(LineReader&, ComponentRecord&) {}

}  // namespace store

#include "store/library_file.h"

namespace store {

struct LineReader::Impl {};

LineReader::LineReader(std::string_view) : impl_(nullptr) {}
LineReader::~LineReader() = default;
bool LineReader::IsOpen() const { return false; }
bool LineReader::ReadLine() { return false; }
std::string_view LineReader::Current() const { return {}; }
LineKind LineReader::CurrentKind() const { return LineKind::Other; }
bool LineReader::AtEnd() const { return true; }
bool LineReader::Failed() const { return false; }

}  // namespace store

#include "screen/message_boxes.h"

namespace screen {

std::string_view ErrorText(int, bool) { return {}; }

std::string_view NoticeText(int) { return {}; }

}  // namespace screen

#include <algorithm>
#include <utility>

#include "screen/kit.h"

namespace screen {

namespace {

namespace key = platform::key;
namespace scan = platform::scan;

constexpr int kCellCount = kColumns * kRows;

std::uint8_t Capitalised(std::uint8_t code) {
  return static_cast<std::uint8_t>(text::UpperCp437(static_cast<char>(code)));
}

bool EndsEdit(std::uint8_t k) {
  return k == key::kCtrlC || k == key::kEnter || k == key::kEscape;
}

// One run of the field editor. Positions count from 1 within the field; the field's cells
// follow one another by cell index and are clipped at the end of the screen.
class FieldEditor {
 public:
  FieldEditor(Ui& ui, int firstCell, int width, std::string& value, bool lowerCaseAllowed)
      : ui_(ui),
        firstCell_(firstCell),
        width_(width),
        value_(value),
        lowerCaseAllowed_(lowerCaseAllowed) {}

  std::uint8_t Run() {
    ShowText();
    position_ = Length() + 1;
    PlaceCursor();
    firstKey_ = true;
    CursorEdit(ui_);
    std::uint8_t k = 0;
    do {
      std::uint8_t code = ReadKeyCode(ui_);
      if (!lowerCaseAllowed_) code = Capitalised(code);
      k = code == key::kExtended ? OnExtendedKey(ReadKeyCode(ui_)) : OnKey(code);
    } while (!EndsEdit(k));
    return k;
  }

 private:
  int Length() const { return static_cast<int>(value_.size()); }

  void SetCharacter(int position, std::uint8_t code) {
    const int index = firstCell_ + position - 1;
    if (index < kCellCount) ui_.screen.AtIndex(index).character = code;
  }

  // Only the characters: the highlight gives the field its colour.
  void ShowText() {
    for (int i = 1; i <= width_; ++i) {
      SetCharacter(i, i <= Length() ? static_cast<std::uint8_t>(value_[i - 1]) : ' ');
    }
  }

  void PlaceCursor() {
    const int index = std::min(firstCell_ + position_ - 1, kCellCount - 1);
    ui_.screen.GotoXY(index % kColumns + 1, index / kColumns + 1);
  }

  void MoveTo(int position) {
    position_ = position;
    PlaceCursor();
    firstKey_ = false;
  }

  // Returns the code that ends the edit, or 0.
  std::uint8_t OnExtendedKey(std::uint8_t scanCode) {
    switch (scanCode) {
      case scan::kLeft:
        if (position_ > 1) MoveTo(position_ - 1);
        return 0;
      case scan::kRight:
        if (position_ < Length() + 1) MoveTo(position_ + 1);
        return 0;
      case scan::kF9:
        lowerCaseAllowed_ = !lowerCaseAllowed_;
        return 0;
      case scan::kF8:
      case key::kCtrlC:  // the key combination that gives 0 and 3
        return key::kCtrlC;
      default:
        return 0;
    }
  }

  std::uint8_t OnKey(std::uint8_t k) {
    if (k == key::kBackspace) {
      if (position_ > 1) {
        value_.erase(static_cast<std::size_t>(position_ - 2), 1);
        ShowText();
        MoveTo(position_ - 1);
      }
    } else if (k >= ' ' && firstKey_) {
      // The first printable key replaces the whole text that was offered.
      value_.assign(1, static_cast<char>(k));
      ShowText();
      MoveTo(2);
    } else if (k >= ' ' && position_ <= width_) {
      SetCharacter(position_, k);
      if (position_ > Length()) {
        value_.push_back(static_cast<char>(k));
      } else {
        value_[static_cast<std::size_t>(position_ - 1)] = static_cast<char>(k);
      }
      MoveTo(position_ + 1);
    }
    return k;
  }

  Ui& ui_;
  const int firstCell_;
  const int width_;
  std::string& value_;
  bool lowerCaseAllowed_;
  int position_ = 1;
  bool firstKey_ = true;
};

}  // namespace

std::uint8_t EditField(Ui& ui, int x, int y, int width, std::string& value, ColourWord colour,
                       bool lowerCaseAllowed) {
  if (x < 1 || x > kColumns || y < 1 || y > kRows || width < 1 || width > kColumns) return 0;
  Highlight(ui, x, y, width, colour);
  FieldEditor editor(ui, (y - 1) * kColumns + (x - 1), width, value, lowerCaseAllowed);
  const std::uint8_t k = editor.Run();
  CursorOff(ui);
  Unhighlight(ui);
  return k;
}

}  // namespace screen

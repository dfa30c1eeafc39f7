#pragma once
// A search feedback for store tests: shows nothing and answers the "another type?"
// question from a list (true goes on; past the list's end, no), counting the questions.
#include <cstddef>
#include <utility>
#include <vector>

#include "store/library_search.h"

namespace store_testing {

class ScriptedAnswers : public store::SearchFeedback {
 public:
  explicit ScriptedAnswers(std::vector<bool> answers = {}) : answers_(std::move(answers)) {}
  void ShowPleaseWait() override {}
  void RestoreFrameLine() override {}
  void SetNormalColours() override {}
  bool ShowAndAskForAnother() override { return asked < answers_.size() && answers_[asked++]; }
  void ResumeSearch() override {}

  std::size_t asked = 0;

 private:
  std::vector<bool> answers_;
};

}  // namespace store_testing

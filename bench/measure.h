#pragma once
// Runs commands as child processes and measures their wall time.
#include <string>
#include <vector>

namespace bench {

struct RunResult {
  double seconds = 0;
  int exitCode = 0;
  std::string output;  // what the child wrote to its standard output
};

// Runs argv[0] with its arguments (no shell), waits, and measures it. Without
// keepOutput the child writes to /dev/null, as a reference command such as cat should,
// so that passing its output on costs nothing.
RunResult RunMeasured(const std::vector<std::string>& argv, bool keepOutput = true);

double Median(std::vector<double> values);

}  // namespace bench

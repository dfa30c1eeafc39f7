#pragma once
// Starts another program and waits for it, as the manual viewer is started.
#include <string>

namespace platform {

// Runs the program file (a path; no search along PATH, no shell) with exactly one
// argument and waits for its end. While it runs, Ctrl+C and Ctrl+\ belong to it alone.
// A program that cannot be started or fails is not reported.
void RunProgramAndWait(const std::string& program, const std::string& argument);

}  // namespace platform

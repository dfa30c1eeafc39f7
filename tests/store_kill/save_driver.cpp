// The program's own save in a process of its own, for the kill test: saves the record
// held in record.dat of the directory given (with a changed function line) into its
// TTL.dat. One byte on standard output says the save is about to start.
#include <unistd.h>

#include "operations.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  if (::write(STDOUT_FILENO, "s", 1) != 1) return 2;
  return bench::RunSaveOperation(argv[1]) ? 0 : 1;
}

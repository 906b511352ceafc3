// The yardstick for the command line: a bare C++ program built with the same
// flags as fretwise-cli, timed as a whole process beside it.
#include <iostream>

int main() {
  std::cout << "hello, world\n";
  return 0;
}

// Process entry: keeps the command line for the driver and, in the checked
// program, turns invalid operations, divisions by zero and overflows into a
// trap that names the source line.
#include <string>
#include <vector>

#include "driver/driver.h"

#ifdef BRENLOC_CHECKED
#include <fenv.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {
void on_fpe(int) {
  static const char msg[] = "SIGFPE: floating-point trap (invalid operation, division by zero or overflow)\n";
  (void)!write(2, msg, sizeof msg - 1);
  __sanitizer_print_stack_trace();
  _exit(3);
}
}  // namespace
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  brenloc::set_arguments(std::move(args));
#ifdef BRENLOC_CHECKED
  std::signal(SIGFPE, on_fpe);
  feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
#endif
  brenloc::brenloc();
  return 0;
}

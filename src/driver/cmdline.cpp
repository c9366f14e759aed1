// Command line of the run: the arguments joined into one blank-padded text,
// from which the driver takes the scenario's base name.  Reads and writes no
// shared record.
#include <algorithm>
#include <cstring>
#include <utility>

#include "driver/driver.h"

namespace brenloc {

namespace {
std::vector<std::string>& arguments() {
  static std::vector<std::string> a;
  return a;
}
}  // namespace

void set_arguments(std::vector<std::string> args) { arguments() = std::move(args); }

void getcommandline(char* cmdln, int len) {
  constexpr int argw = 72;  // each argument is taken as its first 72 characters
  std::string line;
  bool first = true;
  for (const std::string& a : arguments()) {
    std::string arg = a.substr(0, argw);
    arg.resize(argw, ' ');
    if (first) {
      line = arg;
      first = false;
    } else {
      std::size_t n = line.find_last_not_of(' ');
      line.resize(n == std::string::npos ? 0 : n + 1);
      line += ' ';
      line += arg;
    }
    if (int(line.size()) > len) line.resize(len);
  }
  std::memset(cmdln, ' ', len);
  std::memcpy(cmdln, line.data(), std::min<std::size_t>(line.size(), len));
}

}  // namespace brenloc

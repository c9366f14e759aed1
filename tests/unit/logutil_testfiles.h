// Small helpers of the log and utility tests: scratch files and their text.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace logutil_test {

// A fresh scratch file name under the system's temporary folder.
inline std::string scratch(const std::string& stem) {
  static int n = 0;
  return "/tmp/brenloc_logutil_" + std::to_string(::getpid()) + "_" + std::to_string(++n) + "_" + stem;
}

inline std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The lines of a file, without their newlines.
inline std::vector<std::string> file_lines(const std::string& path) {
  const std::string text = slurp(path);
  std::vector<std::string> lines;
  for (std::size_t p = 0; p < text.size();) {
    const std::size_t e = text.find('\n', p);
    lines.push_back(text.substr(p, e - p));
    if (e == std::string::npos) break;
    p = e + 1;
  }
  return lines;
}

inline void spit(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Text s padded with blanks to n characters.
inline std::string padr(std::string s, std::size_t n) {
  if (s.size() < n) s.append(n - s.size(), ' ');
  return s;
}

}  // namespace logutil_test

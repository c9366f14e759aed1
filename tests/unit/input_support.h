// Helpers of the input-reader unit tests: fixture paths, a fresh start of
// the shared records a reader uses, the log captured into a file, and death
// tests that also see the stop message written to the screen.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "log/log.h"
#include "shared/gcommon.h"
#include "shared/pmcommon.h"
#include "textio/textio.h"

namespace inputtest {

inline std::string data(const std::string& f) { return std::string(TEST_DATA_DIR) + "/unit/input/" + f; }

// A scratch file of this test process (the release and checked unit tests
// run at the same time).
inline std::string scratch(const std::string& name) {
  return testing::TempDir() + "input_" + std::to_string(getpid()) + "_" + name;
}

// Start-up state of a run, as the driver leaves it before the input stages.
inline void fresh() {
  using namespace brenloc;
  fnm_init();
  lw_init();
  gdata_init();
  std::memset(&g4, 0, sizeof g4);
  std::memset(&tab6, 0, sizeof tab6);
  std::memset(&tab10a, 0, sizeof tab10a);
  std::memset(&tab11, 0, sizeof tab11);
  std::memset(&tab7b, 0, sizeof tab7b);
  tab10.nbasin = 0;
  g3.n_sta = 0;
  g3.n_crps = 0;
  g1a.flag1 = 1;
  g1b.iclim = 1;
  g1b.iwheat = 0;
  fill_int.climonfly = 0;
  g5.nyr1 = 1990;
  g5.nyr2 = 1990;
  g5.nyrs = 1;
}

// Warning count of a kind and its subjects (trailing blanks removed).
inline int wcount(int kind) { return brenloc::logwarn.lgwrcnt(kind); }
inline std::vector<std::string> wsubjects(int kind) {
  std::vector<std::string> v;
  for (int j = 1; j <= brenloc::logwarn.lgwrscnt(kind); ++j)
    v.emplace_back(brenloc::logwarn.lgwrsid(kind, j).trim());
  return v;
}

// The log written into a file of the test's temporary folder.
struct LogCapture {
  std::string path;
  tio::OutFile* f = nullptr;
  // name: a scratch-file name, or a full path (one chosen before a death test).
  explicit LogCapture(const std::string& name) : path(name[0] == '/' ? name : scratch(name)) {
    f = tio::OutFile::open(path);
    tio::set_log(f);
  }
  std::string text() {
    if (f) {
      f->close();
      tio::set_log(nullptr);
      f = nullptr;
    }
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  ~LogCapture() { text(); }
};

// A log text without its first line (the reader's announcement).
inline std::string afterfirst(const std::string& t) {
  std::size_t n = t.find('\n');
  return n == std::string::npos ? std::string() : t.substr(n + 1);
}

// Station list set directly: ids and weights of the records a reader needs.
inline void stations(std::initializer_list<const char*> ids) {
  int s = 0;
  for (const char* id : ids) brenloc::gg2h.wsid(++s) = id;
  brenloc::g3.n_sta = s;
}

}  // namespace inputtest

// A stop of a reader: its exit status and, matched against the screen
// output, its message.
#define INPUT_EXPECT_STOP(stmt, status, regex) \
  EXPECT_EXIT(                                 \
      {                                        \
        dup2(2, 1);                            \
        stmt;                                  \
      },                                       \
      ::testing::ExitedWithCode(status), regex)

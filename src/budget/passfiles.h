// The pass files of the structure water budget report.
//
// The budget computes the structures in two passes (complete structures
// first, then those with missing data) but the ".dwb" report lists them in
// structure order.  Each structure's block goes, while its pass computes it,
// into the private temporary file of that pass ("temp1" for the first pass,
// "temp2" for the second), each line already at the report width; the file
// and byte range of every block are recorded under the structure index.  The
// merge then copies the blocks in structure order, range by range, so a pass
// file is never read whole into memory (it can reach a gigabyte) and blocks
// of structures that share an id cannot be mistaken for each other.
//
// The temporary files are unnamed: they disappear when the object is
// destroyed or the process ends, a stop included, and nothing is left in the
// working folder.  A file that cannot be created or written stops the run
// with "Cannot create file: temp1" or "Cannot write file: temp1" (temp2 for
// the second pass), exit status 1.
//
// Used by the pass driver (blocks of each pass) and by the ".dwb" writer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "textio/textio.h"

namespace brenloc::budget {

class PassFiles {
 public:
  // width: characters of every report line; structures: number of
  // structures (blocks are indexed 1..structures).
  PassFiles(int width, int structures);
  ~PassFiles();
  PassFiles(const PassFiles&) = delete;
  PassFiles& operator=(const PassFiles&) = delete;

  int width() const { return width_; }
  int structures() const { return int(blocks_.size()) - 1; }

  // From now on blocks go to the file of the second pass.
  void second_pass();

  // Block of structure i: its lines, each padded with blanks or cut to the
  // width.  A structure has one block; a second block replaces the first.
  void begin_block(int i);
  void line(std::string_view text);
  void blank() { line({}); }
  void end_block();

  bool has_block(int i) const;
  // Copies the lines of block i to f (nothing when i has no block).
  void copy_block(int i, tio::OutFile& f);

 private:
  struct File {
    std::FILE* fp = nullptr;
    const char* name = "";
    std::int64_t size = 0;  // bytes written (buffered ones included)
    std::string buf;
  };
  struct Block {
    int file = -1;  // 0 first pass, 1 second pass, -1 none
    std::int64_t offset = 0, length = 0;
  };
  void flush(File& f);
  [[noreturn]] void stop_write(const File& f);

  int width_;
  File files_[2];
  int current_ = 0;
  int open_block_ = 0;  // structure of the block being written, 0 when none
  std::vector<Block> blocks_;
  std::string text_;    // the line being fitted to the width
};

}  // namespace brenloc::budget

// The pass files of the structure water budget report (see passfiles.h).
#include "budget/passfiles.h"

#include <string>

#include "log/log.h"

namespace brenloc::budget {

namespace {

// Threshold tested after a line has been added, so a buffer can pass it by less than one line
// before it is written out.
constexpr std::size_t kFlushAt = 1 << 16;
constexpr std::size_t kCopyChunk = 1 << 16;

}  // namespace

// One extra entry lets blocks be indexed from 1; entry 0 is never a valid block.
PassFiles::PassFiles(int width, int structures) : width_(width), blocks_(std::size_t(structures) + 1) {
  static const char* const names[2] = {"temp1", "temp2"};
  for (int k = 0; k < 2; ++k) {
    File& f = files_[k];
    f.name = names[k];
    f.fp = std::tmpfile();
    if (f.fp == nullptr) {
      say({std::string("Cannot create file: ") + f.name});
      tio::exit_program(1);
    }
    // A line is added only while the buffer is below the threshold, so this capacity holds the
    // fullest case without reallocation.
    f.buf.reserve(kFlushAt + std::size_t(width) + 1);
  }
  text_.reserve(std::size_t(width));
}

PassFiles::~PassFiles() {
  for (File& f : files_)
    if (f.fp) std::fclose(f.fp);
}

void PassFiles::second_pass() { current_ = 1; }

void PassFiles::begin_block(int i) {
  open_block_ = i;
  Block& b = blocks_.at(std::size_t(i));
  b.file = current_;
  // The size counts lines still in the buffer, so the offset is right before they reach the file.
  b.offset = files_[current_].size;
  b.length = 0;
}

void PassFiles::line(std::string_view text) {
  File& f = files_[current_];
  const std::size_t w = std::size_t(width_);
  if (text.size() >= w) {
    f.buf.append(text.substr(0, w));
  } else {
    f.buf.append(text);
    f.buf.append(w - text.size(), ' ');
  }
  f.buf.push_back('\n');
  // Each line takes exactly width + 1 bytes, newline included: at width 100, three lines make a
  // block of 303 bytes.
  f.size += std::int64_t(w) + 1;
  if (f.buf.size() >= kFlushAt) flush(f);
}

void PassFiles::end_block() {
  Block& b = blocks_.at(std::size_t(open_block_));
  b.length = files_[b.file].size - b.offset;
  open_block_ = 0;
}

bool PassFiles::has_block(int i) const {
  return i >= 1 && i < int(blocks_.size()) && blocks_[std::size_t(i)].file >= 0;
}

void PassFiles::flush(File& f) {
  if (f.buf.empty()) return;
  if (std::fwrite(f.buf.data(), 1, f.buf.size(), f.fp) != f.buf.size()) stop_write(f);
  f.buf.clear();
}

void PassFiles::stop_write(const File& f) {
  say({std::string("Cannot write file: ") + f.name});
  tio::exit_program(1);
}

void PassFiles::copy_block(int i, tio::OutFile& out) {
  if (!has_block(i)) return;
  const Block& b = blocks_[std::size_t(i)];
  File& f = files_[b.file];
  // The block's last lines may still be in the buffer, and C requires a flush or seek between
  // writing and reading one stream.
  flush(f);
  if (std::fflush(f.fp) != 0 || std::fseek(f.fp, long(b.offset), SEEK_SET) != 0) stop_write(f);
  static std::string chunk(kCopyChunk, '\0');
  std::int64_t left = b.length;
  while (left > 0) {
    // A block of 150000 bytes is read as 65536, 65536 and 18928.
    const std::size_t n = left < std::int64_t(kCopyChunk) ? std::size_t(left) : kCopyChunk;
    if (std::fread(chunk.data(), 1, n, f.fp) != n) stop_write(f);
    out.bytes(chunk.data(), n);
    left -= std::int64_t(n);
  }
  // Later blocks are appended at the end of the file.
  if (std::fseek(f.fp, 0, SEEK_END) != 0) stop_write(f);
}

}  // namespace brenloc::budget

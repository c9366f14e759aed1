// Table of open output files, the screen and error streams, the log, the
// in-memory input files, the input-failure stops and the program exit that
// flushes and closes every open file.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "textio/textio_impl.h"

namespace tio {

namespace {

// A file's bytes go out in writes of this size: large enough that the cost
// of a write call vanishes beside the bytes it copies.
constexpr std::size_t file_buffer = 1 << 20;
constexpr std::size_t console_buffer = 1 << 12;

// Never destroyed: it is still needed by the exit handler.
std::vector<OutFile*>& table() {
  static std::vector<OutFile*>* t = new std::vector<OutFile*>();
  return *t;
}

OutFile* g_log = nullptr;

OutFile& console(std::FILE* fp, const char* name) {
  OutFile* f = new OutFile();  // lives to the end of the process
  f->fp_ = fp;
  f->owned_ = false;
  f->name_ = name;
  f->buf_.reset(new char[console_buffer]);
  f->cap_ = console_buffer;
  return *f;
}

}  // namespace

OutFile& screen() {
  static OutFile& f = console(stdout, "standard output");
  return f;
}

OutFile& errs() {
  static OutFile& f = console(stderr, "standard error");
  return f;
}

// Writes out every open file (the system closes them as the process ends);
// also run when the program ends by returning from main or by std::exit, so
// that no buffered line is lost.  The files stay in the table.
static void flush_all() {
  screen().flush();
  errs().flush();
  for (OutFile* f : table()) f->flush();
}

OutFile* OutFile::open(const std::string& name, bool binary) {
  static const bool registered = (std::atexit(flush_all), true);
  (void)registered;
  std::FILE* fp = std::fopen(name.c_str(), binary ? "wb" : "w");
  if (!fp) return nullptr;
  // The file's own buffer does the buffering: the stream passes it straight
  // to the system.
  std::setvbuf(fp, nullptr, _IONBF, 0);
  OutFile* f = new OutFile();
  f->fp_ = fp;
  f->name_ = name;
  f->buf_.reset(new char[file_buffer]);
  f->cap_ = file_buffer;
  table().push_back(f);
  return f;
}

void OutFile::make_room(std::size_t n) {
  flush();
  if (n > cap_) {
    // A record longer than the whole buffer (flushed above): a larger one.
    cap_ = std::max(n, 2 * cap_);
    buf_.reset(new char[cap_]);
  }
}

// The console streams are written line by line, the screen before the error
// stream, so that they interleave in order on a terminal.
void OutFile::flush_console() {
  if (this == &errs()) screen().flush();
  flush();
}

void OutFile::line(std::string_view text) {
  char* p = room(text.size() + 1);
  std::memcpy(p, text.data(), text.size());
  p[text.size()] = '\n';
  commit(text.size() + 1);
}

void OutFile::bytes(const void* data, std::size_t n) {
  std::memcpy(room(n), data, n);
  commit(n);
}

void OutFile::flush() {
  if (fp_ && len_ > 0) std::fwrite(buf_.get(), 1, len_, fp_);
  len_ = 0;
  if (fp_) std::fflush(fp_);
}

void OutFile::close() {
  if (!fp_) return;
  flush();
  if (owned_) std::fclose(fp_);
  fp_ = nullptr;
  if (g_log == this) g_log = nullptr;
  auto& t = table();
  t.erase(std::remove(t.begin(), t.end(), this), t.end());
}

OutFile::~OutFile() { if (owned_) close(); }

void set_log(OutFile* f) { g_log = f; }
OutFile* logfile() { return g_log; }

void exit_program(int status) {
  flush_all();
  std::fflush(nullptr);
  // Everything is written out: end without running exit handlers, so that a
  // stop deep inside a reader does not depend on the state of static objects.
  std::_Exit(status);
}

// ---------------------------------------------------------------- input files

InFile* InFile::open(const std::string& name) {
  std::FILE* fp = std::fopen(name.c_str(), "rb");
  if (!fp) return nullptr;
  InFile* f = new InFile();
  std::string& all = f->text_;
  // Read in large blocks straight into the text, grown as needed.
  std::size_t n = 0;
  all.resize(std::size_t(1) << 16);
  while (true) {
    if (n == all.size()) all.resize(all.size() * 2);
    const std::size_t got = std::fread(all.data() + n, 1, all.size() - n, fp);
    if (got == 0) break;
    n += got;
  }
  all.resize(n);
  const bool bad = std::ferror(fp) != 0;
  std::fclose(fp);
  if (bad) {
    delete f;
    return nullptr;
  }
  f->name_ = name;
  const char* b = all.data();
  const char* e = b + all.size();
  for (const char* p = b; p < e;) {
    const char* nl = static_cast<const char*>(std::memchr(p, '\n', std::size_t(e - p)));
    const char* stop = nl ? nl : e;
    std::size_t len = std::size_t(stop - p);
    if (len > 0 && p[len - 1] == '\r') --len;
    f->lines_.emplace_back(p, len);
    p = nl ? nl + 1 : e;
  }
  return f;
}

bool InFile::getline(std::string& s) {
  if (pos_ >= lines_.size()) return false;
  s = lines_[pos_++];
  return true;
}

void InFile::close() {
  lines_.clear();
  lines_.shrink_to_fit();
  text_.clear();
  text_.shrink_to_fit();
  pos_ = 0;
}

// ---------------------------------------------------------------- stops

void say_line(std::string_view text) {
  std::string s(text);
  writef(screen(), {s});
  if (OutFile* l = logfile()) writef(*l, {s});
}

OutFile& create_or_stop(const std::string& name, bool binary) {
  OutFile* f = OutFile::open(name, binary);
  if (f == nullptr) {
    say_line("Cannot create file: " + name);
    exit_program(1);
  }
  return *f;
}

void stop_malformed(const InFile& f, int line, int item, std::string_view reason) {
  std::string m = "Input error in file " + f.name() + ", line " + std::to_string(line) +
                  ", item " + std::to_string(item) + ": " + std::string(reason);
  say_line(m);
  exit_program(2);
}

void stop_eof(const InFile& f) {
  std::string m = "End of file in file " + f.name() + " after line " +
                  std::to_string(f.line_no()) + ".";
  say_line(m);
  exit_program(2);
}

}  // namespace tio

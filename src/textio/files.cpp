// Table of open output files, the screen and error streams, the log, the
// in-memory input files, the input-failure stops and the program exit that
// flushes and closes every open file.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "textio/textio_impl.h"

namespace tio {

// Every file object the text layer has made lives to the end of the process
// (a closed one holds no buffer or lines), so that no reference a writer or
// reader keeps can dangle.  The store is never destroyed: the exit handler
// still needs the table of open files.
struct FileStore {
  static OutFile* new_out() { return keep(all_out(), new OutFile()); }
  static InFile* new_in() { return keep(all_in(), new InFile()); }

 private:
  template <class F>
  static F* keep(std::vector<F*>& all, F* f) {
    all.push_back(f);
    return f;
  }
  static std::vector<OutFile*>& all_out() {
    static std::vector<OutFile*>* v = new std::vector<OutFile*>();
    return *v;
  }
  static std::vector<InFile*>& all_in() {
    static std::vector<InFile*>* v = new std::vector<InFile*>();
    return *v;
  }
};

namespace {

// A file's bytes go out in writes of this size: large enough that the cost
// of a write call vanishes beside the bytes it copies.
constexpr std::size_t file_buffer = 1 << 20;
constexpr std::size_t console_buffer = 1 << 12;

// The open output files.  Never destroyed: it is still needed by the exit
// handler.
std::vector<OutFile*>& table() {
  static std::vector<OutFile*>* t = new std::vector<OutFile*>();
  return *t;
}

OutFile* g_log = nullptr;

OutFile& console(std::FILE* fp, const char* name) {
  OutFile* f = FileStore::new_out();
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
  OutFile* f = FileStore::new_out();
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
  buf_.reset();
  len_ = cap_ = 0;
}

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
  // Read in large blocks straight into the text, grown as needed.
  std::string all;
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
  if (bad) return nullptr;
  InFile* f = FileStore::new_in();
  f->text_ = std::move(all);  // the lines below are views into the file's own text
  f->name_ = name;
  const char* b = f->text_.data();
  const char* e = b + f->text_.size();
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
  std::vector<std::string_view>().swap(lines_);
  std::string().swap(text_);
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

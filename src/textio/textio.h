// Text layer: fixed-column records by layout strings, free-form lines, the
// table of open files and the input-failure stops.
//
// Layout strings are those of Fortran formatted I/O: A[w], Iw, Fw.d, nX, Tc,
// TLn, TRn, /, quoted literals, repeat counts, nested groups and reversion.
// A layout is compiled once into a step list (construct a tio::Layout once,
// e.g. as a static const beside the writer) and never parsed per record; a
// layout whose fields sit at fixed columns also gets a plan, by which a
// record is edited in place in the file's buffer (same bytes as the steps).
// Output stops at the first data descriptor that has no item left; literals
// before it are written.  Reals are rounded from their exact binary value
// (ties to even); a negative value that rounds to zero keeps its sign; a
// field too narrow for the leading zero of a fraction drops it; a value that
// does not fit fills its field with asterisks.  Also accepted: Iw.m, I0, ":"
// (stop when no item is left), lower-case letters and blanks in the layout.
// An item of the wrong kind for its descriptor (a real for I, a number for
// A, ...) is a program fault: the program aborts naming the layout.
//
// Free-form ("list-directed") output: a line starts with one blank; a text
// item is written at its full width and joined directly to a preceding text
// item; any other item is preceded by one blank; an integer is right-aligned
// in 11 columns; a 32-bit real takes 9 significant digits in 16 columns
// (fixed form from 0.1 up to 1e9 with 4 trailing blanks, else d.dddddddd
// E+xx), a 64-bit real 17 digits in 25 columns.  A text that
// itself starts with a blank and comes first is the whole line (its blank is
// the leading blank).
//
// Input files are read whole into memory; lines can be stepped back and the
// file rewound.  One trailing CR of a line is dropped.
//
// Layout input: I and F fields ignore every blank; an empty field or one
// past the line's end reads 0; an F field without a decimal point has d
// implied decimals; exponents E, D, Q or a sign alone.  Free-form input:
// blanks, commas (or semicolons) separate values, ",," is a null value (the
// target keeps its value), "/" ends the record, r*v repeats; an integer
// target refuses "1.5".  Both refuse a real beyond the target's range, "inf"
// and "nan" (Rd::err); a real too small reads 0.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/arr.h"

namespace tio {

// ---------------------------------------------------------------- layouts

struct Step;  // one compiled descriptor (defined in the implementation)
struct Plan;  // the straight record program of a simple layout (idem)

class Layout {
 public:
  explicit Layout(std::string_view fmt);  // a malformed layout is a program fault: aborts
  ~Layout();
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;
  const std::string& text() const { return text_; }
  // Implementation data.
  std::vector<Step>* steps_ = nullptr;
  int revert_ = 0;  // index of the step where reversion restarts
  Plan* plan_ = nullptr;  // nullptr: every record takes the step walk
 private:
  std::string text_;
};

// ---------------------------------------------------------------- items

// One output item, or a run of items (an implied-do list such as the twelve
// months of a year).
struct Out {
  enum Kind : std::uint8_t { Int, Real, Dbl, Text, Ints, Reals, Dbls };
  Kind k;
  union {
    std::int32_t i;
    float f;
    double d;
    const char* s;
    const std::int32_t* ip;
    const float* fp;
    const double* dp;
  };
  std::int32_t n = 0;  // length of a text or number of items of a run

  Out(int v) : k(Int), i(v) {}
  Out(float v) : k(Real), f(v) {}
  Out(double v) : k(Dbl), d(v) {}
  Out(std::string_view v) : k(Text), s(v.data()), n(std::int32_t(v.size())) {}
  Out(const char* v) : Out(std::string_view(v)) {}
  Out(const std::string& v) : Out(std::string_view(v)) {}
  template <int N>
  Out(const brenloc::fstr<N>& v) : k(Text), s(v.c), n(N) {}

  static Out ints(const std::int32_t* p, int count) { Out o(0); o.k = Ints; o.ip = p; o.n = count; return o; }
  static Out reals(const float* p, int count) { Out o(0); o.k = Reals; o.fp = p; o.n = count; return o; }
  static Out dbls(const double* p, int count) { Out o(0); o.k = Dbls; o.dp = p; o.n = count; return o; }
};

using Items = std::initializer_list<Out>;
using ItemSpan = std::span<const Out>;  // items gathered at run time

// One input target, or a run of targets.
struct In {
  enum Kind : std::uint8_t { Int, Real, Dbl, Text, Str, Ints, Reals, Dbls };
  Kind k;
  void* p;
  std::int32_t n = 0;  // width of a fixed text, or number of targets of a run

  In(int& v) : k(Int), p(&v) {}
  In(float& v) : k(Real), p(&v) {}
  In(double& v) : k(Dbl), p(&v) {}
  template <int N>
  In(brenloc::fstr<N>& v) : k(Text), p(v.c), n(N) {}
  // Free-form: one token (or a quoted text).  Layout Aw: the w columns, blanks
  // past the line's end included; layout A without a width: the rest of the line.
  In(std::string& v) : k(Str), p(&v) {}
  In(Kind kind, void* q, int count) : k(kind), p(q), n(count) {}
  static In ints(std::int32_t* q, int count) { return In(Ints, q, count); }
  static In reals(float* q, int count) { return In(Reals, q, count); }
  static In dbls(double* q, int count) { return In(Dbls, q, count); }
};

using Targets = std::initializer_list<In>;
using TargetSpan = std::span<const In>;

// ---------------------------------------------------------------- output files

// A sequential output file (text or bytes).  The text layer owns every file
// it opens: a writer holds a reference, ends the file with close() and never
// deletes it.  An open file is in the table of open files, flushed and closed
// by exit_program.
class OutFile {
 public:
  // Creates or replaces the file; nullptr when it cannot be created.  The
  // program's outputs are created through create_or_stop.
  static OutFile* open(const std::string& name, bool binary = false);
  const std::string& name() const { return name_; }
  void line(std::string_view text);                 // writes text and a newline
  void bytes(const void* data, std::size_t n);      // raw bytes (binary files)
  void flush();
  void close();  // flushes, closes, leaves the table of open files, frees the buffer
  bool is_open() const { return fp_ != nullptr; }

  // Records are edited in place at the end of the buffer: room(n) gives n
  // writable bytes (writing the buffer out first when it is full), commit(k)
  // keeps the first k of them.
  char* room(std::size_t n) {
    if (cap_ - len_ < n) make_room(n);
    return buf_.get() + len_;
  }
  void commit(std::size_t n) {
    len_ += n;
    if (!owned_) flush_console();
  }

  // Implementation data.
  std::FILE* fp_ = nullptr;
  bool owned_ = true;
  std::string name_;
  std::unique_ptr<char[]> buf_;
  std::size_t len_ = 0;
  std::size_t cap_ = 0;

 private:
  friend struct FileStore;
  OutFile() = default;
  ~OutFile() = default;  // owned by the text layer, never deleted
  void make_room(std::size_t n);
  void flush_console();
};

OutFile& screen();  // standard output
OutFile& errs();    // standard error

// The log, once the driver has opened it (nullptr before and after).
void set_log(OutFile* f);
OutFile* logfile();

// Layout output: one call is one WRITE statement (it may write several
// lines through "/" or reversion).
void write(OutFile& f, const Layout& l, Items items = {});
// Free-form output of one line.
void writef(OutFile& f, Items items = {});
// Same, into a text (lines joined with '\n', no final newline); internal writes.
std::string format(const Layout& l, Items items = {});
std::string formatf(Items items = {});
// Appends the formatted record to s (no newline); for hot report loops.
void format_to(std::string& s, const Layout& l, Items items);
// The same with items gathered at run time (e.g. a row of a variable number
// of columns in a std::vector<Out>).
void write_items(OutFile& f, const Layout& l, ItemSpan items);
void writef_items(OutFile& f, ItemSpan items);
std::string format_items(const Layout& l, ItemSpan items);
std::string formatf_items(ItemSpan items);
void format_items_to(std::string& s, const Layout& l, ItemSpan items);

// ---------------------------------------------------------------- input files

enum class Rd { ok, end, err };

// An input file, read whole into memory.  Owned by the text layer like an
// output file: a reader holds a reference and ends it with close(), which
// frees its lines.
class InFile {
 public:
  InFile(const InFile&) = delete;  // the lines point into the file's own text
  InFile& operator=(const InFile&) = delete;
  // Reads the whole file; nullptr when it cannot be opened.
  static InFile* open(const std::string& name);
  const std::string& name() const { return name_; }
  // Next line (one trailing CR dropped); false at end of file.
  bool getline(std::string& s);
  bool at_end() const { return pos_ >= lines_.size(); }
  void backspace() { if (pos_ > 0) --pos_; }
  void rewind() { pos_ = 0; }
  int line_no() const { return int(pos_); }  // lines consumed so far
  void close();

  // Implementation data: the file's bytes and its lines within them.
  std::string name_;
  std::string text_;
  std::vector<std::string_view> lines_;
  std::size_t pos_ = 0;

 private:
  friend struct FileStore;
  InFile() = default;
  ~InFile() = default;  // owned by the text layer, never deleted
};

// Layout input: reads one record (one or more lines) into the targets.
// Returns err for a malformed field and end at end of file (the ERR= and
// END= branches); a line is consumed either way.
Rd read(InFile& f, const Layout& l, Targets t);
// Free-form input of one record: values separated by blanks or commas,
// continuing over lines until every target is filled; the rest of the last
// line is ignored.
Rd readf(InFile& f, Targets t);
// The same, for readers with no error branch: a malformed field stops the run
// with the input-error message (exit status 2), end of file with the
// end-of-file message (exit status 2).
void readx(InFile& f, const Layout& l, Targets t);
void readfx(InFile& f, Targets t);

// Internal reads from a text (a line already read).  The x forms stop the run
// naming the file and line of ctx.
Rd reads(std::string_view rec, const Layout& l, Targets t);
Rd readsf(std::string_view rec, Targets t);
void readsx(const InFile& ctx, std::string_view rec, const Layout& l, Targets t);
void readsfx(const InFile& ctx, std::string_view rec, Targets t);
// The same with targets gathered at run time.
Rd read_items(InFile& f, const Layout& l, TargetSpan t);
Rd readf_items(InFile& f, TargetSpan t);
Rd reads_items(std::string_view rec, const Layout& l, TargetSpan t);
Rd readsf_items(std::string_view rec, TargetSpan t);

// Where the last read that returned err or end failed: the 1-based item
// (elements of a run count one by one), the line number within its file
// (0 for an internal read) and a short reason ("bad integer", ...).
int last_fail_item();
int last_fail_line();
const char* last_fail_reason();

// ---------------------------------------------------------------- stops

// "Input error in file <name>, line <n>, item <k>: <reason>" to the screen and
// the log, then exit status 2.
[[noreturn]] void stop_malformed(const InFile& f, int line, int item, std::string_view reason);
// "End of file in file <name> after line <n>." to the screen and the log, then
// exit status 2.
[[noreturn]] void stop_eof(const InFile& f);
// Creates or replaces an output file; one that cannot be created stops the
// run with "Cannot create file: <name>" on the screen and in the log, exit
// status 1.  The file stays in the table of open files until closed.
OutFile& create_or_stop(const std::string& name, bool binary = false);
// Flushes and closes every open file, then ends the process.
[[noreturn]] void exit_program(int status);

}  // namespace tio

// Daily historic diversions: the ".ddd" reader and the store of its 31-day
// records (see supply.h).
//
// The file is read by position: after its header it holds one block per
// month from January of its first year on, each block listing the
// structures of the first block in the same order, and record r is its r-th
// data line.  Because the record arithmetic of the priority shares and of
// the budget trusts that order, every line is checked against the structure
// and month of its position; a line that breaks the order is refused with a
// message naming it, and so is a file whose lines end before December of
// the last study year.  A negative daily diversion other than a missing
// mark is refused as malformed.
//
// Reads dddfile, nyr1, nyr2.  Leaves the store, ddstruct, ddstrctt, dbyear,
// deyear and ifir.
#include <unistd.h>

#include <string>

#include "input/input.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "shared/limits.h"
#include "supply/supply.h"
#include "util/missing.h"
#include "util/util.h"

namespace brenloc {

namespace {

const tio::Layout kDddLine("(2I4,1x,A12,31F8.0)");

constexpr std::size_t kRecBytes = sizeof(float) * DailyDiversions::kDays;  // 124
constexpr std::size_t kFlushRecords = 4096;

// A daily diversion beyond any river's flow (cfs) is a damaged record.
constexpr float kMaxCfs = 1.0e7f;

[[noreturn]] void stop(const std::string& text) {
  say({text});
  tio::exit_program(1);
}

// "Daily diversion file <name>, line <n>" of the line just read.
std::string where(const tio::InFile& f) {
  return "Daily diversion file " + f.name() + ", line " + std::to_string(f.line_no());
}

bool all_blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

// ---------------------------------------------------------------- the store

long DailyDiversions::record_number(int u, int y, int l) {
  const long n = gg2b.ddstrctt;
  return u + n * 12 * (long(g5.nyr1) - 1 - gg2a.dbyear + y) + n * (l - 1);
}

void DailyDiversions::open() {
  if (fp_) return;
  // An anonymous file: unlinked from the start, so it vanishes with the
  // process however the run ends, and no two runs can share it.
  fp_ = std::tmpfile();
  if (!fp_) stop("Cannot create the temporary store of the daily diversions.");
}

void DailyDiversions::flush() {
  if (pending_.empty()) return;
  open();
  const std::size_t bytes = pending_.size() * sizeof(float);
  const off_t at = off_t(flushed_) * off_t(kRecBytes);
  if (pwrite(fileno(fp_), pending_.data(), bytes, at) != ssize_t(bytes))
    stop("Cannot write the temporary store of the daily diversions.");
  flushed_ += long(pending_.size() / kDays);
  pending_.clear();
}

void DailyDiversions::put(long r, const Record& v) {
  if (r < 1) return;
  // Records between the last one held and r are missing.
  static const Record kMiss = [] { Record m; m.fill(kMissing); return m; }();
  while (count_ + 1 < r) {
    pending_.insert(pending_.end(), kMiss.begin(), kMiss.end());
    ++count_;
    if (pending_.size() >= kFlushRecords * kDays) flush();
  }
  if (r == count_ + 1) {
    pending_.insert(pending_.end(), v.begin(), v.end());
    ++count_;
    if (pending_.size() >= kFlushRecords * kDays) flush();
    return;
  }
  // A replacement of a record already held.
  flush();
  const off_t at = off_t(r - 1) * off_t(kRecBytes);
  if (pwrite(fileno(fp_), v.data(), kRecBytes, at) != ssize_t(kRecBytes))
    stop("Cannot write the temporary store of the daily diversions.");
}

DailyDiversions::Record DailyDiversions::record(long r) {
  Record v;
  if (r < 1 || r > count_) {
    v.fill(kMissing);
    return v;
  }
  flush();
  const off_t at = off_t(r - 1) * off_t(kRecBytes);
  if (pread(fileno(fp_), v.data(), kRecBytes, at) != ssize_t(kRecBytes))
    stop("Cannot read the temporary store of the daily diversions.");
  return v;
}

void DailyDiversions::clear() {
  pending_.clear();
  count_ = 0;
  flushed_ = 0;
  if (fp_ && ftruncate(fileno(fp_), 0) != 0) release();
}

void DailyDiversions::release() {
  pending_.clear();
  count_ = 0;
  flushed_ = 0;
  if (fp_) std::fclose(fp_);
  fp_ = nullptr;
}

DailyDiversions::~DailyDiversions() { release(); }

DailyDiversions& daily_diversions() {
  static DailyDiversions store;
  return store;
}

// ---------------------------------------------------------------- the ".ddd" file

tio::InFile& open_or_stop(const fstr<200>& name, std::string_view unnamed,
                          std::string_view screen_text, std::string_view log_text) {
  if (name.trim().empty()) say({unnamed});
  tio::InFile* f = tio::InFile::open(std::string(name.trim()));
  if (!f) {
    tio::writef(tio::screen(), {screen_text});
    logline({log_text});
    tio::exit_program(1);
  }
  return *f;
}

void read_daily_diversions() {
  tio::writef(tio::screen(), {"Processing daily diversions-may take several minutes"});
  DailyDiversions& store = daily_diversions();
  store.clear();
  tio::InFile* f = &open_or_stop(
      gg2d.dddfile, "No daily diversion file defined in the *.rcu file",
      "Daily diversion file does not exist. Please include   a daily diversion file or revise "
      "your water rights processing     option (idaily) in the *.ccu file",
      "Daily diversion file does not exist. Please include a daily diversion file or revise "
      "your water rights processing     option (idaily) in the *.ccu file");
  skipn(*f);
  fstr<3> ytype;
  tio::readx(*f, L_year_header, {gg2a.dbyear, gg2a.deyear, ytype});
  if (!(ytype == "CYR")) stop_on_screen({"Stopping..daily diversion need to be in calendar year format ", ytype});
  if (g5.nyr1 < gg2a.dbyear || g5.nyr2 > gg2a.deyear) {
    say({"STOP-Daily diversions not available for all years"});
    tio::exit_program(1);
  }

  // The first block (January of the first file year) names the structures:
  // it ends where its first structure comes again.
  gg2a.ifir = 0;
  gg2b.ddstrctt = 0;
  fstr<12> first;
  long r = 0;
  std::string line;
  while (!f->at_end()) {
    const std::size_t at = f->pos_;
    f->getline(line);
    if (all_blank(line)) continue;  // holds no diversion, shifts nothing
    f->pos_ = at;
    int year = 0, mon = 0;
    fstr<12> id;
    DailyDiversions::Record q;
    tio::readx(*f, kDddLine, {year, mon, id, tio::In::reals(q.data(), DailyDiversions::kDays)});
    for (int d = 0; d < DailyDiversions::kDays; ++d) {
      refuse_absurd(*f, 4 + d, q[d], kMaxCfs);
      refuse_negative(*f, 4 + d, q[d]);
    }
    ++r;
    if (gg2a.ifir == 0) {
      first = id;
      gg2a.ifir = 1;
    } else if (gg2a.ifir == 1 && id == first) {
      gg2a.ifir = 2;
    }
    if (gg2a.ifir == 1) {
      if (gg2b.ddstrctt >= lim::structures)
        stop(where(*f) + ": more than " + std::to_string(lim::structures) +
             " structures in the first month of the file.");
      gg2b.ddstrctt += 1;
      gg2c.ddstruct(gg2b.ddstrctt) = id;
    }
    // The structure and month of this line's position.
    const long n = gg2b.ddstrctt;
    const long block = gg2a.ifir == 1 ? 0 : (r - 1) / n;
    const int u = gg2a.ifir == 1 ? int(r) : int((r - 1) % n) + 1;
    const int want_year = gg2a.dbyear + int(block / 12);
    const int want_mon = int(block % 12) + 1;
    if (year != want_year || mon != want_mon || !(id == gg2c.ddstruct(u)))
      stop(where(*f) + ": structure " + std::string(id.trim()) + ", year " + std::to_string(year) +
           ", month " + std::to_string(mon) + " stands where the file's order puts structure " +
           std::string(gg2c.ddstruct(u).trim()) + ", year " + std::to_string(want_year) + ", month " +
           std::to_string(want_mon) +
           "; every month must list the structures of the first month in the same order, from January "
           "of the first year on.");
    store.put(r, q);
  }
  f->close();
}

}  // namespace brenloc

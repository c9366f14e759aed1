// Record writer: walks a compiled layout over the output items (runs of
// items count one by one), writing fields into a reused text buffer; "/" and
// reversion start a new line; output stops at the first data descriptor that
// has no item left.  A layout with a plan has its first record edited in
// place by the plan instead: the literals copied at once, every field at its
// known column.  Also the free-form line writer.
#include <cstring>
#include <vector>

#include "textio/numedit.h"

namespace tio {

namespace {

// Walks the items, a run counting as its elements.
struct OutCursor {
  // The item to be taken next. Once settle() has run, it is either end or an item that still has
  // an element to give.
  const Out* it;
  const Out* end;
  // Index of the current element within a run; stays 0 for a single item.
  int sub = 0;

  OutCursor(const Out* b, const Out* e) : it(b), end(e) { settle(); }
  // Loops because several runs in a row may be empty. A run with n = 0 is passed over here, so
  // empty() is true when nothing but empty runs remain.
  void settle() {
    while (it != end && (it->k >= Out::Ints) && sub >= it->n) { ++it; sub = 0; }
  }
  bool empty() const { return it == end; }
  // Must not be called when empty(), since it reads the current item.
  void advance() {
    if (it->k >= Out::Ints) ++sub; else ++it;
    settle();
  }
};

// The record being written, in a reused scratch buffer; columns skipped by
// X, T or TR before a later field are blanks, and a record ends at its last
// written column.
struct Rec {
  std::vector<char>& buf;
  std::size_t len = 0;
  explicit Rec(std::vector<char>& b) : buf(b) {}
  // Reserves columns pos to pos + w - 1 and returns where to write them. With len 3, pos 5 and w
  // 2, columns 3 and 4 are blanked and len becomes 7. The blanks are needed because the buffer
  // still holds characters of earlier records. When pos lies before len, the old columns are
  // overwritten and len never shrinks. A resize may move the buffer, so the pointer holds only
  // until the next call.
  char* at(std::size_t pos, std::size_t w) {
    std::size_t need = pos + w;
    if (need > buf.size()) buf.resize(need * 2);
    char* b = buf.data();
    for (std::size_t k = len; k < pos; ++k) b[k] = ' ';
    if (need > len) len = need;
    return b + pos;
  }
  void put(std::string& s) {
    s.append(buf.data(), len);
    len = 0;
  }
};

// One buffer serves all calls, so a second record must not be started while one is being built.
std::vector<char>& scratch() {
  static std::vector<char> b(4096);
  return b;
}

// The view does not own the items; it is valid only as long as the list's array, which outlives
// the call it is passed to.
inline ItemSpan span(Items items) { return ItemSpan(items.begin(), items.size()); }

}  // namespace

void format_walk(std::string& s, const Layout& l, ItemSpan items) {
  const Step* st = l.steps_->data();
  const Step* revert = st + l.revert_;
  const Step* p = st;
  OutCursor c(items.data(), items.data() + items.size());
  Rec r(scratch());
  std::size_t pos = 0;        // current column (0-based)
  bool used = false;          // an item was taken since the last restart
  while (true) {
    switch (p->op) {
      case Step::A: {
        if (c.empty()) { r.put(s); return; }
        const Out& o = *c.it;
        if (o.k != Out::Text) layout_fault(l, "A descriptor for a number");
        std::size_t n = std::size_t(o.n);
        std::size_t w = p->has_w ? std::size_t(p->w) : n;
        char* q = r.at(pos, w);
        if (n >= w) {
          if (w) std::memcpy(q, o.s, w);  // an empty text may have no characters at all
        } else {
          std::memset(q, ' ', w - n);
          if (n) std::memcpy(q + (w - n), o.s, n);
        }
        pos += w;
        c.advance();
        used = true;
        break;
      }
      case Step::I: {
        if (c.empty()) { r.put(s); return; }
        const Out& o = *c.it;
        long long v;
        if (o.k == Out::Int) v = o.i;
        else if (o.k == Out::Ints) v = o.ip[c.sub];
        else layout_fault(l, "I descriptor for a non-integer item");
        if (p->w == 0) {
          // I0: the digits alone.
          char t[40];
          edit::put_int(t, 40, p->d, v);
          int b = 0;
          while (b < 40 && t[b] == ' ') ++b;
          char* q = r.at(pos, std::size_t(40 - b));
          std::memcpy(q, t + b, std::size_t(40 - b));
          pos += std::size_t(40 - b);
        } else {
          char* q = r.at(pos, std::size_t(p->w));
          edit::put_int(q, p->w, p->d, v);
          pos += std::size_t(p->w);
        }
        c.advance();
        used = true;
        break;
      }
      case Step::F: {
        if (c.empty()) { r.put(s); return; }
        const Out& o = *c.it;
        char* q = r.at(pos, std::size_t(p->w));
        switch (o.k) {
          case Out::Real: put_fixed(q, p->w, p->d, o.f, true); break;
          case Out::Reals: put_fixed(q, p->w, p->d, o.fp[c.sub], true); break;
          case Out::Dbl: put_fixed(q, p->w, p->d, o.d, false); break;
          case Out::Dbls: put_fixed(q, p->w, p->d, o.dp[c.sub], false); break;
          default: layout_fault(l, "F descriptor for a non-real item");
        }
        pos += std::size_t(p->w);
        c.advance();
        used = true;
        break;
      }
      case Step::X:
      case Step::T:
      case Step::TL:
      case Step::TR:
        pos = moved(*p, pos);
        break;
      case Step::Lit: {
        std::size_t n = p->lit.size();
        char* q = r.at(pos, n);
        std::memcpy(q, p->lit.data(), n);
        pos += n;
        break;
      }
      case Step::Slash:
        r.put(s);
        s.push_back('\n');
        pos = 0;
        break;
      case Step::Colon:
        if (c.empty()) { r.put(s); return; }
        break;
      case Step::End:
        if (c.empty()) { r.put(s); return; }
        if (!used) layout_fault(l, "items left but no data descriptor");
        used = false;
        r.put(s);
        s.push_back('\n');
        pos = 0;
        p = revert;
        continue;
    }
    ++p;
  }
}

namespace {

constexpr std::size_t walk = std::size_t(-1);

// Writes the first record of a WRITE by the layout's plan into out, which
// has room for the plan's whole image; returns its length, or `walk` when
// the record is left to the step walk (items left for reversion, an item of
// the wrong kind).
std::size_t write_planned(const Plan& pl, ItemSpan items, char* out) {
  std::memcpy(out, pl.image.data(), pl.image.size());
  OutCursor c(items.data(), items.data() + items.size());
  const std::size_t n = pl.fields.size();
  for (std::size_t k = 0; k < n; ++k) {
    if (c.empty()) return pl.stop_len[k];
    const Plan::Field& f = pl.fields[k];
    char* q = out + f.col;
    const Out& o = *c.it;
    switch (f.op) {
      case Step::F:
        switch (o.k) {
          case Out::Real: edit::put_fixed_f(q, f.w, f.d, o.f); break;
          case Out::Reals: edit::put_fixed_f(q, f.w, f.d, o.fp[c.sub]); break;
          case Out::Dbl: put_fixed(q, f.w, f.d, o.d, false); break;
          case Out::Dbls: put_fixed(q, f.w, f.d, o.dp[c.sub], false); break;
          default: return walk;
        }
        break;
      case Step::I:
        if (o.k == Out::Int) edit::put_int(q, f.w, f.d, o.i);
        else if (o.k == Out::Ints) edit::put_int(q, f.w, f.d, o.ip[c.sub]);
        else return walk;
        break;
      default: {  // A: the leftmost w characters, or the text right-aligned
        if (o.k != Out::Text) return walk;
        const std::size_t w = std::size_t(f.w), t = std::size_t(o.n);
        if (t >= w) std::memcpy(q, o.s, w);
        else if (t) std::memcpy(q + (w - t), o.s, t);
        break;
      }
    }
    c.advance();
  }
  return c.empty() ? pl.stop_len[n] : walk;
}

// The record of a WRITE into a file: by the plan in place at the end of the
// file's buffer, else by the step walk through a scratch text.
void write_record(OutFile& f, const Layout& l, ItemSpan items) {
  if (const Plan* pl = l.plan_) {
    char* p = f.room(pl->image.size() + 1);
    const std::size_t n = write_planned(*pl, items, p);
    if (n != walk) {
      p[n] = '\n';
      f.commit(n + 1);
      return;
    }
  }
  static std::string rec;
  rec.clear();
  format_walk(rec, l, items);
  rec.push_back('\n');
  f.bytes(rec.data(), rec.size());
}

}  // namespace

void format_items_to(std::string& s, const Layout& l, ItemSpan items) {
  if (const Plan* pl = l.plan_) {
    const std::size_t at = s.size();
    s.resize(at + pl->image.size());
    const std::size_t n = write_planned(*pl, items, s.data() + at);
    if (n != walk) {
      s.resize(at + n);
      return;
    }
    s.resize(at);
  }
  format_walk(s, l, items);
}

void format_free(std::string& s, ItemSpan items) {
  bool first = true;
  bool prev_text = false;
  for (const Out& o : items) {
    switch (o.k) {
      case Out::Text:
        // A first text that starts with a blank supplies the leading blank.
        if (first ? !(o.n > 0 && o.s[0] == ' ') : !prev_text) s.push_back(' ');
        s.append(o.s, std::size_t(o.n));
        prev_text = true;
        first = false;
        continue;
      case Out::Int: s.push_back(' '); put_list_int(s, o.i); break;
      case Out::Real: s.push_back(' '); put_list_real(s, o.f); break;
      case Out::Dbl: s.push_back(' '); put_list_dbl(s, o.d); break;
      case Out::Ints:
        for (int k = 0; k < o.n; ++k) { s.push_back(' '); put_list_int(s, o.ip[k]); }
        // An empty run leaves first and prev_text as they were, so the texts on either side of it
        // are still joined.
        if (o.n == 0) continue;
        break;
      case Out::Reals:
        for (int k = 0; k < o.n; ++k) { s.push_back(' '); put_list_real(s, o.fp[k]); }
        if (o.n == 0) continue;
        break;
      case Out::Dbls:
        for (int k = 0; k < o.n; ++k) { s.push_back(' '); put_list_dbl(s, o.dp[k]); }
        if (o.n == 0) continue;
        break;
    }
    prev_text = false;
    first = false;
  }
}

std::string format(const Layout& l, Items items) {
  std::string s;
  format_items_to(s, l, span(items));
  return s;
}

void format_to(std::string& s, const Layout& l, Items items) { format_items_to(s, l, span(items)); }

std::string format_items(const Layout& l, ItemSpan items) {
  std::string s;
  format_items_to(s, l, items);
  return s;
}

std::string formatf(Items items) {
  std::string s;
  format_free(s, span(items));
  return s;
}

std::string formatf_items(ItemSpan items) {
  std::string s;
  format_free(s, items);
  return s;
}

void write_items(OutFile& f, const Layout& l, ItemSpan items) { write_record(f, l, items); }

void write(OutFile& f, const Layout& l, Items items) { write_items(f, l, span(items)); }

void writef_items(OutFile& f, ItemSpan items) {
  static std::string line;
  line.clear();
  format_free(line, items);
  line.push_back('\n');
  f.bytes(line.data(), line.size());
}

void writef(OutFile& f, Items items) { writef_items(f, span(items)); }

}  // namespace tio

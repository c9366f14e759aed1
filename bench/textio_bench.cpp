// Throughput of the record writer: 10 million fields (F8.2 and I5, twenty to
// a line) written through a compiled layout to a file, against a plain
// fwrite of the same bytes.  Usage: textio_bench [output-folder]
#include <chrono>
#include <cstdio>
#include <string>

#include "textio/textio.h"

int main(int argc, char** argv) {
  std::string dir = argc > 1 ? argv[1] : ".";
  const int lines = 500000;  // 20 fields a line: 10 million fields
  float r[10];
  int iv[10];
  static const tio::Layout l("(10F8.2,10I5)");

  auto t0 = std::chrono::steady_clock::now();
  tio::OutFile* f = tio::OutFile::open(dir + "/textio_bench_layout.txt");
  if (!f) return 1;
  for (int n = 0; n < lines; ++n) {
    for (int k = 0; k < 10; ++k) {
      r[k] = float((n * 37 + k * 101) % 200000) * 0.0137f - 999.0f;
      iv[k] = (n * 13 + k * 7) % 20000 - 999;
    }
    tio::write(*f, l, {tio::Out::reals(r, 10), tio::Out::ints(iv, 10)});
  }
  f->close();
  auto t1 = std::chrono::steady_clock::now();

  // The same bytes, formatted beforehand, written by plain fwrite in 64 KiB chunks.
  std::string all;
  all.reserve(std::size_t(lines) * 131);
  for (int n = 0; n < lines; ++n) {
    for (int k = 0; k < 10; ++k) {
      r[k] = float((n * 37 + k * 101) % 200000) * 0.0137f - 999.0f;
      iv[k] = (n * 13 + k * 7) % 20000 - 999;
    }
    tio::format_to(all, l, {tio::Out::reals(r, 10), tio::Out::ints(iv, 10)});
    all.push_back('\n');
  }
  auto t2 = std::chrono::steady_clock::now();
  std::FILE* fp = std::fopen((dir + "/textio_bench_plain.txt").c_str(), "wb");
  if (!fp) return 1;
  for (std::size_t p = 0; p < all.size(); p += 65536) {
    std::size_t n = all.size() - p < 65536 ? all.size() - p : 65536;
    std::fwrite(all.data() + p, 1, n, fp);
  }
  std::fclose(fp);
  auto t3 = std::chrono::steady_clock::now();

  double layout_s = std::chrono::duration<double>(t1 - t0).count();
  double plain_s = std::chrono::duration<double>(t3 - t2).count();
  std::printf("layout writer: %.3f s for %d lines (%.1f Mfields/s)\n", layout_s, lines,
              lines * 20 / layout_s / 1e6);
  std::printf("plain fwrite:  %.3f s for %zu bytes\n", plain_s, all.size());
  std::printf("ratio: %.1f\n", layout_s / plain_s);
  std::remove((dir + "/textio_bench_layout.txt").c_str());
  std::remove((dir + "/textio_bench_plain.txt").c_str());
  return 0;
}

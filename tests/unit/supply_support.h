// Helpers of the water-supply reader tests: a small structure table and
// study period, scratch input files written from lines, and fixed-column
// lines of the monthly structure files and of the irrigation practice file.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "input_support.h"

namespace supplytest {

// Structures "DITCH_A", "DITCH_B", ... in that order, study nyr1..nyr2.
inline void study(int nyr1, int nyr2, std::initializer_list<const char*> ids) {
  using namespace brenloc;
  inputtest::fresh();
  g5.nyr1 = nyr1;
  g5.nyr2 = nyr2;
  g5.nyrs = nyr2 - nyr1 + 1;
  int i = 0;
  for (const char* id : ids) {
    fstr<12> id12;
    id12 = id;
    tab3a.bas_id(++i) = std::string(id12.view()) + "Name of " + id;
  }
  tab10.nbasin = i;
  gg2k.ipresim = 0;
}

// A scratch file holding the lines.
inline std::string file(const std::string& name, const std::vector<std::string>& lines) {
  const std::string path = inputtest::scratch(name);
  std::ofstream out(path, std::ios::binary);
  for (const std::string& l : lines) out << l << '\n';
  return path;
}

// Header "(6x,i4,11x,i4,7x,a3)".
inline std::string header(int y1, int y2, const char* type) {
  char b[64];
  std::snprintf(b, sizeof b, "    1/%4d        12/%4d       %s", y1, y2, type);
  return b;
}

// Data line "(i4,1x,a12,12f8.0)" of twelve values given as texts.
inline std::string mline(int year, const char* id, const std::vector<std::string>& v) {
  char b[64];
  std::snprintf(b, sizeof b, "%4d %-12s", year, id);
  std::string s = b;
  for (const std::string& x : v) {
    char c[16];
    std::snprintf(c, sizeof c, "%8s", x.c_str());
    s += c;
  }
  return s;
}

// Twelve values: v1, v1+1, ... (as texts with one decimal).
inline std::vector<std::string> run(int v1) {
  std::vector<std::string> v;
  for (int k = 0; k < 12; ++k) v.push_back(std::to_string(v1 + k) + ".0");
  return v;
}

// Irrigation practice line "(i4,1x,a12,3f6.0,4f8.0,f12.0,i4)".
inline std::string ipyline(int year, const char* id, const char* ceff, const char* fl, const char* sp,
                           const char* swfl, const char* swsp, const char* gwfl, const char* gwsp,
                           const char* cap, int mode) {
  char b[128];
  std::snprintf(b, sizeof b, "%4d %-12s%6s%6s%6s%8s%8s%8s%8s%12s%4d", year, id, ceff, fl, sp, swfl, swsp,
                gwfl, gwsp, cap, mode);
  return b;
}

}  // namespace supplytest

// Readers of the administration numbers in force (see admin.cpp): the
// monthly file ".adm" and the daily file ".add", each read forward once.
// A file that cannot be opened, a wrong year type or a study year or month
// that the file does not reach stops the run with its message (exit 1).
#pragma once

#include <memory>

#include "textio/textio.h"

namespace brenloc {

class MonthlyAdmin {
 public:
  // Opens admfile, passes over its comments and the line after them.
  void open();
  // The twelve numbers of calendar year `year` (later years than the last
  // one asked for only).
  void year(int year, float admno[12]);
  void close();

 private:
  tio::InFile* f_ = nullptr;
};

class DailyAdmin {
 public:
  // Opens addfile and checks its header.
  void open();
  // The 31 numbers of month l of calendar year `year` (months after the
  // last one asked for only).
  void month(int year, int l, float admday[31]);
  void close();

 private:
  bool next();  // holds the next line; false at the end of the file
  tio::InFile* f_ = nullptr;
  bool held_ = false;
  int year_ = 0, mon_ = 0;
  float day_[31] = {};
};

}  // namespace brenloc

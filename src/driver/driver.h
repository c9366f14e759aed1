// Run driver: command line, response file, control file and the fixed run
// sequence of one scenario.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/arr.h"
#include "textio/textio.h"

namespace brenloc {

// The process's command-line arguments (after the program name), kept by
// main for getcommandline.
void set_arguments(std::vector<std::string> args);

// Joins the command-line arguments into cmdln (len characters): the first
// argument as it stands, each further one after the trimmed text so far and
// one blank; every argument cut to 72 characters.  Blank when there are none.
void getcommandline(char* cmdln, int len);
template <int N>
void getcommandline(fstr<N>& cmdln) { getcommandline(cmdln.c, N); }

// Splits one response-file line (200 characters) into the file name and the
// file type.  A comment line gives the type "comment_line"; a line with
// neither "=" nor "," gives a blank type.
void readfn(const fstr<200>& fstring, fstr<200>& fname, fstr<60>& ext);

// Reads the response file (already open) and stores each named file in its
// file-name member.
void read_response_file(tio::InFile& rcu);

// Control file: first part (title to water supply option) and second part
// (report switches to the optional trailing records; in a climate-station
// scenario only the output types).  The file stays open between them.
void read_control_part1();
void read_control_part2();

// Driver state that is not a shared record.
struct DriverState {
  bool drain_named;            // the response file named a drain and tailwater file
  int def_pct;                 // deficit-irrigation percentage (100 unless the control file gives one)
  tio::InFile* ctl;            // the control file between its two parts
};
inline DriverState drv;

// The scenario's run, start-up to end; never returns.
[[noreturn]] void brenloc();

}  // namespace brenloc

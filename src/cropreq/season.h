// "season.csv" in the current folder: the growing season of every parcel of
// the monthly Blaney-Criddle run.  The driver creates it at the start of the
// run and closes it at the end; the parcel computation writes its lines.
#pragma once

namespace brenloc {

// Creates "season.csv" (a file that cannot be created stops the run).
void season_open();
// One line: structure id and name, year index, crop name, first and last
// season day; nothing when the file is not open.
void season_line(int ib, int y, int c, int jb, int je);
void season_close();

}  // namespace brenloc

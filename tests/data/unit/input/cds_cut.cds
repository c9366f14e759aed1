# the last record is cut short by the end of the file
    1/1990        12/1991       CYR
1990 S1 200.0 1
  ALFALFA 1.0
1991 S1 200.0

# trailing blank lines end the file
    1/1990        12/1991       CYR
1990 S1 200.0 1
  ALFALFA 1.0

   

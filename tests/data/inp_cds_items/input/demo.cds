# cds
    1/1990        12/1991       CYR
1990 0100001 100.0 2
  ALFALFA 0.6 60.0
  CORN_GRAIN 0.4 40.0 irrigated

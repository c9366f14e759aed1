# Irrigated acreage by structure, year and crop
    1/1950        12/1952       CYR
1950 DITCH_A 100.0 1
  ALFALFA        1.000 100.0
1950 DITCH_B 50.0 1
  ALFALFA        1.000 50.0
1951 DITCH_A 100.0 1
  ALFALFA        1.000 100.0
1951 DITCH_B 50.0 1
  ALFALFA        1.000 50.0
1952 DITCH_A 0.0 1
  ALFALFA        1.000 0.0
1952 DITCH_B 50.0 1
  ALFALFA        1.000 50.0

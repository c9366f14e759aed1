# crop distribution of the unit tests
# year id total lines / crop fraction [acres]
    1/1990        12/1991       CYR
1990 S1 200.0 2
  ALFALFA 0.4
  CORN_GRAIN 0.5
1990 S2 100.0 2
  ALFALFA    0.6  60.0
  CORN_GRAIN 0.5  50.0
1990 S3 150.0 3
  ALFALFA    0.5  75.0
  CORN_GRAIN 0.3
  WHEAT_FALL 0.2  30.0
1990 S4 120.0 2
  ALFALFA    0.0  0.0
  CORN_GRAIN 0.0  0.0
1990 S5 300.0 2
  ALFALFA    0.5
  CORN_GRAIN 0.49
1985 S1 100.0 1
  ALFALFA 1.0
1991,S1,-5.0,1
  ALFALFA 1.0 0.0
1991 S2 80.0 0

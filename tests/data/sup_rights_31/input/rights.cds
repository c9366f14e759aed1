# crop distribution
    1/2000  -     12/2000  ACFT CYR
2000 0100501 100.0 1
ALFALFA 1.0 100.0

# acreage
    1/1990        12/1990       CYR

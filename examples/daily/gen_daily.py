#!/usr/bin/env python3
"""Writes the six daily weather files of the daily example scenario.

Three northern Colorado Front Range stations (the order of the climate
station file), 1995-1997 (1996 a leap year), a smooth seasonal cycle with
pseudo-random day-to-day weather from a fixed seed, so the files are the
same on every run.  One solar radiation value (LONGMONT, 10 January 1997)
is missing, outside every growing season.
"""
import math
import random

STATIONS = [('FTCOLLINS', 0.0), ('GREELEY', 1.5), ('LONGMONT', -0.8)]
Y1, Y2 = 1995, 1997


def mdays(y):
    return [31, 29 if y % 4 == 0 else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


def series():
    rnd = random.Random(1996)
    out = {k: {} for k in ('tmx', 'tmn', 'pdy', 'sol', 'vap', 'wnd')}
    for y in range(Y1, Y2 + 1):
        for m in range(1, 13):
            for sid, warm in STATIONS:
                vals = {k: [] for k in out}
                for d in range(1, 32):
                    if d > mdays(y)[m - 1]:
                        for k in vals:
                            vals[k].append(-999.0)
                        continue
                    doy = sum(mdays(y)[:m - 1]) + d
                    season = math.sin(2 * math.pi * (doy - 105) / 365.0)
                    wet = rnd.random() < 0.18 + 0.08 * max(season, 0.0)
                    tx = 62.0 + warm + 26.0 * season + rnd.gauss(0, 5) - (6.0 if wet else 0.0)
                    tn = tx - 27.0 + rnd.gauss(0, 3) + (5.0 if wet else 0.0)
                    p = round(rnd.expovariate(1 / 0.22), 2) if wet else 0.0
                    clear = 410.0 + 250.0 * season
                    sol = clear * (0.45 + 0.3 * rnd.random() if wet else 0.85 + 0.12 * rnd.random())
                    tdew_c = (tn - 32.0) * 5.0 / 9.0 - rnd.uniform(0.5, 4.0) + (1.5 if wet else 0.0)
                    vap = 6.108 * math.exp(17.27 * tdew_c / (tdew_c + 237.3))
                    wnd = max(20.0, 130.0 + 40.0 * rnd.gauss(0, 1) + 25.0 * (1 - season))
                    vals['tmx'].append(round(tx, 1))
                    vals['tmn'].append(round(tn, 1))
                    vals['pdy'].append(p)
                    vals['sol'].append(round(sol, 1))
                    vals['vap'].append(round(vap, 2))
                    vals['wnd'].append(round(wnd, 1))
                if (sid, y, m) == ('LONGMONT', 1997, 1):
                    vals['sol'][9] = -999.0
                for k in out:
                    out[k][(y, m, sid)] = vals[k]
    return out


TITLES = {
    'tmx': 'Daily maximum temperature, degrees F',
    'tmn': 'Daily minimum temperature, degrees F',
    'pdy': 'Daily precipitation, inches',
    'sol': 'Daily solar radiation, langleys per day',
    'vap': 'Daily vapour pressure, millibars',
    'wnd': 'Daily wind run, miles per day',
}


def main():
    data = series()
    for k, recs in data.items():
        with open('daily.' + k, 'w') as f:
            f.write('# %s\n# stations FTCOLLINS, GREELEY, LONGMONT\n' % TITLES[k])
            f.write('    1/%4d        12/%4d       CYR\n' % (Y1, Y2))
            for y in range(Y1, Y2 + 1):
                for m in range(1, 13):
                    for sid, _ in STATIONS:
                        vals = recs[(y, m, sid)]
                        line = '%4d  %2d %-12s' % (y, m, sid)
                        line += ''.join('%8.2f' % v if k in ('pdy', 'vap') else '%8.1f' % v for v in vals)
                        f.write(line + '\n')


if __name__ == '__main__':
    main()

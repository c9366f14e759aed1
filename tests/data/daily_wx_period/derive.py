#!/usr/bin/env python3
"""Writes the input and expected files of the daily weather stop cases.

daily_wx_period: the maximum temperature file begins in 1996, the study
period in 1995.  daily_wx_tmn_order: the minimum temperature file lists
GREELEY before FTCOLLINS.  daily_wx_heights: a Penman-Monteith run whose
station LONGMONT has its wind sensor 1 ft above ground.
The expected screen and log lines follow the driver's start-up, the
announcements of the response, control and climate station files (file
names at their 200-character width) and the stop message as one free-form
line; the run ends with exit status 1.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)
STA = [('FTCOLLINS', 40.58, 5004.0), ('GREELEY', 40.40, 4715.0), ('LONGMONT', 40.17, 4950.0)]


def name200(s):
    return s.ljust(200)


def cli(heights):
    out = '# Climate stations\n'
    for (sid, lat, elev), (zh, zm) in zip(STA, heights):
        out += '%-12s%6.2f%9.1f%s%6.2f%6.2f\n' % (sid, lat, elev, ' ' * 56, zh, zm)
    return out


def daily(y1, order, feb=True):
    out = '# daily series\n    1/%4d        12/1997       CYR\n' % y1
    for m in ([1, 2] if feb else [1]):
        for sid in order:
            out += '%4d  %2d %-12s' % (y1, m, sid) + '%8.1f' % 40.0 * 31 + '\n'
    return out


CCU = """# daily stop case
Daily weather stop case
Penman-Monteith
Requirement only
1995 1997
3
0
1
0
"""

RCU = """CUControl = daily.ccu
ClimateStation = daily.cli
MaxTemperature_Daily = daily.tmx
MinTemperature_Daily = daily.tmn
Precipitation_Daily = daily.pdy
SolarRadiation_Daily = daily.sol
VaporPressure_Daily = daily.vap
Wind_Daily = daily.wnd
"""

ORDER = ['FTCOLLINS', 'GREELEY', 'LONGMONT']
CASES = {
    'daily_wx_period': dict(tmx1=1996, tmn=ORDER, heights=[(4.92, 6.56)] * 3,
                            msg='STOP-Maximum temperature data not available for requested simulation period'),
    'daily_wx_tmn_order': dict(tmx1=1995, tmn=['GREELEY', 'FTCOLLINS', 'LONGMONT'], heights=[(4.92, 6.56)] * 3,
                               msg='Stations in minimum temperature file do not match stations in maximum '
                                   'temperature file'),
    'daily_wx_heights': dict(tmx1=1995, tmn=ORDER, heights=[(4.92, 6.56), (4.92, 6.56), (4.92, 1.0)],
                             msg='Error: climate station LONGMONT has instrument heights for which the daily '
                                 'reference ET equation is undefined. Exiting.'),
}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(text)


for case, c in CASES.items():
    d = os.path.join(DATA, case)
    write(os.path.join(d, 'args'), 'daily\n')
    write(os.path.join(d, 'status'), '1\n')
    write(os.path.join(d, 'input', 'daily.rcu'), RCU)
    write(os.path.join(d, 'input', 'daily.ccu'), CCU)
    write(os.path.join(d, 'input', 'daily.cli'), cli(c['heights']))
    write(os.path.join(d, 'input', 'daily.tmx'), daily(c['tmx1'], ORDER))
    write(os.path.join(d, 'input', 'daily.tmn'), daily(1995, c['tmn'], feb=False))
    for k in ('pdy', 'sol', 'vap', 'wnd'):
        write(os.path.join(d, 'input', 'daily.' + k), daily(1995, ORDER, feb=False))
    announce = [' Reading Response File: ' + name200('daily.rcu'),
                ' Reading Control File:  ' + name200('daily.ccu'),
                ' Reading Climate Station File:  ' + name200('daily.cli')]
    base = ' Base dataset name:  ' + name200('daily')
    stdout = [base] + announce + [' ' + c['msg']]
    log = [base,
           ' Brenloc Version 14.0.1            10/04/21    ',
           ' Scenario name: ' + name200('daily'),
           ' Model simulation began at: 01-02-2026  03:04:05',
           '',
           ' Following are brief model execution status messages:',
           ' ' + '=' * 52] + announce + [' ' + c['msg']]
    write(os.path.join(d, 'expected', 'stdout'), '\n'.join(stdout) + '\n')
    write(os.path.join(d, 'expected', 'daily.log'), '\n'.join(log) + '\n')

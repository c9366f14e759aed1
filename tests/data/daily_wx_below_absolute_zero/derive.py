#!/usr/bin/env python3
"""Writes expected/stdout and expected/<run>.log of a daily run refused when
its daily weather is loaded: the file announcements (free-form: a blank, the
text, the 200-character file name), the summary line, then the text layer's
refusal naming file, line and item; the log starts with the banner and the
run's start time.  This case: the maximum temperature -500.00 F on line 22
(15 July, item 18 of the record)."""
import os, sys


def derive(here, run, ccu, wxfile, line, item):
    ann = [('Reading Response File: ', run + '.rcu'), ('Reading Control File:  ', ccu),
           ('Reading Climate Station File:  ', 'daily.cli'), ('Reading Structure File:  ', 'daily.str'),
           ('Reading Crop Characteristics File:  ', 'daily.cch'), ('Reading Crop Acreage File:  ', 'daily.cds'),
           ('Reading Frost Date File:  ', 'daily.fd')]
    msgs = [' ' + t + n.ljust(200) for t, n in ann]
    msgs += [' Summarizing input to file *.sum and processing.',
             f' Input error in file {wxfile}, line {line}, item {item}: value out of range']
    base = ' Base dataset name:  ' + run.ljust(200)
    stdout = [base] + msgs
    log = [base, ' Brenloc Version 14.0.1            10/04/21    ', ' Scenario name: ' + run.ljust(200),
           ' Model simulation began at: 01-02-2026  03:04:05', '',
           ' Following are brief model execution status messages:',
           ' ====================================================']
    log += msgs
    os.makedirs(os.path.join(here, 'expected'), exist_ok=True)
    open(os.path.join(here, 'expected', 'stdout'), 'w').write('\n'.join(stdout) + '\n')
    open(os.path.join(here, 'expected', run + '.log'), 'w').write('\n'.join(log) + '\n')


if __name__ == '__main__':
    derive(os.path.dirname(os.path.abspath(__file__)), 'daily', 'daily.ccu', 'daily.tmx', 22, 18)

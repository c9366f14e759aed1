#!/usr/bin/env python3
"""Expected stdout and log of this case by the rule of the case
daily_wx_below_absolute_zero: the ASCE standardized run refused at the
minimum temperature -500.00 F on line 14 (30 April, item 33 of the record)."""
import os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(here), 'daily_wx_below_absolute_zero'))
from derive import derive
derive(here, 'dailyasce', 'dailyasce.ccu', 'daily.tmn', 14, 33)

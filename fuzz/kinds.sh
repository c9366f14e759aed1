# Table of the fuzzed file kinds, sourced by run.sh and replay.sh: for each
# kind the scenario (under fuzz/scenario/), the run's base name and the input
# file that the fuzzer's data replaces.  Kinds mh-* and asce-* put the file
# into the Modified Hargreaves and the ASCE standardized Penman-Monteith run
# (TR-21 effective precipitation at month ends) of the daily scenario.
kind_table() {
  cat <<'TABLE'
response     monthly demo    demo.rcu
control      monthly demo    demo.ccu
cli          monthly demo    demo.cli
str          monthly demo    demo.str
tmp          monthly demo    demo.tmp
ppt          monthly demo    demo.prc
fd           monthly demo    demo.fd
cch          monthly demo    demo.cch
cds          monthly demo    demo.cds
kbc          monthly demo    demo.kbc
kpm          daily   daily   daily.kpm
kmh          daily   dailymh dailymh.kpm
tmx          daily   daily   daily.tmx
tmn          daily   daily   daily.tmn
pdy          daily   daily   daily.pdy
sol          daily   daily   daily.sol
vap          daily   daily   daily.vap
wnd          daily   daily   daily.wnd
daily-response daily daily   daily.rcu
daily-control  daily daily   daily.ccu
daily-cli    daily   daily   daily.cli
daily-str    daily   daily   daily.str
daily-cch    daily   daily   daily.cch
daily-cds    daily   daily   daily.cds
mh-tmx     daily   dailymh daily.tmx
mh-tmn     daily   dailymh daily.tmn
mh-pdy     daily   dailymh daily.pdy
mh-sol     daily   dailymh daily.sol
mh-wnd     daily   dailymh daily.wnd
mh-cli     daily   dailymh daily.cli
asce-tmx     daily   dailyasce daily.tmx
asce-tmn     daily   dailyasce daily.tmn
asce-pdy     daily   dailyasce daily.pdy
asce-sol     daily   dailyasce daily.sol
asce-vap     daily   dailyasce daily.vap
asce-wnd     daily   dailyasce daily.wnd
asce-cli     daily   dailyasce daily.cli
asce-kpm     daily   dailyasce daily.kpm
ddh          supply  sup     sup.ddh
ddh-wy       supply  supwy   supwy.ddh
ddr          supply  sup     sup.ddr
ddd          supply  sup     sup.ddd
add          supply  sup     sup.add
adm          supply  supadm  sup.adm
rcr          supply  suprep  sup.rcr
pcr          supply  suprep  sup.pcr
epr          supply  suprep  sup.epr
ipy          supply  supgw   sup.ipy
pvh          supply  supgw   sup.pvh
dra          supply  supgw   sup.dra
sup-control  supply  sup     sup.ccu
sup-control1 supply  suprep  suprep.ccu
sup-control4 supply  supgw   supgw.ccu
TABLE
}

# kind_lookup <kind>: sets scen, runname and target, or fails.
kind_lookup() {
  local line
  line=$(kind_table | awk -v k="$1" '$1 == k')
  [ -n "$line" ] || return 1
  read -r _ scen runname target <<<"$line"
}

kind_names() { kind_table | awk '{print $1}'; }

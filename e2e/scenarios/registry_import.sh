#!/usr/bin/env bash
# Settings of an earlier version under HKCU\Software\Ombrel\Quadrelle reach "Config.ini" at
# the first start, and the key is gone afterwards. At a later start, with "Config.ini" present,
# the key is deleted without being read, and a sibling product's key stays.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
e2e_begin registry_import desktop

legacy='HKCU\Software\Ombrel\Quadrelle'
reg_add() { e2e_wine reg add "$@" /f >>"$E2E_OUT/reg.log" 2>&1; }
key_exists() { e2e_wine reg query "$1" >>"$E2E_OUT/reg.log" 2>&1; }

e2e_require "the older settings are in the registry" eval '
  reg_add "$legacy\\Monitor\\1" /v SetPattern /t REG_DWORD /d 3 &&
  reg_add "$legacy\\Pattern\\8" /v PatternData /t REG_SZ /d "(0.250,0.000,0.250,1.000)" &&
  reg_add "$legacy\\Pattern\\8" /v PatternName /t REG_SZ /d Quarter &&
  reg_add "$legacy\\Option" /v IsShowMessage /t REG_DWORD /d 1'
e2e_require "the program starts" q_start
e2e_require "its tray icon appears" q_wait_tray_icon

config=$(q_config_file)
e2e_check "Config.ini is written" e2e_wait_until 5000 test -s "$config"
e2e_equal "[Monitor1] SetPattern" 3 "$(e2e_ini_get "$config" Monitor1 SetPattern)"
e2e_equal "[Pattern8] PatternData" "(0.250,0.000,0.250,1.000)" "$(e2e_ini_get "$config" Pattern8 PatternData)"
e2e_equal "[Pattern8] PatternName" Quarter "$(e2e_ini_get "$config" Pattern8 PatternName)"
e2e_equal "[Option] IsHideMessage" 1 "$(e2e_ini_get "$config" Option IsHideMessage)"
e2e_check "the older key is gone" eval '! key_exists "$legacy"'
e2e_check "the maker key, left empty, is gone too" eval '! key_exists "HKCU\\Software\\Ombrel"'

e2e_require "\"$Q_MENU_EXIT\" ends the program" q_exit
cp "$config" "$E2E_OUT/Config-after-first-start.ini"
e2e_require "older settings and a sibling product's key are in the registry again" eval '
  reg_add "$legacy\\Monitor\\1" /v SetPattern /t REG_DWORD /d 5 &&
  reg_add "HKCU\\Software\\Ombrel\\OtherProduct" /v Kept /t REG_SZ /d yes'
e2e_require "the program starts again" q_start
e2e_require "its tray icon appears" q_wait_tray_icon
e2e_check "the older key is deleted" e2e_wait_until 3000 eval '! key_exists "$legacy"'
e2e_check "the sibling product's key stays" key_exists 'HKCU\Software\Ombrel\OtherProduct'
q_sync
e2e_check "Config.ini is left as it was (nothing read from the registry)" \
  cmp -s "$config" "$E2E_OUT/Config-after-first-start.ini"

e2e_end

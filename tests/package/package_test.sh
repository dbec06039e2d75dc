#!/usr/bin/env bash
# Installs the build into a prefix, moves the installed tree elsewhere, builds a C host and a
# C++ host against it (find_package, and the C host once more through pkg-config), and runs
# the sample game through them, through a Java host that loads the installed library, and
# through the installed gamehost, each from a directory of its own. Nothing may reach into
# the build tree: the game is copied out, and every host finds the facade beside the library.
#
# package_test.sh BUILD_DIR SOURCE_DIR SAMPLE_GAME WORK_DIR JAVA_HOME JSIG_LIBRARY JNI_TEST_CLASSES
set -euo pipefail
build=$1 source=$2 sample=$3 work=$4 java_home=$5 jsig=$6 bridge_sources=$7

fail() { echo "package test: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/home" "$work/run"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data"

echo "== install"
cmake --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/prefix"
prefix="$work/prefix"
# No installed binary names the folder it was built in, in its data or its debug information.
for binary in "$prefix"/lib*/libgamemodule.so.* "$prefix/bin/gamehost"; do
  [ -f "$binary" ] || continue
  if { strings -a "$binary"; readelf -z -p .debug_str -p .debug_line_str "$binary" 2>/dev/null; } |
    grep -qF "$build"; then
    fail "$(basename "$binary") names the build folder $build"
  fi
done
cp -r "$sample" "$work/game"
game="$work/game"

echo "== the hosts, through find_package"
cmake -S "$source/tests/package" -B "$work/hosts" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/hosts" >/dev/null
grep -qx "$prefix/.*/gamemodule/Facade.dll" "$work/hosts/facade.txt" || fail "the package names the facade $(cat "$work/hosts/facade.txt")"

echo "== the C host, through pkg-config"
pc_dir=$(dirname "$(find "$prefix" -name gamemodule.pc)")
export PKG_CONFIG_PATH="$pc_dir"
libdir=$(pkg-config --variable=libdir gamemodule)
# shellcheck disable=SC2046
cc -o "$work/hosts/c_host_pc" "$source/tests/package/c_host.c" $(pkg-config --cflags --libs gamemodule) \
  -Wl,-rpath,"$libdir"
[ -f "$(pkg-config --variable=facade gamemodule)" ] || fail "pkg-config's facade is missing"

cd "$work/run"
# What every host must show: the game started from its bundles and ended.
check() {
  local name=$1 out=$2
  grep -q "uLogHelloGame: GameStart" "$out" || { cat "$out"; fail "$name: the game did not start"; }
  grep -q "GameClear" "$out" || { cat "$out"; fail "$name: the game did not end"; }
  grep -q "^== done" "$out" || { cat "$out"; fail "$name: did not end"; }
  echo "   $name: the sample game ran"
}

for host in c_host c_host_pc cpp_host; do
  "$work/hosts/$host" "$game" "$work/data_$host" >"$work/$host.out" 2>"$work/$host.err" ||
    { cat "$work/$host.out" "$work/$host.err"; fail "$host exited with $?"; }
  check "$host" "$work/$host.out"
done
# The settings' log callback receives the module's lines; nothing reaches standard error
# unasked.
grep -qx "== library $(pkg-config --modversion gamemodule)" "$work/c_host_pc.out" ||
  fail "the library's version is not the package's $(pkg-config --modversion gamemodule)"
grep -qx "log 0 Application.persistentDataPath : $work/data_c_host" "$work/c_host.out" ||
  fail "c_host: the persistent data path setting did not reach the module's log callback"
[ ! -s "$work/c_host.err" ] || { cat "$work/c_host.err"; fail "c_host: the module wrote to standard error"; }

echo "== the Java host, through the installed library"
mkdir -p "$work/java"
"$java_home/bin/javac" -encoding UTF-8 -d "$work/java" \
  "$(find "$prefix" -name GameModule.java)" "$bridge_sources/com/fendo3d/player/FendoToNative.java" \
  "$source/tests/package/java/JavaHost.java"
library=$(find "$prefix" -name 'libgamemodule.so' | head -1)
# The JVM and Mono both handle fault signals: the JDK's signal chaining keeps both working.
LD_PRELOAD="$jsig" "$java_home/bin/java" -Xrs -cp "$work/java" JavaHost "$library" "$game" "$work/data_java" \
  >"$work/java.out" 2>&1 || { cat "$work/java.out"; fail "the Java host failed"; }
check "java host" "$work/java.out"
grep -qx "log 0 Application.persistentDataPath : $work/data_java" "$work/java.out" ||
  { cat "$work/java.out"; fail "java host: the settings did not reach the module or its log listener"; }

echo "== the installed gamehost"
"$prefix/bin/gamehost" --fixed-step --seconds 2 --game-type hello --game-version 1 "$game" \
  >"$work/gamehost.out" 2>&1 || { cat "$work/gamehost.out"; fail "gamehost failed"; }
grep -q "GameStart" "$work/gamehost.out" || { cat "$work/gamehost.out"; fail "gamehost: the game did not start"; }
echo "== all hosts ran the sample game from the installed tree"

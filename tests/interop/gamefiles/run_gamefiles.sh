#!/usr/bin/env bash
# The settings file and save slots both ways against the platform's own serializer: each side
# writes its file and prints what it wrote; the other reads that file and must print the same.
set -euo pipefail
tool=$1      # game_files_interop
work=$2      # scratch folder
here=$(cd "$(dirname "$0")" && pwd)
for p in mcs mono; do
  command -v "$p" >/dev/null || { echo "interop: '$p' is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
done
rm -rf "$work"
mkdir -p "$work"
cd "$work"
# The assembly's name makes the classes' library string the one our writer uses.
mcs -nologo -out:HexFrontier.exe "$here/GameFiles.cs"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

check() {  # what, expected, got
  diff -u "$2" "$3" > "$1.diff" || { head -40 "$1.diff" >&2; echo "interop: $1 disagrees" >&2; exit 1; }
}

"$tool" write-settings > settings_ours.txt
mono HexFrontier.exe print-settings Settings.cfg > settings_dotnet_read.txt
check "settings written by the game" settings_ours.txt settings_dotnet_read.txt

mono HexFrontier.exe write-settings Settings.cfg > settings_dotnet.txt
"$tool" print-settings > settings_ours_read.txt
check "settings written by the platform" settings_dotnet.txt settings_ours_read.txt
echo "interop: settings both ways agree"

"$tool" write-save > save_ours.txt
mono HexFrontier.exe print-save Saves/ZKSave1.sav > save_dotnet_read.txt
check "the save written by the game" save_ours.txt save_dotnet_read.txt

mono HexFrontier.exe write-save Saves/ZKSave1.sav > save_dotnet.txt
"$tool" load-save > save_ours_read.txt
check "the save written by the platform" save_dotnet.txt save_ours_read.txt
echo "interop: save slots both ways agree"

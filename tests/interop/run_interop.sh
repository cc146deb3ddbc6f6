#!/usr/bin/env bash
# Both directions against the platform's own serializer:
#   the C# program writes, we read;  we write, the C# program reads.
# Each side prints the graph; both must print what the sample was made with.
set -euo pipefail
tool=$1      # nrbf_interop
work=$2      # scratch folder
here=$(cd "$(dirname "$0")" && pwd)
for p in mcs mono; do
  command -v "$p" >/dev/null || { echo "interop: '$p' is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
done
mkdir -p "$work"
cd "$work"
# The assembly's name makes the classes' library string the one our writer uses.
mcs -nologo -out:HexFrontier.exe "$here/Sample.cs"
"$tool" print > expected.txt

mono HexFrontier.exe write from_dotnet.bin
"$tool" read from_dotnet.bin > ours_read.txt
diff -u expected.txt ours_read.txt || { echo "interop: our reader disagrees with the platform's writer" >&2; exit 1; }

"$tool" write from_ours.bin
mono HexFrontier.exe read from_ours.bin > dotnet_read.txt
diff -u expected.txt dotnet_read.txt || { echo "interop: the platform's reader disagrees with our writer" >&2; exit 1; }
echo "interop: both directions agree"

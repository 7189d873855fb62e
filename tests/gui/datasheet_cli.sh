#!/usr/bin/env bash
# frustik-cli --datasheet writes a valid one-page PDF holding the cone's dimension texts.
# Usage: datasheet_cli.sh FRUSTIK_CLI VALIDATE_DIR
set -euo pipefail
cli="$1"
validate="$2"
command -v pdftotext >/dev/null || { echo "SKIP: pdftotext missing"; exit 77; }
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
"$cli" --data-dir "$dir/data" --set ConeTopDiameter=5 --set ConeBottomDiameter=10 \
       --set ConeHeight=8 --datasheet "$dir/sheet.pdf" > /dev/null
if [ -x "$validate/pdf_check.sh" ]; then
  "$validate/pdf_check.sh" --strict "$dir/sheet.pdf" | grep -q '"ok":true,.*"pages":1'
fi
text="$(pdftotext -layout "$dir/sheet.pdf" -)"
for want in "Cone Dimensions:" "Bottom Diameter: 10" "Top Diameter: 5" "Cone Height: 8" \
            "Side Angle: 72.646" "Large Radius: 16.7631" "Angle A: 107.379" "Full Cone"; do
  grep -qF "$want" <<<"$text" || { echo "FAILED: '$want' missing"; echo "$text"; exit 1; }
done
# An unwritable path is reported, not passed over.
if "$cli" --data-dir "$dir/data" --set ConeTopDiameter=5 --set ConeBottomDiameter=10 \
          --set ConeHeight=8 --datasheet "$dir/none/sheet.pdf" > /dev/null 2>&1; then
  echo "FAILED: an unwritable data sheet was reported as written"; exit 1
fi
echo "1 passed, 0 failed"

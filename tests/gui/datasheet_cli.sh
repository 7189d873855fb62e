#!/usr/bin/env bash
# frustik-cli --datasheet writes a valid one-page A4 or Letter PDF holding the cone's dimension
# texts, and reports a path it cannot write.
# Usage: datasheet_cli.sh FRUSTIK_CLI READERS_DIR
set -euo pipefail
cli="$1"
readers="$2"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_lib.sh"
xvfb_need qpdf pdfinfo pdftotext /usr/bin/python3
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
"$cli" --data-dir "$dir/data" --set ConeTopDiameter=5 --set ConeBottomDiameter=10 \
       --set ConeHeight=8 --datasheet "$dir/sheet.pdf" > /dev/null
xvfb_read_pdf "$dir/sheet.pdf" || fail "the data sheet is not a sound PDF"
pages=$(xvfb_json "$dir/sheet.pdf.json" 'd["pages"]')
size=$(xvfb_json "$dir/sheet.pdf.json" 'd["page_size_pt"]')
[ "$pages" = 1 ] || fail "the data sheet has $pages pages"
# The printer's default paper: A4 or Letter by the machine's locale.
[ "$size" = "[595.0, 842.0]" ] || [ "$size" = "[612.0, 792.0]" ] ||
  fail "the data sheet's page is $size pt, neither A4 nor Letter"
text="$(pdftotext -layout "$dir/sheet.pdf" -)"
for want in "Cone Dimensions:" "Bottom Diameter: 10" "Top Diameter: 5" "Cone Height: 8" \
            "Side Angle: 72.646" "Large Radius: 16.7631" "Angle A: 107.379" "Full Cone"; do
  grep -qF "$want" <<<"$text" || { echo "$text"; fail "'$want' missing"; }
done
# An unwritable path is reported, not passed over.
if "$cli" --data-dir "$dir/data" --set ConeTopDiameter=5 --set ConeBottomDiameter=10 \
          --set ConeHeight=8 --datasheet "$dir/none/sheet.pdf" > /dev/null 2>&1; then
  fail "an unwritable data sheet was reported as written"
fi
echo "1 passed, 0 failed"

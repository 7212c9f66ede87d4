#!/usr/bin/env bash
# Brings the catalogues in translations/ up to date with the texts of the
# program's sources: new texts are added untranslated, texts gone from the
# sources are dropped, translations already made are kept.
#
#   scripts/update-translations.sh            every catalogue in translations/
#   scripts/update-translations.sh xx         adds or updates vorelle_xx.ts
#   VORELLE_TS_DIR=/tmp/x scripts/...          writes the catalogues there instead
#                                             (a copy of translations/ is updated)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${LUPDATE:-}"
if [ -z "$lupdate" ]; then
  for candidate in "$(qtpaths6 --query QT_HOST_BINS 2>/dev/null)/lupdate" /usr/lib/qt6/bin/lupdate; do
    if [ -x "$candidate" ]; then lupdate="$candidate"; break; fi
  done
fi
[ -n "$lupdate" ] && [ -x "$lupdate" ] || { echo "update-translations: lupdate not found (Debian: qt6-l10n-tools)" >&2; exit 1; }

out="${VORELLE_TS_DIR:-$root/translations}"
mkdir -p "$out"
if [ "$out" != "$root/translations" ]; then
  cp -f "$root"/translations/vorelle_*.ts "$out"/ 2>/dev/null || true
fi

if [ $# -gt 0 ]; then
  languages=("$@")
else
  languages=()
  for f in "$out"/vorelle_*.ts; do
    [ -e "$f" ] || continue
    n="$(basename "$f" .ts)"
    languages+=("${n#vorelle_}")
  done
fi
[ ${#languages[@]} -gt 0 ] || { echo "update-translations: no catalogue in $out; name a language, e.g. de" >&2; exit 1; }

ts=()
for lang in "${languages[@]}"; do
  [[ "$lang" =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] || { echo "update-translations: \"$lang\" is not a language code such as de or pt_BR" >&2; exit 1; }
  ts+=("$out/vorelle_$lang.ts")
done

# Relative paths inside the catalogues: run from the source root.
cd "$root"
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h src -ts "${ts[@]}"

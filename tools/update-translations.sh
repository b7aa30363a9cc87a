#!/usr/bin/env bash
# Refreshes install/languages/Kolmexa4.pot from the texts the sources pass to the translation
# lookup, merges it into every install/languages/<lang>.po and says what is left to translate.
# Run it after adding or changing interface texts (also: cmake --build build --target
# update-translations).
# New texts come in empty, changed ones as fuzzy with their old translation: the build
# refuses both until they are translated and the fuzzy marks are removed.
#   --check: change nothing; exit status 1 when the template lacks a text of the sources or
#            holds one they no longer have.
set -euo pipefail
check=0
[ "${1:-}" = "--check" ] && check=1
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
export LC_ALL=C LANGUAGE=

dir=install/languages
pot=$dir/Kolmexa4.pot
new="$(mktemp)"
trap 'rm -f "$new"' EXIT

# Every folder that holds program or km4 code; tests and benchmarks show nothing to users.
mapfile -t sources < <(find base app mainframe entry catalogue reports update job graphics tools/km4 \
  \( -name '*.cpp' -o -name '*.h' \) | sort)

xgettext --from-code=UTF-8 --language=C++ \
  --keyword=_ --keyword=wxTRANSLATE --keyword=wxGetTranslation:1 --keyword=wxPLURAL:1,2 \
  --keyword=wxGETTEXT_IN_CONTEXT:1c,2 --keyword=wxTRANSLATE_IN_CONTEXT:1c,2 \
  --keyword=wxGETTEXT_IN_CONTEXT_PLURAL:1c,2,3 \
  --add-comments=TRANSLATORS: --add-location=file --no-wrap --sort-by-file \
  --package-name=Kolmexa4 --copyright-holder=Tarvo \
  -o "$new" "${sources[@]}"
sed -i 's/charset=CHARSET/charset=UTF-8/' "$new"

if [ $check -eq 1 ]; then
  # The texts alone count, not where in the sources they are.
  if ! diff <(msgcat --no-location --sort-output "$pot" | grep -v '^"POT-Creation-Date') \
            <(msgcat --no-location --sort-output "$new" | grep -v '^"POT-Creation-Date'); then
    echo "$pot is not current with the sources: run tools/update-translations.sh and translate"
    exit 1
  fi
  exit 0
fi

# Only a change of texts rewrites the template; its creation date alone does not.
if [ ! -f "$pot" ] || ! diff -q <(grep -v '^"POT-Creation-Date' "$new") \
                               <(grep -v '^"POT-Creation-Date' "$pot") >/dev/null; then
  cp "$new" "$pot"
  echo "$pot updated"
fi

status=0
while read -r lang; do
  [ -n "$lang" ] || continue
  po="$dir/$lang.po"
  # A language just added to LINGUAS starts as an empty translation of the template.
  [ -f "$po" ] || msginit --no-translator --no-wrap --locale="$lang.UTF-8" -i "$pot" -o "$po"
  msgmerge --quiet --update --backup=off --no-wrap --previous "$po" "$pot"
  stats="$(msgfmt --check --statistics -o /dev/null "$po" 2>&1)" || status=1
  echo "$po: $stats"
  case "$stats" in *fuzzy*|*untranslated*) status=1 ;; esac
done < "$dir/LINGUAS"

# it.po translates only the few English texts of the sources: merged like the others, then
# kept to its translated entries; a changed text stays behind as fuzzy until it is checked.
po="$dir/it.po"
msgmerge --quiet --update --backup=off --no-wrap --previous "$po" "$pot"
msgattrib --no-wrap --no-obsolete --translated -o "$po" "$po"
stats="$(msgfmt --check --statistics -o /dev/null "$po" 2>&1)" || status=1
echo "$po: $stats"
case "$stats" in *fuzzy*) status=1 ;; esac

if [ $status -ne 0 ]; then
  echo "Left to do: translate the empty entries, check each fuzzy one and remove its '#, fuzzy'"
  echo "line (msgattrib --untranslated $dir/<lang>.po, msgattrib --only-fuzzy $dir/<lang>.po)."
fi
exit 0

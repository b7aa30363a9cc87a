#!/usr/bin/env bash
# The build's check of the translations: a complete one compiles; one with an empty or fuzzy
# entry, a placeholder that differs from the Italian or a text of the template it lacks is
# refused without leaving a catalogue; and the committed template holds the sources' texts.
#   TranslationsCheckTest.sh SOURCE_DIR
set -u
src="$1"
fixtures="$src/tests/data/po"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

compile() {
  cmake -DMSGFMT=msgfmt -DMSGCMP=msgcmp -DPO="$fixtures/$1" -DPOT="$fixtures/template.pot" \
        -DMO="$work/$1/Kolmexa4.mo" -P "$src/cmake/CompileCatalogue.cmake" >"$work/$1.log" 2>&1
}

compile complete.po || { fail "complete.po refused"; cat "$work/complete.po.log"; }
[ -s "$work/complete.po/Kolmexa4.mo" ] || fail "complete.po: no catalogue written"

for bad in untranslated.po:untranslated fuzzy.po:fuzzy placeholder.po:msgfmt placeholder-lost.po:msgfmt \
           missing-text.po:template; do
  file="${bad%%:*}" reason="${bad#*:}"
  if compile "$file"; then
    fail "$file accepted"
  else
    grep -q "$reason" "$work/$file.log" || { fail "$file: refused without saying '$reason'"; cat "$work/$file.log"; }
  fi
  [ ! -e "$work/$file/Kolmexa4.mo" ] || fail "$file: a catalogue was left behind"
  [ ! -e "$work/$file/Kolmexa4.mo.tmp" ] || fail "$file: a temporary file was left behind"
done

# A text added to the sources without refreshing the template would reach no translation.
"$src/tools/update-translations.sh" --check || fail "the template is not current with the sources"

[ $failed -eq 0 ] && echo "ok: translations check"
exit $failed

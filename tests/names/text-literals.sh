#!/usr/bin/env bash
# Fails when a product source holds a Chinese text outside the homes of the program's own
# texts. The online test and the site take every text they show from a language's table
# (ui/web/texts/); the default language's table is made from the program's own texts, which
# live in the few files named below, with the bank's lines, the test's content. A text written
# anywhere else would be shown in one language only.
#
#   text-literals.sh SOURCE_ROOT
#
# Reads core/, form/, ui/ and app/ under SOURCE_ROOT: the C++, scripts, templates, style sheets
# and CMake files, comments left out. A Chinese character inside quotes, or in an HTML
# template's text, is an offence, printed as FILE:LINE:TEXT.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 SOURCE_ROOT" >&2
    exit 2
fi
cd "$1"

# The homes of the program's own texts, and the font the windows are drawn in.
homes=(
    core/BuiltInBank.cpp
    core/TestTexts.cpp
    core/FindingWords.cpp
    core/ViewingGuidance.cpp
    form/FormDefinition.cpp
    form/FormDefinition.h
)

folders=()
for folder in core form ui app; do [ -d "$folder" ] && folders+=("$folder"); done

offenders=$(
    find "${folders[@]}" -type f \
        \( -name '*.cpp' -o -name '*.h' -o -name '*.js' -o -name '*.in' -o -name '*.cmake' \
        -o -name '*.css' -o -name 'CMakeLists.txt' \) -not -path 'ui/web/texts/*' |
        sort |
        while IFS= read -r file; do
            for home in "${homes[@]}"; do [ "$file" = "$home" ] && continue 2; done
            perl -CSD -ne '
                next if /^\s*(\/\/|#|\/\*|\*)/;
                s/\s\/\/\s.*$//;
                s/<!--.*?-->//g;
                if (/(["\x27`])[^"\x27`]*\p{Han}[^"\x27`]*\1/ || ($ARGV =~ /\.html\.in$/ && />[^<]*\p{Han}/)) {
                    chomp; print "$ARGV:$.:$_\n";
                }
            ' "$file"
        done
)

if [ -n "$offenders" ]; then
    echo "Chinese texts outside the homes of the program's texts and the text tables:"
    echo "$offenders"
    exit 1
fi
echo "Every Chinese text is in the program's text homes or the text tables."

#!/usr/bin/env bash
# Fails when a product source holds a Chinese text outside the homes of the texts. Every text
# the online test and the site show is in a language's table (ui/web/texts/); the program's own
# texts, those the desktop windows show, live in the few files named below, with the bank's
# lines, the test's content, and the default language's table takes them from there. A text
# written anywhere else would be shown in one language only, or by one front end only.
#
#   text-literals.sh SOURCE_ROOT
#
# Reads every file in core/, form/, ui/, app/, tools/site/ (the site's layout) and tools/texts/
# under SOURCE_ROOT, comments left out: a Chinese character anywhere else on a line is an offence
# (in a string, an HTML template's text, a CMake argument, quoted or not), printed as
# FILE:LINE:TEXT.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 SOURCE_ROOT" >&2
    exit 2
fi
cd "$1"

# The homes of the program's own texts: the bank, the running test's words and the window's
# form file (its captions, pages and accessible texts; the header names the Song face the
# window is drawn in and the plate box's description pattern). And the text tables, with the
# list of languages, each named in its own, and the reviewed terms of the converted one.
homes=(
    core/BuiltInBank.cpp
    core/TestTexts.cpp
    form/FormDefinition.cpp
    form/FormDefinition.h
    'ui/web/texts/*.json'
    'ui/web/texts/*-terms.txt'
    ui/web/texts/languages.txt
)

folders=()
for folder in core form ui app tools/site tools/texts; do [ -d "$folder" ] && folders+=("$folder"); done

offenders=$(
    find "${folders[@]}" -type f | LC_ALL=C sort |
        while IFS= read -r file; do
            for home in "${homes[@]}"; do
                # shellcheck disable=SC2053 # a home may be a pattern
                [[ "$file" == $home ]] && continue 2
            done
            # Comments: whole lines of //, #, /* or * (a block's lines), and a line's end after
            # " // ", " # " (CMake, shell) or " /* ", and HTML's <!-- -->.
            perl -CSD -ne '
                next if /^\s*(\/\/|#|\/\*|\*)/;
                s/\s(\/\/|#)\s.*$//;
                s/\/\*.*?\*\///g;
                s/<!--.*?-->//g;
                if (/\p{Han}/) { chomp; print "$ARGV:$.:$_\n"; }
            ' "$file"
        done
)

if [ -n "$offenders" ]; then
    echo "Chinese texts outside the homes of the program's texts and the text tables:"
    echo "$offenders"
    exit 1
fi
echo "Every Chinese text is in the program's text homes or the text tables."

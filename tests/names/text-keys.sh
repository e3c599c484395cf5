#!/usr/bin/env bash
# Fails when the keys header (ui/web/TextKeys.h) and the sources that read a language's table
# disagree about which keys are read. The table builder counts as read exactly the keys the
# header declares and the program's own texts (tools/texts/TextKeyList.cpp); that this is so rests on
# what this check finds:
#
#  - each constant of the header is listed by DeclaredTextKeys (ui/web/TextKeys.cpp), so that
#    the builder knows it;
#  - each constant is named by a product source besides the header's own unit, so that a
#    declared key is a read one (but the two lists read by scripts, below);
#  - each key is written once in the header, and no other C++ source spells out a dotted one
#    (the word "explanation" may name other things);
#  - the page's scripts (ui/web/page/, ui/web/site/) look a text up by key only as
#    `texts['<key>']` (any name ending in "texts" or "Texts"), only keys of PageScriptKeys, and
#    each of those somewhere;
#  - the site's layout (tools/site/) looks a text up as `text('<key>')` or
#    `<…>.text(<table>, '<key>')` (a choice between such keys included), only keys the header
#    declares, and each key of SiteLayoutKeys somewhere; the one name a lookup may pass on is
#    `key`, a wrapper's own.
# A lookup by a key made at run time could not be checked, and is a disagreement.
#
#   text-keys.sh SOURCE_ROOT
#
# Reads the C++ of core/, form/, ui/, app/ and tools/site/ and the scripts under SOURCE_ROOT,
# comments left out. Prints each disagreement and fails when there is one.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 SOURCE_ROOT" >&2
    exit 2
fi
cd "$1"

header=ui/web/TextKeys.h
unit=ui/web/TextKeys.cpp
folders=()
for folder in core form ui app tools/site tools/texts; do [ -d "$folder" ] && folders+=("$folder"); done
sources=$(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) \
    -not -path "$header" -not -path "$unit" | LC_ALL=C sort)
script_folders=()
for folder in ui/web/page ui/web/site; do [ -d "$folder" ] && script_folders+=("$folder"); done
scripts=""
if [ ${#script_folders[@]} -gt 0 ]; then
    scripts=$(find "${script_folders[@]}" -type f \
        \( -name '*.js' -o -name '*.js.in' -o -name '*.mjs' \) | LC_ALL=C sort)
fi
layout=""
if [ -d tools/site ]; then
    layout=$(find tools/site -type f -name '*.js' | LC_ALL=C sort)
fi

HEADER="$header" UNIT="$unit" SOURCES="$sources" SCRIPTS="$scripts" LAYOUT="$layout" perl -CSD -e '
    use strict;
    use warnings;

    # A file without its comments: // to the line end, /* ... */, and whole # lines of scripts.
    sub code_of {
        my ($file) = @_;
        open(my $in, "<", $file) or die "cannot read $file\n";
        local $/;
        my $text = <$in>;
        $text =~ s{/\*.*?\*/}{}gs;
        $text =~ s{(^|[^:"\x27])//[^\n]*}{$1}g;
        return $text;
    }

    my @faults;
    my $header = code_of($ENV{HEADER});
    my $unit = code_of($ENV{UNIT});
    my %exempt = (PageScriptKeys => "scripts", SiteLayoutKeys => "site");

    # The constants: "inline constexpr <type> <Name>" followed by "=", "{" or "[]".
    my @names = $header =~ /inline\s+constexpr\s+[\w:<>, ]+?\s+(\w+)\s*(?:\[\]\s*)?[={]/g;
    push @faults, "$ENV{HEADER} declares no keys" unless @names;

    # The keys: every string the header writes, but the empty one, each once.
    my %written;
    for my $key (grep { $_ ne "" } $header =~ /"((?:[^"\\\n]|\\.)*)"/g) {
        push @faults, "$ENV{HEADER} writes \"$key\" more than once" if $written{$key}++ == 1;
    }

    my %scriptKeys;
    if ($header =~ /PageScriptKeys\s*\{([^}]*)\}/) {
        $scriptKeys{$_} = 0 for grep { $_ ne "" } $1 =~ /"((?:[^"\\\n]|\\.)*)"/g;
    }

    my %named;
    for my $file (split /\n/, $ENV{SOURCES}) {
        my $code = code_of($file);
        $code =~ s{\x27(?:[^\x27\\\n]|\\.)\x27}{}g;    # a character literal, a quote among them
        $named{$_} = 1 for grep { $code =~ /\b\Q$_\E\b/ } @names;
        for my $literal (grep { $_ ne "" } $code =~ /"((?:[^"\\\n]|\\.)*)"/g) {
            push @faults, "$file spells out the key \"$literal\" (name its constant instead)"
                if $written{$literal} && $literal =~ /\./;
        }
    }

    for my $name (@names) {
        push @faults, "$name is not listed by DeclaredTextKeys ($ENV{UNIT})"
            unless $unit =~ /\b\Q$name\E\b/;
        push @faults, "$name is declared but nothing reads it"
            unless $named{$name} || $exempt{$name};
    }

    for my $file (split /\n/, $ENV{SCRIPTS}) {
        my $code = code_of($file);
        while ($code =~ /\b\w*[tT]exts\[\s*(?:([\x27"`])((?:(?!\1).)*)\1\s*\]|([^\]]*)\])/g) {
            my ($key, $made) = ($2, $3);
            if (defined $made || $key =~ /\$\{/) {
                push @faults, "$file looks a text up by a key made at run time: "
                    . (defined $made ? $made : $key);
            } elsif (exists $scriptKeys{$key}) {
                $scriptKeys{$key}++;
            } else {
                push @faults, "$file looks up \"$key\", which PageScriptKeys does not list";
            }
        }
    }
    for my $key (sort keys %scriptKeys) {
        push @faults, "PageScriptKeys lists \"$key\", which no script looks up"
            unless $scriptKeys{$key};
    }

    my %siteKeys;
    if ($header =~ /SiteLayoutKeys\[\]\s*=\s*\{([^}]*)\}/) {
        $siteKeys{$_} = 0 for grep { $_ ne "" } $1 =~ /"((?:[^"\\\n]|\\.)*)"/g;
    }
    for my $file (split /\n/, $ENV{LAYOUT}) {
        my $code = code_of($file);
        while ($code =~ /(\.|(?<![\w.\$]))text\(([^()]*)\)(\s*\{)?/g) {
            my ($method, $arguments, $definition) = ($1, $2, $3);
            next if $definition;
            $arguments =~ s/^[^,]*,// if $method;
            my @keys = $arguments =~ /[\x27"`]((?:[^\x27"`\\]|\\.)*)[\x27"`]/g;
            if ($arguments =~ /\$\{/ || (!@keys && $arguments !~ /^\s*key\s*$/)) {
                push @faults, "$file looks a text up by a key made at run time: $arguments";
                next;
            }
            for my $key (@keys) {
                if (exists $siteKeys{$key}) {
                    $siteKeys{$key}++;
                } elsif (!$written{$key}) {
                    push @faults, "$file looks up \"$key\", which $ENV{HEADER} does not declare";
                }
            }
        }
    }
    for my $key (sort keys %siteKeys) {
        push @faults, "SiteLayoutKeys lists \"$key\", which the site\x27s layout does not look up"
            unless $siteKeys{$key};
    }

    if (@faults) {
        print "The text keys and their readers disagree:\n";
        print "  $_\n" for @faults;
        exit 1;
    }
    print "Every declared text key is read, and every key read is declared.\n";
'

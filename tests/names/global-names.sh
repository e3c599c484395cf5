#!/usr/bin/env bash
# Lists every external symbol that the project's object files define outside a namespace and
# fails when there is any: every name of the program, its tools, tests and benchmarks lives in
# a namespace, apart from the entry point and the window class TForm1.
#
#   global-names.sh NM OBJECT_LIST
#
# NM is the nm of the toolchain that built the objects; OBJECT_LIST a file naming one object
# file per line (empty lines are skipped), as CMake writes it for every target of the project.
#
# The outermost scope of a symbol is read from its mangled name (the Itanium C++ ABI, which GCC
# and Clang use on Linux, with mingw-w64 and with Emscripten): the demangled text puts return
# types and template arguments in the way. Symbols in the project's namespaces pass, and so do
# those in the namespaces of the libraries it builds on. Outside namespaces only the names below
# pass, each for its reason. The offenders are printed demangled, each with the first object
# defining it.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 NM OBJECT_LIST" >&2
    exit 2
fi
nm_program=$1
object_list=$2

# The project's namespaces: one per folder of the program, the tools and the benchmarks, and
# the tests' own.
project_namespaces=(
    core form qt win32 web app tools plategen picturegen bench
    packaging resources test_support window_suite window_cases expected
)

read -r -d '' judge <<'AWK' || true
BEGIN {
    n = split(namespaces, list, " ")
    for (i = 1; i <= n; i++) project[list[i]] = 1
}

# The outermost name of a mangled symbol: a namespace, a class or an unscoped function or
# variable; "std" for the standard library's abbreviations; "?" and the rest for an unscoped
# operator or a type that is not a class.
function outermost(symbol,    rest, size) {
    rest = symbol
    sub(/^DW\.ref\./, "", rest)                      # exception tables' reference to a symbol
    if (rest ~ /^\.weak\./) {                        # mingw's weak alias .weak.SYMBOL.OWNER
        rest = substr(rest, 7)
        sub(/\..*$/, "", rest)
    }
    if (rest !~ /^_Z/) return rest                   # not mangled: a C name or global variable
    rest = substr(rest, 3)
    if (rest ~ /^T[VISTCWH]/ || rest ~ /^G[VR]/) {   # vtable, typeinfo, TLS helpers, guards
        rest = substr(rest, 3)
    } else if (rest ~ /^T[hv]/) {                    # thunk: skip the call offsets
        rest = substr(rest, 2)
        while (rest ~ /^[hv]/) sub(/^[hv]n?[0-9]+_(n?[0-9]+_)?/, "", rest)
    }
    if (rest ~ /^Z/) rest = substr(rest, 2)          # a function's local static: its scope
    if (rest ~ /^N/) {                               # nested name, maybe cv- or ref-qualified
        rest = substr(rest, 2)
        sub(/^[rVK]*[RO]?/, "", rest)
    }
    if (rest ~ /^S[tabsiod]/) return "std"
    if (match(rest, /^[0-9]+/)) {
        size = substr(rest, 1, RLENGTH) + 0
        return substr(rest, RLENGTH + 1, size)
    }
    return "?" rest
}

# Namespaces whose names pass: the project's, and those of the libraries it builds on.
function in_namespace(scope) {
    if (scope in project) return 1
    if (scope == "std" || scope == "__gnu_cxx") return 1    # the C++ standard library
    if (scope == "testing") return 1                         # GoogleTest
    if (scope == "benchmark") return 1                       # Google Benchmark
    if (scope == "QtPrivate") return 1                       # Qt's helpers for its templates
    if (scope == "emscripten") return 1                      # Emscripten's bindings
    return 0
}

# Global names that pass whatever kind of definition they are.
function allowed_global(symbol, scope) {
    # The entry points, which the C runtime calls by these names; WebAssembly renames main.
    if (symbol == "main" || symbol == "WinMain" || symbol == "wWinMain") return 1
    if (symbol == "__original_main" || symbol == "__main_argc_argv") return 1
    # The main window's class keeps the name the program is known by.
    if (scope == "TForm1") return 1
    # Qt's resource compiler registers each resource file through a global function of this
    # name, which Q_INIT_RESOURCE calls.
    if (scope ~ /^q(Init|Cleanup)Resources_/) return 1
    # The exception tables' reference to the C++ runtime's personality routine, and the
    # runtime's handler of pure virtual calls, which mingw's objects define weakly.
    if (symbol == "DW.ref.__gxx_personality_v0" || scope == "__cxa_pure_virtual") return 1
    # mingw's stdio.h defines printf and its kin inline, and its objects keep them.
    if (scope ~ /^v?[fs]?n?printf$/) return 1
    return 0
}

# Definitions that name nothing of the project: the type information of pointer, reference,
# member pointer and function types (std::function asks for it), which COFF objects define as
# strong read-only data, and mingw's pointers to data defined elsewhere (.refptr.NAME), whose
# own definition is judged where it is.
function no_name(symbol) {
    return symbol ~ /^_ZT[IS][PRFOKAM]/ || symbol ~ /^\.refptr\./
}

# Qt's global names, which its headers' inline functions and templates bring into the project's
# objects, always as weak definitions (Qt is only used on Linux): only those pass.
function qt_inline(symbol, scope) {
    if (scope ~ /^Q[A-Z]/) return 1                           # Qt's classes
    if (symbol == "qt_version_tag_use") return 1              # Qt's mark of its version
    # Operators that Qt's headers define at global scope for Qt's types.
    if (symbol ~ /^_Z[a-z][a-z](RK|K|R)?[0-9]+Q[A-Z]/) return 1
    # GoogleTest finds printers by argument-dependent lookup, so the printers the Qt tests give
    # Qt's own types (tests/ui/qt/QtPrinters.h) are where those types are: global.
    if (symbol ~ /^_Z7PrintTo(RK)?[0-9]+Q[A-Z]/) return 1
    return 0
}

# nm prints "OBJECT: SYMBOL TYPE VALUE [SIZE]"; symbols hold no colon, so the object is
# everything before the last ": ".
match($0, /: [^:]*$/) {
    object = substr($0, 1, RSTART - 1)
    split(substr($0, RSTART + 2), field, " ")
    symbol = field[1]
    type = field[2]
    scope = outermost(symbol)
    if (in_namespace(scope) || allowed_global(symbol, scope) || no_name(symbol)) next
    if (type ~ /^[WVu]$/ && qt_inline(symbol, scope)) next
    if (!(symbol in where)) {
        where[symbol] = object
        kind[symbol] = type
        order[++count] = symbol
    }
    ++objects[symbol]
}

END {
    for (i = 1; i <= count; i++) {
        symbol = order[i]
        more = objects[symbol] > 1 ? " (and " objects[symbol] - 1 " more)" : ""
        print kind[symbol] " " symbol "    in " where[symbol] more
    }
}
AWK

objects=()
while IFS= read -r object || [ -n "$object" ]; do
    [ -n "$object" ] || continue
    if [ ! -f "$object" ]; then
        echo "missing object file (build the project first): $object" >&2
        exit 2
    fi
    objects+=("$object")
done <"$object_list"
if [ ${#objects[@]} -eq 0 ]; then
    echo "no object files listed in $object_list" >&2
    exit 2
fi

offenders=$(printf '%s\0' "${objects[@]}" |
    xargs -0 "$nm_program" --print-file-name --defined-only --extern-only --format=posix |
    awk -v namespaces="${project_namespaces[*]}" "$judge")

if [ -n "$offenders" ]; then
    echo "Names defined outside a namespace:"
    c++filt <<<"$offenders"
    exit 1
fi
echo "Checked ${#objects[@]} object files: every name they define is in a namespace."

# Sourced by the Wine scripts: the environment every Wine process of a build folder runs in.
# $state is the build folder's Wine state folder (prefix, display number, server id).
wine_bin=/usr/lib/wine
export WINEPREFIX="$state/prefix"
# No debug channels, no terminal noise, no offers to install Mono or Gecko.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ -s "$state/display" ]; then
    export DISPLAY=":$(cat "$state/display")"
fi

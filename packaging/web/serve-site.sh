#!/usr/bin/env bash
# serve-site.sh <site-dir> <port>
# Serves the built site with nginx and the site's server configuration (quenvoria-site.conf,
# included as it is) on 127.0.0.1:<port>, in the foreground, as the user who runs it, until
# stopped. Its working files are in a temporary folder that goes with it.
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: serve-site.sh <site-dir> <port>" >&2; exit 2; }
site=$(cd "$1" && pwd)
port=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/nginx.conf" <<CONF
daemon off;
master_process off;
worker_processes 1;
pid $work/nginx.pid;
error_log stderr warn;
events { worker_connections 64; }
http {
    access_log off;
    client_body_temp_path $work/body;
    proxy_temp_path $work/proxy;
    fastcgi_temp_path $work/fastcgi;
    uwsgi_temp_path $work/uwsgi;
    scgi_temp_path $work/scgi;
    server {
        listen 127.0.0.1:$port;
        root $site;
        include $here/quenvoria-site.conf;
    }
}
CONF

nginx -p "$work" -c "$work/nginx.conf" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 0' TERM INT
wait "$server"

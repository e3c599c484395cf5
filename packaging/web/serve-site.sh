#!/usr/bin/env bash
# serve-site.sh <site-dir> <site-conf> <port> [<certificate> <key>]
# Serves the built site with nginx and the site's server configuration (<site-conf>, the
# quenvoria-site.conf the build wrote, included as it is) on 127.0.0.1:<port>, in the
# foreground, as the user who runs it, until stopped. Given a certificate and its key, it serves https with HTTP/2 and the TLS settings of
# quenvoria-tls-params.conf, as quenvoria-tls.conf does. Its working files are in a temporary
# folder that goes with it.
set -euo pipefail

[ $# -eq 3 ] || [ $# -eq 5 ] || {
    echo "usage: serve-site.sh <site-dir> <site-conf> <port> [<certificate> <key>]" >&2
    exit 2
}
site=$(cd "$1" && pwd)
conf=$(realpath "$2")
port=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
listen="listen 127.0.0.1:$port;"
if [ $# -eq 5 ]; then
    listen="listen 127.0.0.1:$port ssl http2;
        ssl_certificate $(realpath "$4");
        ssl_certificate_key $(realpath "$5");
        include $here/quenvoria-tls-params.conf;"
fi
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
        $listen
        root $site;
        include $conf;
    }
}
CONF

nginx -p "$work" -c "$work/nginx.conf" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 0' TERM INT
wait "$server"

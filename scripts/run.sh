#!/usr/bin/env bash
# Builds the app in the development launch mode with the development server,
# starts the server in the background on 127.0.0.1, runs the app against it
# and stops the server when the app exits.
#
#   bash scripts/run.sh [--port N]
set -euo pipefail
cd "$(dirname "$0")/.."

port=8765
while [ $# -gt 0 ]; do
    case "$1" in
        --port) port="$2"; shift 2 ;;
        --port=*) port="${1#--port=}"; shift ;;
        *) echo "usage: $0 [--port N]" >&2; exit 2 ;;
    esac
done

port_taken() {
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# Something else on the port would answer the app in the server's place.
if port_taken "$port"; then
    echo "port $port is already in use on 127.0.0.1; choose another one with --port N" >&2
    exit 1
fi

bash scripts/install-deps.sh

build=build-run
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTRELMO_LAUNCH_MODE=Debug -DTRELMO_TESTS=OFF -DTRELMO_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target TrelmoMobilite trelmo-devserver

server_pid=""
server_log=$(mktemp)
stop_server() {
    if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
        kill "$server_pid"
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -f "$server_log"
}
trap stop_server EXIT INT TERM

"$build/tools/devserver/trelmo-devserver" --port "$port" >"$server_log" &
server_pid=$!

# Ready once the server itself says it listens (the port taken meanwhile by
# another program must not pass for it); give up after about ten seconds.
ready=""
for _ in $(seq 1 50); do
    if ! kill -0 "$server_pid" 2>/dev/null; then
        break
    fi
    if grep -q "listening on" "$server_log"; then
        ready=yes
        break
    fi
    sleep 0.2
done
if [ -z "$ready" ]; then
    if port_taken "$port"; then
        echo "port $port is already in use on 127.0.0.1; choose another one with --port N" >&2
    else
        echo "the development server did not start" >&2
    fi
    exit 1
fi
cat "$server_log"

# The development root of the app points at the server.
TRELMO_HOST_DEV="127.0.0.1:$port" "$build/src/TrelmoMobilite" || status=$?
exit "${status:-0}"

# How ./play finds its server. Source it after setup.sh.

data_folder=${XDG_DATA_HOME:-$HOME/.local/share}/hauntdash
private_folder=$data_folder/server

# read_settings FILE: exports the settings in a server's connect.env, and sets $certificate. The file may come from
# somebody else, so it is read as data and never run, and only the settings of a server are taken from it.
read_settings() {
  local line name value
  certificate=
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%$'\r'}
    name=${line%%=*} value=${line#*=}
    case $name in
      HAUNTDASH_SERVER_URL | HAUNTDASH_API_KEY | HAUNTDASH_SECRET_KEY | HAUNTDASH_MAKER_USER | \
        HAUNTDASH_MAKER_PASSWORD | HAUNTDASH_CHAT_HOST | HAUNTDASH_CHAT_PORT) export "$name=$value" ;;
      HAUNTDASH_CERTIFICATE) certificate=$value ;;
    esac
  done <"$1"
}

# connect_to FILE: points the game at the server that wrote this connect.env.
connect_to() {
  if ! grep -qs '^HAUNTDASH_SERVER_URL=https://' "$1"; then
    echo "$1 is not the connect.env of a server." >&2
    return 1
  fi
  read_settings "$1"
  export HAUNTDASH_CA_FILE=
  [ -n "$certificate" ] || return 0
  HAUNTDASH_CA_FILE=$data_folder/trusted/$(sha256sum <<<"$certificate" | cut -c 1-16).pem
  (
    umask 077
    mkdir -p "$data_folder/trusted"
    base64 --decode <<<"$certificate" >"$HAUNTDASH_CA_FILE.$$" && mv "$HAUNTDASH_CA_FILE.$$" "$HAUNTDASH_CA_FILE"
  )
}

# Starts a server on loopback that ends with this process, if one is built. It does not wait for it.
launch_private_server() {
  exec {private_output}< <(
    umask 077
    [ -x "$root/build/hauntdash-server" ] && mkdir -p "$private_folder" &&
      exec "$root/build/hauntdash-server" --dir "$private_folder" --port 0 --chat-port 0 --with-parent \
        </dev/null 2>>"$private_folder/server.log"
  )
  private_server=$!
}

# The server's first line says that its settings are written. It goes on starting while the window opens.
await_private_settings() {
  local status=0
  read -r -t 2 -u "$private_output" _ || status=$?
  exec {private_output}<&-
  return $status
}

# Points the game at the launched server, or at a fresh one when the build has changed the program since. A second
# game shares the server of the first.
connect_to_private_server() {
  if ! await_private_settings || [ "$root/build/hauntdash-server" -nt "$private_folder/connect.env" ]; then
    if grep -qsx "PPid:.$$" "/proc/$private_server/status"; then
      kill "$private_server" && wait "$private_server"
    fi
    launch_private_server
    await_private_settings || return
  fi
  read_settings "$private_folder/connect.env"
  export HAUNTDASH_CA_FILE=$private_folder/certificate.pem
}

# How ./play finds its server. Source it after setup.sh.

data_folder=${XDG_DATA_HOME:-$HOME/.local/share}/hauntdash

# connect_to FILE: exports the settings in a server's connect.env. The file comes from somebody else, so it is read as
# data and never run, and only the settings of a server are taken from it.
connect_to() {
  local file=$1 line name value certificate='' ca_file
  if ! grep -qs '^HAUNTDASH_SERVER_URL=https://' "$file"; then
    echo "$file is not the connect.env of a server." >&2
    return 1
  fi
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%$'\r'}
    name=${line%%=*} value=${line#*=}
    case $name in
      HAUNTDASH_SERVER_URL | HAUNTDASH_API_KEY | HAUNTDASH_SECRET_KEY | HAUNTDASH_MAKER_USER | \
        HAUNTDASH_MAKER_PASSWORD | HAUNTDASH_CHAT_HOST | HAUNTDASH_CHAT_PORT) export "$name=$value" ;;
      HAUNTDASH_CERTIFICATE) certificate=$value ;;
    esac
  done <"$file"

  export HAUNTDASH_CA_FILE=
  [ -n "$certificate" ] || return 0
  ca_file=$data_folder/trusted/$(sha256sum <<<"$certificate" | cut -c 1-16).pem
  (umask 077 && mkdir -p "${ca_file%/*}" && base64 --decode <<<"$certificate" >"$ca_file.$$" && mv "$ca_file.$$" "$ca_file") || return
  HAUNTDASH_CA_FILE=$ca_file
}

# Starts a server on loopback that ends with this process, and connects to it. It announces its settings first of all,
# and goes on starting while the window opens. A second game shares the server of the first.
connect_to_private_server() {
  local folder=$data_folder/server
  (umask 077 && mkdir -p "$folder") &&
    read -r -t 2 _ < <(exec "$root/build/hauntdash-server" --dir "$folder" --port 0 --chat-port 0 --with-parent \
      </dev/null 2>>"$folder/server.log") &&
    connect_to "$folder/connect.env"
}

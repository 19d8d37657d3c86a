-- Prosody's configuration for the game. hauntdash-server writes this file at every start, and supplies the ENV_ values.

data_path = ENV_HAUNTDASH_CHAT_FOLDER
plugin_paths = { ENV_HAUNTDASH_CHAT_FOLDER }
certificates = ENV_HAUNTDASH_CHAT_FOLDER
log = { warn = ENV_HAUNTDASH_CHAT_FOLDER .. "/prosody.log" }
run_as_root = true

c2s_interfaces = { ENV_HAUNTDASH_CHAT_INTERFACE }
c2s_ports = { tonumber(ENV_HAUNTDASH_CHAT_PORT) }
c2s_require_encryption = true
c2s_timeout = 30
ssl = { certificate = ENV_HAUNTDASH_CHAT_CERTIFICATE, key = ENV_HAUNTDASH_CHAT_KEY, protocol = "tlsv1_2+" }

-- Grabs are timed, so no line may wait for another. A crowd that speaks at once comes through the server's relay
-- faster than Prosody takes it in, and a short queue would turn away a newcomer's connection for a second.
network_settings = { nagle = false, read_timeout = 60, tcp_backlog = 4096 }
-- Chat lines and commands are short. The longest, the history that a device sends after an outage, the game cuts to
-- 60 KiB; a larger stanza ends the stream.
c2s_stanza_size_limit = 64 * 1024

modules_enabled = { "tls", "saslauth", "register_ibr", "roster", "vcard", "ping", "disco" }
modules_disabled = { "s2s", "s2s_auth_certs", "offline" }

VirtualHost(ENV_HAUNTDASH_CHAT_HOST)
    authentication = "hauntdash"
    allow_registration = true
    modules_enabled = { "hauntdash_door" }
    hauntdash_door_key = ENV_HAUNTDASH_CHAT_DOOR_KEY

Component("conference." .. ENV_HAUNTDASH_CHAT_HOST) "muc"
    modules_enabled = { "hauntdash_rooms" }
    modules_disabled = { "s2s", "tls" }
    muc_room_locking = false
    muc_room_default_public = false
    muc_room_allow_persistent = false
    muc_room_default_history_length = 0
    max_history_messages = 0
    muc_tombstones = false

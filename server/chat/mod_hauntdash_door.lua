-- Players reach Prosody through hauntdash-server, which keeps their connections within bounds. It begins each one with
-- a line of a key and the player's address, so that a login is checked against the player's address and not ours. A
-- connection without the key is closed before Prosody hears of it. Whatever comes through is held to what the game
-- sends: a stanza nested deeper than that ends its sender's stream, and reaches nobody.

local filters = require "util.filters";
local portmanager = require "core.portmanager";

local key = module:get_option_string("hauntdash_door_key");
local LONGEST_LINE = 256;
-- The game's deepest stanza, a room's configuration form, has five levels.
local DEEPEST = 16;

-- Without recursion, so that no depth can exhaust the stack.
local function is_too_deep(stanza)
	local pending = { stanza };
	local depths = { 1 };
	while #pending > 0 do
		local element, depth = table.remove(pending), table.remove(depths);
		if depth > DEEPEST then
			return true;
		end
		for _, child in ipairs(element.tags) do
			pending[#pending + 1] = child;
			depths[#depths + 1] = depth + 1;
		end
	end
	return false;
end

local function bound_depth(stanza, session)
	if stanza and is_too_deep(stanza) then
		module:log("warn", "A stanza from %s was nested too deeply, and its stream was closed.", session.ip or "?");
		session:close({ condition = "policy-violation", text = "The stanza is nested too deeply." });
		return nil;
	end
	return stanza;
end

local function watch_depth(session)
	if session.type == "c2s_unauthed" then
		filters.add_filter(session, "stanzas/in", bound_depth);
	end
end

filters.add_filter_hook(watch_depth);

function module.unload()
	filters.remove_filter_hook(watch_depth);
end

-- What has come of the first line, by connection.
local heard = {};

local function guard(listener)
	if listener.hauntdash_door then
		return;
	end
	listener.hauntdash_door = true;
	local onconnect, onincoming, ondisconnect = listener.onconnect, listener.onincoming, listener.ondisconnect;

	function listener.onconnect(conn)
		heard[conn] = "";
	end

	function listener.onincoming(conn, data)
		local start = heard[conn];
		if not start then
			return onincoming(conn, data);
		end
		start = start .. data;
		local line_end = start:find("\n", 1, true);
		if not line_end then
			heard[conn] = start;
			if #start > LONGEST_LINE then
				conn:close();
			end
			return;
		end
		local given, address = start:sub(1, line_end - 1):match("^(%S+) (%S+)$");
		if not key or given ~= key then
			module:log("warn", "A connection came without the key, and was closed.");
			return conn:close();
		end
		heard[conn] = nil;
		conn.peername = address;
		onconnect(conn);
		if line_end < #start then
			return onincoming(conn, start:sub(line_end + 1));
		end
	end

	function listener.ondisconnect(conn, ...)
		if heard[conn] then
			heard[conn] = nil;
			return;
		end
		return ondisconnect(conn, ...);
	end
end

local service = portmanager.get_service("c2s");
if service then
	guard(service.listener);
else
	module:hook_global("service-added", function (event)
		if event.name == "c2s" then
			guard(event.service.listener);
		end
	end);
end

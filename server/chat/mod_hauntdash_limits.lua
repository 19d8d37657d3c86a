-- Bounds the connections that clients hold on the chat port: so many from one address, and so many in all. At either
-- limit a newcomer takes the place of the oldest connection that has not signed in, and is refused when every one has.
-- Prosody counts no connections by itself, and a proxy in front of it would hide the players' addresses from the login.

local portmanager = require "core.portmanager";

local per_address = module:get_option_number("hauntdash_connections_per_address", 256);
local most = module:get_option_number("hauntdash_connections", 10000);

-- A queue of places, oldest first. Places that have signed in or closed stay in it until they come to the front.
local function new_queue()
	return { first = 1, last = 0 };
end

local function push(queue, place)
	queue.last = queue.last + 1;
	queue[queue.last] = place;
end

local function is_waiting(place)
	return place.counted and not place.signed_in;
end

-- Drops the places that no longer wait, once they are the most of the queue.
local function compact(queue, waiting)
	if queue.last - queue.first < 2 * waiting + 64 then
		return;
	end
	local kept = new_queue();
	for i = queue.first, queue.last do
		if is_waiting(queue[i]) then
			push(kept, queue[i]);
		end
	end
	for key in pairs(queue) do
		queue[key] = nil;
	end
	for key, value in pairs(kept) do
		queue[key] = value;
	end
end

local places = {}; -- by connection
local addresses = {}; -- by address: count, waiting and their queue
local everyone = { count = 0, waiting = 0, queue = new_queue() };

local function release(place)
	if not place.counted then
		return;
	end
	place.counted = false;
	local from = addresses[place.address];
	if not place.signed_in then
		everyone.waiting = everyone.waiting - 1;
		from.waiting = from.waiting - 1;
	end
	everyone.count = everyone.count - 1;
	from.count = from.count - 1;
	if from.count == 0 then
		addresses[place.address] = nil;
	end
end

local function shed_oldest(group)
	local queue = group.queue;
	while queue.first <= queue.last do
		local place = queue[queue.first];
		queue[queue.first] = nil;
		queue.first = queue.first + 1;
		if is_waiting(place) then
			release(place);
			place.conn:close();
			return true;
		end
	end
	return false;
end

-- Whether the connection may stay, and then it has its place.
local function admit(conn)
	local address = conn:ip() or "";
	local from = addresses[address];
	if from and from.count >= per_address and not shed_oldest(from) then
		return false;
	end
	if everyone.count >= most and not shed_oldest(everyone) then
		return false;
	end
	from = addresses[address];
	if not from then
		from = { count = 0, waiting = 0, queue = new_queue() };
		addresses[address] = from;
	end
	local place = { conn = conn, address = address, counted = true };
	places[conn] = place;
	everyone.count, everyone.waiting = everyone.count + 1, everyone.waiting + 1;
	from.count, from.waiting = from.count + 1, from.waiting + 1;
	push(everyone.queue, place);
	push(from.queue, place);
	compact(everyone.queue, everyone.waiting);
	compact(from.queue, from.waiting);
	return true;
end

module:hook("authentication-success", function (event)
	local place = places[event.session.conn];
	if place and is_waiting(place) then
		place.signed_in = true;
		everyone.waiting = everyone.waiting - 1;
		addresses[place.address].waiting = addresses[place.address].waiting - 1;
	end
end);

local refusing = {};
local warned_at = 0;

local function guard(listener)
	if listener.hauntdash_limits then
		return;
	end
	listener.hauntdash_limits = true;
	local onconnect, ondisconnect = listener.onconnect, listener.ondisconnect;
	function listener.onconnect(conn)
		if admit(conn) then
			return onconnect(conn);
		end
		if os.time() - warned_at >= 60 then
			warned_at = os.time();
			module:log("warn", "Refusing connections from %s: %d are open, and none is waiting to sign in.",
				conn:ip(), everyone.count);
		end
		-- The session was never made, so nothing else needs to hear of its end.
		refusing[conn] = true;
		conn:close();
		refusing[conn] = nil;
	end
	function listener.ondisconnect(conn, ...)
		if refusing[conn] then
			return;
		end
		local place = places[conn];
		if place then
			release(place);
			places[conn] = nil;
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

-- Keeps each chat room to the members of the game room of the same id, each under their own name.

local jid = require "util.jid";
local nodeprep = require "util.encodings".stringprep.nodeprep;
local st = require "util.stanza";
local ask = module:depends("hauntdash").ask;
local muc = module:depends("muc");

local BEFORE_OTHER_CHECKS = 100;

-- The nicknames of the game room's members, by the names of their accounts.
local function members_of(room)
	local members = {};
	for _, nickname in ipairs(ask { op = "members", roomId = jid.node(room.jid) }.nicknames or {}) do
		members[nodeprep(nickname)] = nickname;
	end
	return members;
end

local function refuse(event, error_type, condition)
	event.origin.send(st.error_reply(event.stanza, error_type, condition));
	return true;
end

local function check_entry(event)
	local nickname = members_of(event.room)[jid.node(event.stanza.attr.from)];
	if not nickname then
		return refuse(event, "auth", "forbidden");
	elseif nickname ~= jid.resource(event.stanza.attr.to) then
		return refuse(event, "cancel", "not-acceptable");
	end
end

-- Another may have opened the room while the answer was awaited, and then this is a join.
module:hook("muc-room-pre-create", function (event)
	if check_entry(event) then
		return true;
	end
	local opened = muc.get_room_from_jid(event.room.jid);
	if opened then
		opened:handle_presence_to_occupant(event.origin, event.stanza);
		return true;
	end
end, BEFORE_OTHER_CHECKS);
module:hook("muc-occupant-pre-join", check_entry, BEFORE_OTHER_CHECKS);
module:hook("muc-occupant-pre-change", check_entry, BEFORE_OTHER_CHECKS);

-- Whoever has left the game room neither sends nor hears another line. Returns whether the sender still belongs.
local function remove_strangers(event)
	local members = members_of(event.room);
	local strangers = {};
	for address, occupant in event.room:each_occupant() do
		if not members[jid.node(occupant.bare_jid)] then
			table.insert(strangers, address);
		end
	end
	for _, address in ipairs(strangers) do
		event.room:set_role(true, address, nil);
	end
	return members[event.origin.username] ~= nil;
end

module:hook("muc-occupant-groupchat", function (event)
	if not remove_strangers(event) then
		return refuse(event, "auth", "forbidden");
	end
end, BEFORE_OTHER_CHECKS);

module:hook("muc-private-message", function (event)
	if not remove_strangers(event) or not event.room:get_occupant_by_nick(event.stanza.attr.to) then
		return false;
	end
end, BEFORE_OTHER_CHECKS);

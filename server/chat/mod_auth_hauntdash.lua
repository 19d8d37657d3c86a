-- Chat accounts belong to the game's players: hauntdash-server opens and checks them, and Prosody keeps no password.

local new_sasl = require "util.sasl".new;
local st = require "util.stanza";
local ask = module:depends("hauntdash").ask;

local REFUSALS = {
	account_exists = { "cancel", "conflict" };
	name_taken = { "auth", "forbidden" };
	id_taken = { "auth", "forbidden" };
	bad_name = { "modify", "not-acceptable" };
	bad_request = { "modify", "not-acceptable" };
};

local function unsupported()
	return nil, "Accounts are kept by the game's server.";
end

local provider = { create_user = unsupported, delete_user = unsupported, set_password = unsupported };

function provider.user_exists(username)
	return not ask { op = "find", user = username }.refused;
end

function provider.get_sasl_handler(session)
	return new_sasl(module.host, {
		plain_test = function (_, username, password)
			return not ask { op = "login", user = username, password = password, address = session.ip }.refused, true;
		end;
	});
end

module:provides("auth", provider);

-- This comes before mod_register_ibr, which would lower-case the name, and leaves it every other request.
module:hook("stanza/iq/jabber:iq:register:query", function (event)
	local session, stanza = event.origin, event.stanza;
	if session.type ~= "c2s_unauthed" or not session.secure or stanza.attr.type ~= "set" then
		return;
	end
	local query = stanza.tags[1];
	local answer = ask {
		op = "register";
		user = query:get_child_text("username");
		password = query:get_child_text("password");
		address = session.ip;
	};
	if answer.refused then
		local refusal = REFUSALS[answer.refused] or { "wait", "resource-constraint" };
		session.send(st.error_reply(stanza, refusal[1], refusal[2], answer.message));
	else
		session.send(st.reply(stanza));
	end
	return true;
end, 10);

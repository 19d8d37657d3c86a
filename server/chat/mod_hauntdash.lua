-- The line to hauntdash-server, which started this Prosody and knows the players and the game rooms.
-- A question is a line of JSON on the standard output, and its answer one on the standard input.

module:set_global();

local json = require "util.json";

function ask(question)
	io.stdout:write(json.encode(question), "\n");
	io.stdout:flush();
	return json.decode(io.stdin:read("l") or "") or { refused = "internal" };
end

module:hook("server-started", function ()
	ask { op = "started" };
end);

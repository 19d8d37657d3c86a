-- The line to hauntdash-server, which started this Prosody and knows the players and the game rooms. A question is a
-- line of JSON with a number of its own, and its answer is a line that bears the same number. Answers come in any
-- order, and whoever waits for one holds up nobody else: a session's stanzas wait, while every other session goes on.

module:set_global();

local async = require "util.async";
local json = require "util.json";
local server = require "net.server";
local timer = require "util.timer";
local unix = require "socket.unix";

local REFUSED = { refused = "internal" };

local link;
local unread = "";
local last_number = 0;
-- What to do with each answer, by the number of its question.
local waiting = {};

-- Prosody goes on with a session whose wait has ended on a timer of no delay, and reads nothing more from it until then;
-- but its loop runs timers only once no connection has anything to say. Under a crowd that keeps it busy, a player who
-- had just logged in, or entered a room, would wait for the crowd to pause, for seconds. So a session goes on with
-- its answer at once, here in the loop, where every other connection has its turn too.
local function at_once(task)
	task();
end

-- As Prosody sets it at start.
local function on_next_tick(task)
	return timer.add_task(0, task);
end

local function go_on(resume, answer)
	async.set_nexttick(at_once);
	local ok, err = pcall(resume, answer);
	async.set_nexttick(on_next_tick);
	if not ok then
		module:log("error", "A session has failed on its answer: %s", err);
	end
end

local function forget_all()
	local orphans = waiting;
	waiting = {};
	for _, resume in pairs(orphans) do
		go_on(resume, REFUSED);
	end
end

local listener = {};

local function take(line)
	local answer = json.decode(line);
	local resume = type(answer) == "table" and waiting[answer.id];
	if resume then
		waiting[answer.id] = nil;
		go_on(resume, answer);
	end
end

function listener.onincoming(_, data)
	local text, start = unread .. data, 1;
	for stop in text:gmatch("()\n") do
		take(text:sub(start, stop - 1));
		start = stop + 1;
	end
	unread = text:sub(start);
end

-- The line is quiet whenever nobody logs in.
function listener.onreadtimeout()
	return true;
end

function listener.ondisconnect(_, reason)
	module:log("error", "The line to the game's server has broken: %s", reason);
	link = nil;
	forget_all();
end

-- Prosody's connections take the socket for a TCP one, and set TCP's options, which a local socket lacks.
local function without_tcp_options(socket)
	local methods = {
		setoption = function (_, ...)
			return pcall(socket.setoption, socket, ...);
		end;
	};
	return setmetatable(methods, {
		__index = function (_, name)
			local method = socket[name];
			return method and function (_, ...)
				return method(socket, ...);
			end;
		end;
	});
end

local function connect()
	local path = os.getenv("HAUNTDASH_CHAT_LINK");
	local socket = unix.stream();
	local ok, err = socket:connect(path);
	if not ok then
		error(("Cannot reach the game's server at %s: %s"):format(path, err));
	end
	socket:settimeout(0);
	link = assert(server.wrapclient(without_tcp_options(socket), path, 0, listener));
end

local function send(question)
	if not link then
		return false;
	end
	link:write(json.encode(question) .. "\n");
	return true;
end

-- Waits for the answer. Prosody handles each stanza within a session's own thread, where a wait is possible; anywhere
-- else the question is refused rather than holding up the whole server.
function ask(question)
	if not async.ready() then
		module:log("error", "Cannot wait for the game's server outside a session: %s", question.op);
		return REFUSED;
	end
	last_number = last_number + 1;
	question.id = last_number;
	local wait, done = async.waiter();
	local answer = REFUSED;
	waiting[question.id] = function (given)
		answer = given;
		done();
	end;
	if not send(question) then
		waiting[question.id] = nil;
		return REFUSED;
	end
	wait();
	return answer;
end

connect();

module:hook("server-started", function ()
	send { op = "started" };
end);

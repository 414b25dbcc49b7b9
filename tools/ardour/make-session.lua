-- Makes a session with one stereo audio track and Wendrel on it, on the Dummy backend.
-- Run through ardour7-lua with the session's folder and name as arguments.
local folder, name = arg[1], arg[2]

AudioEngine:set_backend ("None (Dummy)", "", "")
AudioEngine:start (false)

local session = create_session (folder, name, 48000)
assert (session, "could not create the session")

local tracks = session:new_audio_track (2, 2, nil, 1, "Audio", -1, ARDOUR.TrackMode.Normal, true)
local route = tracks:front ():to_route ()

local plugin = ARDOUR.LuaAPI.new_plugin (session, "Wendrel", ARDOUR.PluginType.VST3, "")
assert (not plugin:isnil (), "Wendrel was not found on the VST3 path")
route:add_processor_by_index (plugin, 0, nil, true)

session:save_state ("", false, false, false, false, false)
close_session ()
print ("session made")

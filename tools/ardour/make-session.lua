-- Makes a session with one stereo audio track and Wendrel on it, on the Dummy backend.
-- Run through ardour7-lua with the session's folder and name as arguments, and optionally
-- "automation": Speed Sync off and a staircase on Speed Free that Ardour plays back.
local folder, name, option = arg[1], arg[2], arg[3]

AudioEngine:set_backend ("None (Dummy)", "", "")
AudioEngine:start (false)

local session = create_session (folder, name, 48000)
assert (session, "could not create the session")

local tracks = session:new_audio_track (2, 2, nil, 1, "Audio", -1, ARDOUR.TrackMode.Normal, true)
local route = tracks:front ():to_route ()

local plugin = ARDOUR.LuaAPI.new_plugin (session, "Wendrel", ARDOUR.PluginType.VST3, "")
assert (not plugin:isnil (), "Wendrel was not found on the VST3 path")
route:add_processor_by_index (plugin, 0, nil, true)

-- Ardour numbers a VST3 plug-in's parameters in order and holds their normalised values.
local function parameter (wanted)
    local p = plugin:to_plugininsert ():plugin (0)
    for i = 0, p:parameter_count () - 1 do
        if p:parameter_label (i) == wanted then return i end
    end
    error ("no parameter " .. wanted)
end

if option == "automation" then
    assert (ARDOUR.LuaAPI.set_processor_param (plugin, parameter ("Speed Sync"), 0))

    -- 1000 ms to 5000 ms in steps of 250 ms every 1.5 s, over again every 25.5 s for
    -- ten minutes. Steps keep each value long enough to read, and an old value written
    -- back stands out from the new one by a whole step.
    local free = parameter ("Speed Free")
    local control = plugin:to_automatable ():automation_control (
        Evoral.Parameter (ARDOUR.AutomationType.PluginAutomation, 0, free), false)
    local list = control:alist ()
    list:set_interpolation (Evoral.InterpolationStyle.Discrete)
    local rate = session:nominal_sample_rate ()
    for step = 0, 399 do
        local ms = 1000 + 250 * (step % 17)
        -- The plug-in's range: 200 ms to 10000 ms with a skew of 0.4.
        local normalised = ((ms - 200) / 9800) ^ 0.4
        list:add (Temporal.timepos_t (math.floor (step * 1.5 * rate)), normalised, false, false)
    end
    control:set_automation_state (ARDOUR.AutoState.Play)

    -- A bus that only holds what speed-watch.lua finds (its script is in the private
    -- configuration's scripts folder): a session script has no other way out.
    local buses = session:new_audio_route (2, 2, nil, 1, "Speed watch", ARDOUR.PresentationInfo.Flag.AudioBus, -1)
    local box = ARDOUR.LuaAPI.new_luaproc (session, "Speed Watch Box")
    assert (not box:isnil (), "Speed Watch Box was not found")
    buses:front ():add_processor_by_index (box, 0, nil, true)
end

session:save_state ("", false, false, false, false, false)
close_session ()
print ("session made")

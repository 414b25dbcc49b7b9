-- A session script: Ardour runs it at the start of every process cycle, before the tracks,
-- so it sees a value that Wendrel's editor wrote to the host before the automation plays
-- over it in the cycle. It counts the cycles in which the plug-in's free speed, as Ardour
-- last heard it, is not the value the automation played last, and keeps the last such
-- value in the Speed Watch Box on the "Speed watch" bus (a session script's
-- print reaches no log). caption-automation.sh puts it into the session file.
local track, insert, index, list, box
local strays = 0
local rate = Session:nominal_sample_rate ()

-- The plug-in's range: 200 ms to 10000 ms with a skew of 0.4.
local function ms (normalised) return 200 + 9800 * normalised ^ 2.5 end

local function find ()
    for route in Session:get_routes ():iter () do
        local processor = route:nth_plugin (0)
        if not processor:isnil () and processor:display_name () == "Speed Watch Box" then
            box = processor
        elseif not processor:isnil () and processor:display_name () == "Wendrel" then
            local plugin = processor:to_plugininsert ():plugin (0)
            for i = 0, plugin:parameter_count () - 1 do
                if plugin:parameter_label (i) == "Speed Free" then
                    track = route
                    insert = processor:to_plugininsert ()
                    index = i
                    list = processor:to_automatable ():automation_control (
                        Evoral.Parameter (ARDOUR.AutomationType.PluginAutomation, 0, i), false):alist ()
                end
            end
        end
    end
end

return function (n_samples)
    if not (list and box) then
        find ()
        if not (list and box) then return end
    end
    if not Session:transport_rolling () then return end

    -- A track plays the automation ahead of the playhead by its playback latency, and
    -- leaves the plug-in with the value at the end of the block it played.
    local position = Session:transport_sample ()
    local ahead = position + track:playback_latency (false)
    local plugin = ARDOUR.LuaAPI.get_plugin_insert_param (insert, index)
    local played = list:eval (Temporal.timepos_t (math.max (0, ahead - 1)))
    local coming = list:eval (Temporal.timepos_t (ahead))
    if math.abs (plugin - played) > 1e-5 and math.abs (plugin - coming) > 1e-5 then
        strays = strays + 1
        ARDOUR.LuaAPI.set_processor_param (box, 0, strays)
        ARDOUR.LuaAPI.set_processor_param (box, 1, ms (plugin))
        ARDOUR.LuaAPI.set_processor_param (box, 2, ms (played))
        ARDOUR.LuaAPI.set_processor_param (box, 3, position / rate)
    end
end

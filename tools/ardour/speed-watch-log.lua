-- A callback hook of Ardour's GUI, on every signal a hook can have: ten times a second it
-- writes a line with Wendrel's free speed in ms as the automation has it at the playhead,
-- as Ardour's control holds it and as Ardour last heard it from the plug-in, and what the
-- Speed Watch Box holds; and a line whenever the session's dirty state changes (a value the
-- plug-in sends to the host makes the session dirty, automation does not). Each line starts
-- with the seconds of /proc/uptime, the clock the pictures are logged with.
-- caption-automation.sh puts it into the private configuration's ui_scripts, with the log's
-- path as the argument "log".
local args = ...
local file = assert (io.open (args.log, "w"))
local insert, index, control, box

local function ms (normalised) return 200 + 9800 * normalised ^ 2.5 end

local function uptime ()
    local f = io.open ("/proc/uptime")
    local seconds = f:read ("n")
    f:close ()
    return seconds
end

local function find ()
    for route in Session:get_routes ():iter () do
        local processor = route:nth_plugin (0)
        if not processor:isnil () and processor:display_name () == "Speed Watch Box" then
            box = processor
        elseif not processor:isnil () and processor:display_name () == "Wendrel" then
            local plugin = processor:to_plugininsert ():plugin (0)
            for i = 0, plugin:parameter_count () - 1 do
                if plugin:parameter_label (i) == "Speed Free" then
                    insert = processor:to_plugininsert ()
                    index = i
                    control = processor:to_automatable ():automation_control (
                        Evoral.Parameter (ARDOUR.AutomationType.PluginAutomation, 0, i), false)
                end
            end
        end
    end
end

return function (signal, ref, ...)
    if signal == LuaSignal.DirtyChanged then
        file:write (string.format ("%.2f session dirty state changed\n", uptime ()))
    elseif signal == LuaSignal.LuaTimerDS then
        if not (control and box) then
            find ()
            if not (control and box) then return end
        end
        local position = Session:transport_sample ()
        local get = ARDOUR.LuaAPI.get_processor_param
        file:write (string.format (
            "%.2f t=%.3f s rolling=%s automation=%.1f control=%.1f plugin=%.1f strays=%d last-stray=%.1f (automation %.1f, t=%.3f s)\n",
            uptime (), position / Session:nominal_sample_rate (), tostring (Session:transport_rolling ()),
            ms (control:alist ():eval (Temporal.timepos_t (position))), ms (control:get_value ()),
            ms (ARDOUR.LuaAPI.get_plugin_insert_param (insert, index)),
            get (box, 0), get (box, 1), get (box, 2), get (box, 3)))
    end
    file:flush ()
end

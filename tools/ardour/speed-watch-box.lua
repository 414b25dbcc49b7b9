ardour {
	["type"]    = "dsp",
	name        = "Speed Watch Box",
	category    = "Utility",
	license     = "MIT",
	author      = "Tremmik",
	description = [[Holds what speed-watch.lua found, where Ardour's GUI and the session file can read it; passes audio through]]
}

function dsp_ioconfig ()
	return { { audio_in = -1, audio_out = -1 } }
end

function dsp_params ()
	return {
		{ ["type"] = "input", name = "Strays", min = 0, max = 10000000, default = 0, integer = true },
		{ ["type"] = "input", name = "Last stray ms", min = 0, max = 20000, default = 0 },
		{ ["type"] = "input", name = "Last stray automation ms", min = 0, max = 20000, default = 0 },
		{ ["type"] = "input", name = "Last stray at s", min = 0, max = 100000, default = 0 },
	}
end

function dsp_run (ins, outs, n_samples)
	for c = 1, #outs do
		if ins[c] ~= outs[c] then
			ARDOUR.DSP.copy_vector (outs[c], ins[c], n_samples)
		end
	end
end

#pragma once

#include "AAX/Interface/AAX_Exports.h"

#include <dlfcn.h>

// The built AAX module, loaded once per test run as a host loads it and never unloaded.
struct AAXModule
{
    static AAXModule& get()
    {
        static AAXModule module;
        return module;
    }

    void* symbol (const char* name) const { return handle != nullptr ? dlsym (handle, name) : nullptr; }

    AAX_Result registerPlugin (AAX_IHostCollection* collection, void** definition) const
    {
        const auto registerProc = reinterpret_cast<AAX_RegisterPluginProc> (symbol ("ACFRegisterPlugin"));
        return registerProc != nullptr ? registerProc (collection, definition) : AAX_ERROR_NOT_OFFERED;
    }

    void* handle = dlopen (WENDREL_AAX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
};

#pragma once

// What a host creates from a registered effect: a plug-in instance, its view, and the
// native processing procedure that it calls with each instance's processing context.

#include "AAX_Types.h"

// What the host tells an instance about its setting. Called from any thread, the audio thread
// included, so an implementation must answer without waiting.
class AAX_IHostContext
{
public:
    virtual ~AAX_IHostContext() = default;

    virtual AAX_Result GetSampleRate (double* sampleRate) const = 0;
    virtual AAX_Result GetMaxBufferLength (int32_t* numSamples) const = 0;
    virtual AAX_Result GetInputStemFormat (AAX_StemFormat* format) const = 0;
    virtual AAX_Result GetOutputStemFormat (AAX_StemFormat* format) const = 0;
    virtual AAX_Result GetTempo (double* beatsPerMinute) const = 0; // fails when the host has no tempo
    virtual AAX_Result IsTransportPlaying (bool* isPlaying) const = 0;
};

// Made by the procedure with id AAX_ProcPtrID::createProcessor; the host deletes it.
class AAX_IPlugInInstance
{
public:
    virtual ~AAX_IPlugInInstance() = default;

    // The context must outlive the instance.
    virtual AAX_Result Initialize (AAX_IHostContext* context) = 0;
    // Fills a private-data field of this instance's processing context. Called after Initialize:
    // a context filled before it stays silent.
    virtual AAX_Result InitializePrivateData (AAX_CFieldIndex field, void* data, uint32_t sizeInBytes) = 0;

    virtual AAX_Result GetStateSize (uint32_t* sizeInBytes) = 0;
    virtual AAX_Result GetState (void* data, uint32_t sizeInBytes) = 0;
    virtual AAX_Result SetState (const void* data, uint32_t sizeInBytes) = 0;
};

// Made by the procedure with id AAX_ProcPtrID::createGUI; the host deletes it.
class AAX_IPlugInView
{
public:
    virtual ~AAX_IPlugInView() = default;

    // The instance must outlive the view.
    virtual AAX_Result Connect (AAX_IPlugInInstance* instance) = 0;
    virtual AAX_Result CreateViewContents (int32_t* width, int32_t* height) = 0;
    virtual AAX_Result DeleteViewContents() = 0;
};

using AAX_CreationProc = void* (*) ();

// One instance's processing context: the host's pointer for each registered field, by field index.
//   audio input:          const float* const*  (one pointer per input channel)
//   audio output:         float* const*        (one pointer per output channel)
//   audio buffer length:  const int32_t*       (samples in this call)
//   data input port:      const void*          (the port's latest data)
//   MIDI node:            void*                (the host's node)
//   private data:         void*                (filled by InitializePrivateData)
//   meters:               float*               (one value per meter)
//   side-chain input:     const int32_t*       (the side-chain's channel index)
using AAX_ProcessingContext = void* const*;

using AAX_NativeProcessProc = void (*) (const AAX_ProcessingContext* contexts, int32_t numContexts);

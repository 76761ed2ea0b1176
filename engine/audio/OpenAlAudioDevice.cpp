/*
 * Plays the collected voices through OpenAL, with one source per voice id and one buffer per clip.
 * Each Update gets the complete list of voices: sources missing from it are ended, new ids get a
 * source, and the rest have their settings refreshed. Buffers are shared between voices and freed
 * last, once neither a voice nor the clip needs them. OpenAL reports errors through a flag that
 * stays set until read, so the code clears it before the calls it wants to check.
 */
#include "engine/audio/OpenAlAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

/// alsa-lib's error handler (snd_lib_error_handler_t): takes every line it would print and drops it.
void DropAlsaLine(const char*, int, const char*, int, const char*, ...) {}

uint64_t ClipKey(const AudioClip& clip) {
    // Index in the upper 32 bits, generation in the lower: index 3 with generation 2 gives
    // 12884901890.
    return uint64_t(clip.Id().index) << 32 | clip.Id().generation;
}

} // namespace

// Everything that belongs to the open device. `sources` and `sourceClip` have the same voice ids
// as keys, so entries must be added and removed in both together.
struct OpenAlAudioDevice::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::string name;
    struct Buffer {
        ObjectId clip;
        ALuint buffer = 0;
    };
    std::map<uint64_t, Buffer> buffers;      // by clip
    std::map<uint64_t, ALuint> sources;      // by voice id
    std::map<uint64_t, uint64_t> sourceClip; // voice id -> clip key
    bool warnedSources = false;

    // The buffer of `clip`, made on first use; 0 when it cannot be made.
    ALuint BufferOf(const AudioClip& clip) {
        const uint64_t key = ClipKey(clip);
        if (auto it = buffers.find(key); it != buffers.end())
            return it->second.buffer;
        const std::vector<int16_t>& samples = clip.samples();
        const int channels = clip.channels();
        std::vector<int16_t> mixed;
        const std::vector<int16_t>* data = &samples;
        // OpenAL's core formats stop at stereo, so each frame is averaged into one sample. Four
        // channels of 100, 200, 300 and 401 sum to 1001 and give 250. Dividing by the channel
        // count keeps the result within 16 bits.
        if (channels > 2) {
            mixed.resize(samples.size() / static_cast<size_t>(channels));
            for (size_t f = 0; f < mixed.size(); ++f) {
                int sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += samples[f * static_cast<size_t>(channels) + static_cast<size_t>(c)];
                mixed[f] = static_cast<int16_t>(sum / channels);
            }
            data = &mixed;
        }
        // Clears any older error, so the check below sees only the buffer's creation.
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        // Nothing is stored on this path, so a later Update tries again, unlike refused samples
        // below.
        if (alGetError() != AL_NO_ERROR)
            return 0;
        alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data->data(),
                     static_cast<ALsizei>(data->size() * sizeof(int16_t)), clip.sampleRate());
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            Log::Error("Audio: the sound device refused the samples of clip \"" + clip.Describe() + "\"");
            buffers[key] = {clip.Id(), 0}; // not tried again
            return 0;
        }
        buffers[key] = {clip.Id(), buffer};
        return buffer;
    }

    // The voice must be in `sources`, because operator[] would otherwise insert an entry. The id
    // is taken by value, since the destructor passes the key of the very entry that is erased
    // here.
    void EndSource(uint64_t voice) {
        ALuint source = sources[voice];
        alSourceStop(source);
        alDeleteSources(1, &source);
        sources.erase(voice);
        sourceClip.erase(voice);
    }

    void FreeUnusedBuffers() {
        for (auto it = buffers.begin(); it != buffers.end();) {
            // A clip can be gone while its sound still plays; OpenAL does not delete a buffer that
            // is attached to a source, so both conditions must hold. Entries with buffer 0, kept
            // for refused clips, are dropped the same way.
            const bool inUse = std::any_of(sourceClip.begin(), sourceClip.end(),
                                           [&](const auto& s) { return s.second == it->first; });
            if (!inUse && !Object::Find(it->second.clip)) {
                if (it->second.buffer)
                    alDeleteBuffers(1, &it->second.buffer);
                it = buffers.erase(it);
            } else {
                ++it;
            }
        }
    }
};

void OpenAlAudioDevice::QuietLibraryLogs() {
    // The static initialiser runs the body once per process, however many devices are opened.
    static const bool quiet = [] {
        // Someone who asks for OpenAL Soft's log gets it, and alsa-lib's lines with it.
        if (const char* level = std::getenv("ALSOFT_LOGLEVEL"); level && *level)
            return false;
        // Read by OpenAL Soft when it first opens a device.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        // The library OpenAL Soft loads for its ALSA backend, loaded first and never unloaded, so that
        // the handler set here is the one it runs with.
        if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
            using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
            using SetHandler = int (*)(Handler);
            if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
                set(&DropAlsaLine);
        }
        return true;
    }();
    (void)quiet;
}

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(std::string& error) {
    QuietLibraryLogs();
    auto state = std::make_unique<State>();
    state->device = alcOpenDevice(nullptr);
    if (!state->device) {
        error = "no sound device can be opened";
        return nullptr;
    }
    state->context = alcCreateContext(state->device, nullptr);
    // A context that was created but cannot be made current still has to be destroyed before the
    // device is closed.
    if (!state->context || !alcMakeContextCurrent(state->context)) {
        if (state->context)
            alcDestroyContext(state->context);
        alcCloseDevice(state->device);
        error = "the sound device gives no playback context";
        return nullptr;
    }
    state->name = "OpenAL default output";
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    // Starts the first Update without a leftover error.
    alGetError();
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(std::move(state)));
}

OpenAlAudioDevice::OpenAlAudioDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    // OpenAL calls act on the current context, so this device's own must be current for the
    // deletions. Sources go before the buffers attached to them, then the context is released and
    // destroyed, and the device is closed last.
    alcMakeContextCurrent(state_->context);
    while (!state_->sources.empty())
        state_->EndSource(state_->sources.begin()->first);
    for (auto& [key, b] : state_->buffers)
        if (b.buffer)
            alDeleteBuffers(1, &b.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(state_->context);
    alcCloseDevice(state_->device);
}

std::string OpenAlAudioDevice::Name() const {
    return state_->name;
}

bool OpenAlAudioDevice::Update(const std::vector<Voice>& voices, bool heard) {
    State& s = *state_;
    alGetError();
    alListenerf(AL_GAIN, heard ? 1.0f : 0.0f);
    alListener3f(AL_POSITION, 0, 0, 0);

    // Ids are collected first, because EndSource erases from the map being walked.
    std::vector<uint64_t> ended;
    for (auto& [id, source] : s.sources)
        if (std::none_of(voices.begin(), voices.end(), [&](const Voice& v) { return v.id == id; }))
            ended.push_back(id);
    for (uint64_t id : ended)
        s.EndSource(id);

    for (const Voice& v : voices) {
        if (!v.clip || v.clip->frames() == 0)
            continue;
        auto it = s.sources.find(v.id);
        // Buffer and start time are set only when the voice is new. Afterwards OpenAL keeps its
        // own position and v.time is not read, which is why a jump needs a new voice id.
        if (it == s.sources.end()) {
            const ALuint buffer = s.BufferOf(*v.clip);
            if (!buffer)
                continue;
            alGetError();
            ALuint source = 0;
            alGenSources(1, &source);
            // The voice gets no map entry, so each later Update tries again and, once a source is
            // free, starts it at the time reached by then. The warning is logged once per device.
            if (alGetError() != AL_NO_ERROR) { // too many voices at once: this one is not heard
                if (!s.warnedSources)
                    Log::Warning("Audio: the sound device has no more voices; clip \"" + v.clip->Describe() +
                                 "\" and others beyond the limit are not heard");
                s.warnedSources = true;
                continue;
            }
            alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcef(source, AL_SEC_OFFSET, std::clamp(v.time, 0.0f, v.clip->length()));
            it = s.sources.emplace(v.id, source).first;
            s.sourceClip[v.id] = ClipKey(*v.clip);
        }
        const ALuint source = it->second;
        alSourcef(source, AL_GAIN, std::clamp(v.gain, 0.0f, 1.0f));
        // OpenAL's pitch is meant to be above zero. A source at pitch 0 arrives marked paused, so
        // the floor of 0.01 is not heard.
        alSourcef(source, AL_PITCH, std::max(v.pitch, 0.01f));
        alSourcei(source, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
        alSource3f(source, AL_POSITION, v.position.x, v.position.y, -v.position.z); // OpenAL looks down -z
        ALint state = AL_INITIAL;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        // A voice that is paused from the start stays in the initial state until it is released. A
        // stopped source has played to its end and is left alone; playing it again would repeat
        // the sound until its id leaves the list.
        if (v.paused && state == AL_PLAYING)
            alSourcePause(source);
        else if (!v.paused && (state == AL_INITIAL || state == AL_PAUSED))
            alSourcePlay(source);
    }
    s.FreeUnusedBuffers();
    // An error still unread here counts as a device failure, and the audio system then switches to
    // silence.
    return alGetError() == AL_NO_ERROR;
}

} // namespace engine

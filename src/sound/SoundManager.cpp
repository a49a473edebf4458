/*
 * Keeps a table of registered sounds and a table of the channels now playing, both by id, and
 * drives volume, fades and stops through the second. playSound starts a channel and wraps it in a
 * Playing record, which the other operations look up through findPlaying or requirePlaying and
 * which forget takes out again. Music runs through playMusicLoop, which leads to crossFade or
 * fadeIn and from there to tweenVolume. The wanted volume lives in the record and the heard one on
 * the channel, so muting can silence a channel without losing its level.
 */
#include "sound/SoundManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/animation/Juggler.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/system/Engine.h"
#include "vq/math/VQMath.h"

namespace korvath {

namespace {

// An effect asked for again at 0.03 s into its own playback is dropped; from 0.05 s on it starts
// anew.
constexpr double SAME_EFFECT_GAP_SECONDS = 0.05;
constexpr double VOLUME_CHANGE_SECONDS = 0.2;
constexpr int GAME_LOOP_COUNT = 4;
// Both only need to outlast any session.
constexpr int LOOP_REPETITIONS = 999999;
constexpr int CROSS_FADED_LOOP_REPETITIONS = 99999;

platform::Juggler& scheduler() {
    return platform::Engine::current().juggler();
}

}  // namespace

/// The channel that the manager follows for one id. Its fade, its stop and its listener are tied to it.
struct SoundManager::Playing : platform::Disposable {
    std::shared_ptr<platform::SoundChannel> channel;
    double volume = 1;  ///< what it has when not muted
    // Set by crossFade and kept here so that a later cross-fade of the same sound can cancel it.
    platform::Juggler::Handle pendingStop;

    // A transform is set as a whole, so the present pan is read back and passed along.
    void setChannelVolume(double heard) const { channel->setSoundTransform({heard, channel->soundTransform().pan}); }

    void setVolume(double wanted) {
        volume = wanted;
        setChannelVolume(wanted);
    }
};

// An id that is already registered gets the new sound in place of the old one.
void SoundManager::addSound(std::string_view id, std::shared_ptr<platform::Sound> sound) {
    sounds_[std::string(id)] = std::move(sound);
}

void SoundManager::removeSound(std::string_view id) {
    const auto found = sounds_.find(id);
    if (found == sounds_.end()) {
        throw std::invalid_argument("The sound you are trying to remove is not in the sound manager");
    }
    // Without this the id would still count as playing although it is no longer registered.
    forget(id);
    sounds_.erase(found);
}

void SoundManager::playSound(std::string_view id, double volume, int repetitions, double panning) {
    const auto found = sounds_.find(id);
    if (found == sounds_.end()) {
        throw std::invalid_argument(
            fmt::format("The sound you are trying to play ({}) is not in the Sound Manager. "
                        "Try adding it to the Sound Manager first.",
                        id));
    }
    // A sound started while muted really plays, at volume 0, so that unmuting brings it in at its
    // current position.
    auto channel = found->second->play(repetitions, {isMuted_ ? 0 : volume, panning});
    // Leaving before forget keeps an earlier channel of this id under control when no new one
    // could be had.
    if (!channel) return;

    auto playing = std::make_shared<Playing>();
    playing->channel = std::move(channel);
    playing->volume = volume;
    // The callback outlives this call, so it holds its own copy of the id instead of the caller's
    // view.
    playing->channel->onComplete(playing, [this, id = found->first] { forget(id); });
    // The old record must go first: emplace would not replace it, and its completion callback
    // would remove the new record.
    forget(id);
    currPlayingSounds_.emplace(id, std::move(playing));
}

void SoundManager::playFxSound(std::string_view id) {
    const Playing* playing = findPlaying(id);
    if (!playing || playing->channel->position() >= SAME_EFFECT_GAP_SECONDS) playSound(id, volumeFx_);
}

void SoundManager::playMusicLoop(std::string_view id) {
    const std::string next =
        id.empty() ? fmt::format("music_game_{}", vq::VQMath::randomInt(0, GAME_LOOP_COUNT)) : std::string(id);
    // Asking for the running loop again must not restart it. A current loop that has ended, or got
    // no channel, is started afresh.
    if (next == currentMusicLoopId_ && soundIsPlaying(next)) return;

    if (soundIsPlaying(currentMusicLoopId_)) {
        crossFade(currentMusicLoopId_, next, FADE_SECONDS, volumeMusic_, CROSS_FADED_LOOP_REPETITIONS);
    } else {
        fadeIn(next, volumeMusic_, FADE_SECONDS, LOOP_REPETITIONS);
    }
    // Set last, so that an unregistered id, which throws above, leaves the current loop as it was.
    currentMusicLoopId_ = next;
}

void SoundManager::stopSound(std::string_view id) {
    // The channel must be stopped before forget, which lets go of a channel without silencing it.
    if (const Playing* playing = findPlaying(id)) playing->channel->stop();
    forget(id);
}

void SoundManager::stopAllSounds() {
    while (!currPlayingSounds_.empty()) stopSound(currPlayingSounds_.begin()->first);
}

void SoundManager::setVolume(std::string_view id, double volume) {
    requirePlaying(id, fmt::format("This sound (id = {} ) is not currently playing", id)).setVolume(volume);
}

void SoundManager::tweenVolume(std::string_view id, double volume, double seconds) {
    Playing* playing = findPlaying(id);
    if (!playing) return;

    // The newest fade alone decides: an older one left running would drag the volume back to its own end, so that
    // music turned down during its fade-in came up again.
    scheduler().removeTweens(playing);
    // The tween moves the remembered volume, and each update copies it to the channel unless
    // muted. A fade from 0 to 0.55 thus advances in silence, and unmuting halfway picks up the
    // level reached by then.
    scheduler().tween(playing, seconds).value(playing->volume, volume).onUpdate(playing, [this, playing] {
        if (!isMuted_) playing->setChannelVolume(playing->volume);
    });
}

void SoundManager::crossFade(std::string_view outgoingId, std::string_view incomingId, double seconds,
                             double incomingVolume, int incomingRepetitions) {
    // The incoming sound comes first: if its id is unknown, the exception leaves the outgoing one
    // playing untouched.
    fadeIn(incomingId, incomingVolume, seconds, incomingRepetitions);

    if (Playing* outgoing = findPlaying(outgoingId)) {
        tweenVolume(outgoingId, 0, seconds);
        // The stop of an earlier cross-fade would cut this one short.
        outgoing->pendingStop.cancel();
        // The id is checked when the delay ends. If loop A fades to B and the player returns to A
        // after 1 s, A's stop still fires at 2 s but finds A current and spares it.
        outgoing->pendingStop = scheduler().delayCall(outgoing, seconds, [this, id = std::string(outgoingId)] {
            if (id != currentMusicLoopId_) stopSound(id);
        });
    }
}

void SoundManager::setGlobalVolume(double volume) {
    for (const auto& [id, playing] : currPlayingSounds_) playing->setVolume(volume);
}

void SoundManager::muteAll(bool mute) {
    if (mute == isMuted_) return;
    isMuted_ = mute;
    // Unmuting restores each sound's own remembered volume, including any progress its fade made
    // meanwhile.
    for (const auto& [id, playing] : currPlayingSounds_) playing->setChannelVolume(mute ? 0 : playing->volume);
}

void SoundManager::setVolumeMusic(double volume) {
    volumeMusic_ = volume;
    tweenVolume(currentMusicLoopId_, volume, VOLUME_CHANGE_SECONDS);
}

std::shared_ptr<platform::SoundChannel> SoundManager::getSoundChannel(std::string_view id) const {
    const auto complaint =
        "You are trying to get a non-existent soundChannel. Play the sound first in order to assign a channel.";
    return requirePlaying(id, complaint).channel;
}

platform::SoundTransform SoundManager::getSoundTransform(std::string_view id) const {
    const auto complaint =
        "You are trying to get a non-existent soundTransform. Play the sound first in order to assign a transform.";
    return requirePlaying(id, complaint).channel->soundTransform();
}

// Gives the remembered volume. While muted this may be 0.55 although the channel's transform says
// 0.
double SoundManager::getSoundVolume(std::string_view id) const {
    const auto complaint =
        "You are trying to get a non-existent volume. Play the sound first in order to assign a volume.";
    return requirePlaying(id, complaint).volume;
}

void SoundManager::onDispose() {
    stopAllSounds();
    sounds_.clear();
}

// The pointer belongs to the table and is good only until the id is forgotten or played again.
SoundManager::Playing* SoundManager::findPlaying(std::string_view id) const {
    const auto found = currPlayingSounds_.find(id);
    return found == currPlayingSounds_.end() ? nullptr : found->second.get();
}

SoundManager::Playing& SoundManager::requirePlaying(std::string_view id, const std::string& complaint) const {
    Playing* playing = findPlaying(id);
    if (!playing) throw std::invalid_argument(complaint);
    return *playing;
}

void SoundManager::fadeIn(std::string_view id, double volume, double seconds, int repetitions) {
    // The repetitions count only for a sound started here; one already playing keeps those it was
    // started with.
    if (!soundIsPlaying(id)) playSound(id, 0, repetitions);
    tweenVolume(id, volume, seconds);
}

void SoundManager::forget(std::string_view id) {
    const auto found = currPlayingSounds_.find(id);
    if (found == currPlayingSounds_.end()) return;
    found->second->dispose();
    currPlayingSounds_.erase(found);
}

}  // namespace korvath

#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/SoundTransform.h"
#include "platform/system/Disposable.h"

namespace platform {
class FileQueue;
class Sound;
class SoundChannel;
}  // namespace platform

namespace korvath {

class AbstractInteractive;
class Bonus;

/// Every sound of the game by id: music loops ("music_…") that cross-fade, and effects ("sfx_…").
///
/// The manager follows one channel per id. Playing an id again lets the earlier channel ring out, no
/// longer faded or stopped from here. Fades run on the main scheduler, so they go on while a level is
/// paused. Asking for an id that is not registered, or not playing, throws `std::invalid_argument`
/// unless the operation says otherwise.
class SoundManager final : public platform::Disposable {
public:
    /// Build switch: take the effects from loose MP3 files instead of the embedded data.
    static constexpr bool LOAD_EXTERNAL_SOUNDS = false;
    /// The ids of all effects.
    static const std::span<const std::string_view> EXTERNAL_SOUNDS_LIST;
    static constexpr double FADE_SECONDS = 2;

    // The registry (SoundRegistry.cpp).
    static void enqueueExternalSounds(platform::FileQueue& assets);
    /// `assets` is only consulted with `LOAD_EXTERNAL_SOUNDS`.
    void addAllSounds(const platform::FileQueue& assets);
    void addEmbeddedSounds();
    /// An effect whose file is missing keeps the sound that it has.
    void addExternalSounds(const platform::FileQueue& assets);
    void addSound(std::string_view id, std::shared_ptr<platform::Sound> sound);
    /// A channel that is playing the sound rings out.
    void removeSound(std::string_view id);
    bool soundIsAdded(std::string_view id) const { return sounds_.contains(id); }
    bool soundIsPlaying(std::string_view id) const { return currPlayingSounds_.contains(id); }

    // Playing.
    /// Does nothing when every channel is busy.
    void playSound(std::string_view id, double volume = 1, int repetitions = 1, double panning = 0);
    /// Plays an effect at the effects volume, unless the same one has only just started.
    void playFxSound(std::string_view id);
    /// Fades over to a loop; without an id, to one of the mission loops by chance.
    void playMusicLoop(std::string_view id = "");
    /// Does nothing when the sound is not playing.
    void stopSound(std::string_view id);
    void stopAllSounds();
    const std::string& currentMusicLoopId() const { return currentMusicLoopId_; }

    // Volumes.
    void setVolume(std::string_view id, double volume);
    /// Does nothing when the sound is not playing. It replaces an earlier fade of that sound.
    void tweenVolume(std::string_view id, double volume = 0, double seconds = FADE_SECONDS);
    /// Stops the outgoing sound at the end, unless it has become the current loop again by then.
    void crossFade(std::string_view outgoingId, std::string_view incomingId, double seconds = FADE_SECONDS,
                   double incomingVolume = 1, int incomingRepetitions = 1);
    void setGlobalVolume(double volume);
    /// Silences the channels but remembers their volumes, which go on fading.
    void muteAll(bool mute = true);
    bool isMuted() const { return isMuted_; }
    double volumeMusic() const { return volumeMusic_; }
    void setVolumeMusic(double volume);
    double volumeFx() const { return volumeFx_; }
    /// Applies to effects started from now on.
    void setVolumeFx(double volume) { volumeFx_ = volume; }

    std::shared_ptr<platform::SoundChannel> getSoundChannel(std::string_view id) const;
    platform::SoundTransform getSoundTransform(std::string_view id) const;
    double getSoundVolume(std::string_view id) const;

    // Game events (SoundChoice.cpp). Each plays the effect of the actor's class, if it has one.
    void playFxSoundBonus(const Bonus& bonus);
    void playFxSoundMonsterDamaged(const AbstractInteractive& monster);
    void playFxSoundMonsterKilled(const AbstractInteractive& monster);
    void playFxSoundMonsterShot(const AbstractInteractive& shooter);
    void playFxSoundBossKilled(const AbstractInteractive& bossOrSatellite);
    void playFxSoundBossRoar(const AbstractInteractive& boss);
    /// Bosses are hit all the time, so only some hits sound.
    void playFxSoundBossDamaged(const AbstractInteractive& boss);
    void playFxSoundHeroDamagedBullet(const AbstractInteractive& hero);
    void playFxSoundHeroDamagedMonster(const AbstractInteractive& hero);
    void playFxSoundHeroDamagedObstacle(const AbstractInteractive& hero);
    void playFxSoundHeroShot(const AbstractInteractive& heroOrCompanion);
    void playFxSoundSuperPowerRelease(const AbstractInteractive& companion);

private:
    struct Playing;
    template <class Value>
    using ById = std::map<std::string, Value, std::less<>>;

    void onDispose() override;
    /// Null when the sound is not playing.
    Playing* findPlaying(std::string_view id) const;
    /// Throws `complaint` when the sound is not playing.
    Playing& requirePlaying(std::string_view id, const std::string& complaint) const;
    /// A sound that is still playing rises from where it is.
    void fadeIn(std::string_view id, double volume, double seconds, int repetitions);
    /// Lets go of the sound's channel, and with it of its fade and its pending stop.
    void forget(std::string_view id);

    bool isMuted_ = false;
    ById<std::shared_ptr<platform::Sound>> sounds_;
    ById<std::shared_ptr<Playing>> currPlayingSounds_;
    double volumeMusic_ = 0.55;
    double volumeFx_ = 1;
    std::string currentMusicLoopId_;
};

}  // namespace korvath

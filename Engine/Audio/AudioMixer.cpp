/*
 * Works out how loud a group is at the moment of asking. FromJson builds and checks the tree;
 * groups and snapshots then stay at their addresses for the mixer's life, so the plain pointers
 * between them hold. VolumeDb takes an override if one is set, and otherwise blends from the
 * stored start volumes towards the target snapshot by the clock. Gain multiplies the results up
 * the parent chain.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Async/Task.h"
#include "Engine/Platform/JsonReader.h"

namespace Engine {

void AudioMixerSnapshot::TransitionTo(float seconds) { mixer_->TransitionToSnapshot(*this, seconds); }

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const nlohmann::json& doc, const std::string& file, std::string name) {
    JsonReader root(doc, file);
    root.ExpectObject();
    auto mixer = std::shared_ptr<AudioMixer>(new AudioMixer());
    mixer->name_ = std::move(name);

    JsonReader groups = root["groups"];
    if (groups.Size() == 0) groups.Fail("at least one group (the first is the master)");
    for (size_t i = 0; i < groups.Size(); ++i) {
        JsonReader g = groups[i];
        std::string gname = g["name"].String();
        if (mixer->FindGroup(gname)) g["name"].Fail("a group name not used before");
        auto group = std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(mixer.get(), gname));
        if (auto v = g.Optional("volume")) {
            group->baseVolumeDb_ = v->Float();
            if (group->baseVolumeDb_ < kSilentDb || group->baseVolumeDb_ > kMaxDb) v->Fail("decibels from -80 to 20");
        }
        if (auto p = g.Optional("parent")) {
            // Only groups already in the list are found, so a parent always precedes its child and
            // the chain Gain climbs cannot loop. The first group can therefore name no parent.
            auto parent = mixer->FindGroup(p->String());
            if (!parent) p->Fail("the name of a group listed before this one");
            // A plain pointer, since storing the shared handle would make the mixer keep itself
            // alive.
            group->parent_ = parent.get();
        } else if (i > 0) {
            // A later group without a parent hangs under the first one, so the master scales it
            // too.
            group->parent_ = mixer->groups_.front().get();
        }
        mixer->groups_.push_back(std::move(group));
    }
    if (auto exposed = root.Optional("exposed")) {
        exposed->ExpectObject();
        for (auto it = exposed->node().begin(); it != exposed->node().end(); ++it) {
            JsonReader target = (*exposed)[it.key()];
            auto g = mixer->FindGroup(target.String());
            if (!g) target.Fail("the name of a group");
            mixer->exposed_[it.key()] = g.get();
        }
    }
    if (auto snaps = root.Optional("snapshots")) {
        for (size_t i = 0; i < snaps->Size(); ++i) {
            JsonReader s = (*snaps)[i];
            auto snap = std::unique_ptr<AudioMixerSnapshot>(new AudioMixerSnapshot(mixer.get(), s["name"].String()));
            if (auto vols = s.Optional("volumes")) {
                vols->ExpectObject();
                for (auto it = vols->node().begin(); it != vols->node().end(); ++it) {
                    JsonReader v = (*vols)[it.key()];
                    // Checked here because SnapshotValue falls back silently when a name does not
                    // match, which would hide a misspelling.
                    if (!mixer->FindGroup(it.key())) v.Fail("a volume for a group of this mixer");
                    float db = v.Float();
                    if (db < kSilentDb || db > kMaxDb) v.Fail("decibels from -80 to 20");
                    snap->volumes_[it.key()] = db;
                }
            }
            mixer->snapshots_.push_back(std::move(snap));
        }
    }
    // With no snapshots at all the target stays null and groups use their base volumes.
    if (auto start = root.Optional("startSnapshot")) {
        auto s = mixer->FindSnapshot(start->String());
        if (!s) start->Fail("the name of a snapshot");
        mixer->target_ = s.get();
    } else if (!mixer->snapshots_.empty()) {
        mixer->target_ = mixer->snapshots_.front().get();
    }
    return mixer;
}

// The returned pointer aims at the group but counts references on the mixer; the group itself
// stays owned by groups_. The mixer must be held by a shared_ptr for this to work.
std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    for (auto& g : groups_)
        if (g->name() == name) return std::shared_ptr<AudioMixerGroup>(shared_from_this(), g.get());
    return nullptr;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::FindSnapshot(std::string_view name) {
    for (auto& s : snapshots_)
        if (s->name() == name) return std::shared_ptr<AudioMixerSnapshot>(shared_from_this(), s.get());
    return nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::master() {
    return groups_.empty() ? nullptr : std::shared_ptr<AudioMixerGroup>(shared_from_this(), groups_.front().get());
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    // An override hides the blend without stopping it, so ClearFloat brings back whatever the
    // transition has reached by then. A request for 35 dB is stored as 20.
    overrides_[it->second] = std::clamp(decibels, kSilentDb, kMaxDb);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    // Reads the volume in force, so it also answers for a parameter that was not set.
    decibels = VolumeDb(*it->second);
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    overrides_.erase(it->second);
    return true;
}

size_t AudioMixer::IndexOf(const AudioMixerGroup& g) const {
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].get() == &g) return i;
    return 0;
}

float AudioMixer::SnapshotValue(const AudioMixerSnapshot* s, const AudioMixerGroup& g) const {
    if (s) {
        auto it = s->volumes().find(g.name());
        if (it != s->volumes().end()) return it->second;
    }
    return g.baseVolumeDb_;
}

float AudioMixer::transitionProgress() const {
    // Covers instant changes and the time before the first transition, and avoids dividing by
    // zero.
    if (transitionLength_ <= 0) return 1.0f;
    // Started at 10 with length 4, a clock at 11 gives 0.25.
    double t = (Async::Now() - transitionStart_) / transitionLength_;
    return static_cast<float>(std::clamp(t, 0.0, 1.0));
}

void AudioMixer::TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds) {
    // The new blend begins where the old one stands: Music halfway from -4 to -14 starts at -9.
    // The loop still reads from_, target_ and the old timing, so they are replaced only after it.
    std::vector<float> now(groups_.size());
    for (size_t i = 0; i < groups_.size(); ++i) {
        // Where each group stands now, without the exposed overrides.
        float t = transitionProgress();
        float a = from_.empty() ? SnapshotValue(target_, *groups_[i]) : from_[i];
        float b = SnapshotValue(target_, *groups_[i]);
        now[i] = a + (b - a) * t;
    }
    from_ = std::move(now);
    target_ = &snapshot;
    transitionStart_ = Async::Now();
    transitionLength_ = std::max(0.0f, seconds);
}

float AudioMixer::VolumeDb(const AudioMixerGroup& g) const {
    if (auto it = overrides_.find(&g); it != overrides_.end()) return it->second;
    float b = SnapshotValue(target_, g);
    if (from_.empty()) return b;
    // from_ holds one value per group in the order of groups_.
    float a = from_[IndexOf(g)];
    return a + (b - a) * transitionProgress();
}

float AudioMixer::DbToGain(float decibels) {
    // Makes the floor true silence; the formula alone would leave 0.0001 at -80 dB.
    if (decibels <= kSilentDb) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::Gain(const AudioMixerGroup& group) const {
    float gain = 1.0f;
    // Multiplying gains equals adding decibels: -4 under a master at -20 gives 0.631 * 0.1 =
    // 0.063, the same as -24. One silent group in the chain makes the result 0.
    for (const AudioMixerGroup* g = &group; g; g = g->parent()) gain *= DbToGain(VolumeDb(*g));
    return gain;
}

}  // namespace Engine

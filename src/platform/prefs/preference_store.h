#pragma once

#include <string>
#include <string_view>

namespace engine {

// The persistent key-value store of the game: integers, floats and strings.
// A value read as another type than it was written reads as the default.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key,
                                  std::string_view defaultValue = "") const = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // The changes made from BeginBatch() to its EndBatch() are one commit: a crash keeps all of
    // them or none (a purchase never takes the coins without giving the item). Batches nest;
    // the outermost one commits. A store whose every change lands at once needs neither.
    // Use PreferenceBatch rather than calling these by hand.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}

    // Tries again to save what earlier writes could not (a locked file, a full disk, a folder
    // that could not be written); the host calls it now and then. A store that saves every
    // change at once has nothing to do.
    virtual void RetryUnsaved() {}
    // True while changes are kept in memory only because saving them failed.
    virtual bool savingFails() const { return false; }
};

// One batch of changes for as long as it lives.
class PreferenceBatch {
public:
    explicit PreferenceBatch(PreferenceStore& store) : store_(store) { store_.BeginBatch(); }
    ~PreferenceBatch() { store_.EndBatch(); }
    PreferenceBatch(const PreferenceBatch&) = delete;
    PreferenceBatch& operator=(const PreferenceBatch&) = delete;

private:
    PreferenceStore& store_;
};

// The running world's preference store.
PreferenceStore& Prefs();

}  // namespace engine

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "progression/SaveData.h"

namespace korvath {

/// Carries the profile, the volumes and the achievements to and from the local store, as one record.
///
/// A write either happens whole or leaves the previous record, and a record that cannot be read is
/// moved aside rather than overwritten.
class Saver {
public:
    /// The name of the store. It ends in the save version, so another version starts afresh.
    static const std::string SAVE_NAME;
    static constexpr const char* RECORD_KEY = "bytes";

    /// The record last read or written.
    std::optional<SaveData> data;

    /// Reads the record, if there is one, and calls `callback` before it returns.
    void load(const std::function<void()>& callback = {});
    bool isDataLoaded() const { return isDataLoaded_; }
    /// Applies `data` without any pop-up, sound or statistic, bringing impossible values into range.
    void setDataToPlayer() const;

    /// A failure is only logged; the next save tries again. While an unreadable record cannot be moved aside,
    /// every save fails rather than replace it.
    void save();
    /// Fills `data` from the running game without writing it.
    void createSaveData();

private:
    bool isDataLoaded_ = false;
    /// The unreadable record found at the start is still under the record's name.
    bool unreadableRecordStays_ = false;
};

}  // namespace korvath

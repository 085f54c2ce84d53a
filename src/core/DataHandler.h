// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/StoreJson.h"

// A failed file operation of the store: the message names the file and what went wrong, in
// words a player can act on ("Cannot load "K.json": results.stageResults[1]: results for
// stage 7, which is not in the stage chain").
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The JSON file store: one record per key, as `path` + key + ".json". Static, like the rest of
// the store; the data folder is set once at start-up (the app's private folder, a temporary
// folder in tests). Knows nothing of sessions beyond the record types StoreJson maps.
class DataHandler {
public:
    // The data folder followed by "/saves/"; empty until SetDataFolder runs.
    static inline std::string path;
    static inline const std::string filenameExtension = ".json";

    // Sets the data folder (and so `path`); the results report goes to the folder itself. The
    // one place the app's data folder is held: the sequencer, the CSV files and the report
    // read it here. An empty folder unsets it.
    static void SetDataFolder(const std::string& dataFolder);
    static std::string DataFolder();

    // Writes the record's compact JSON under the key. The file is replaced atomically: the text
    // goes to a temporary file in the same folder, is flushed to the disk, and only then renamed
    // over the old file, so a crash or a full disk never leaves a truncated save. Throws
    // StoreError (the old file untouched) when the folder or the file cannot be written.
    template <typename T>
    static void Save(const T& objectToSave, const std::string& key) {
        SaveText(StoreJson::Write(objectToSave), key);
    }

    // Reads the key's file into a record. Throws StoreError naming the file when it is missing,
    // unreadable or not a valid record of that type; nothing is returned half-read.
    template <typename T>
    static T Load(const std::string& key) {
        const std::string text = LoadText(key);
        try {
            return StoreJson::Read<T>(text);
        } catch (const StoreJson::FormatError& e) {
            throw StoreError("Cannot load \"" + key + filenameExtension + "\": " + e.what());
        }
    }

    static bool SaveExists(const std::string& key);
    static void Delete(const std::string& key);
    static void ClearData();

    // path + key + filenameExtension. Throws StoreError for a key that is not a plain file
    // stem (SaveName::IsValidStem: empty, a path separator, "." or "..", a control
    // character), so no key can reach outside `path`.
    static std::string FilePath(const std::string& key);

    // One file of the saves folder that holds a game: its key (the file name without
    // ".json") and its last write time.
    struct SavedGame {
        std::string key;
        std::chrono::system_clock::time_point time;
    };
    // The games in the saves folder, newest first (equal times by key). Left out: the
    // set-up lists, files of another extension, names the store cannot reach, folders. An
    // empty list when no data folder is set or the folder cannot be read.
    static std::vector<SavedGame> ListSaves();

    static void SaveText(const std::string& text, const std::string& key);
    static std::string LoadText(const std::string& key);

    // Test seam: called at each step of an atomic save; a hook that throws interrupts the save
    // there, as a crash or a full disk would. Returns the previous hook.
    enum class SaveStep { Opened, PartlyWritten, Written, Synced };
    using FaultHook = std::function<void(SaveStep)>;
    static FaultHook SetFaultHook(FaultHook hook);
};

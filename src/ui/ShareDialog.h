// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

// The device's share dialog: given one file, a subject and a result callback. The callback runs
// on the UI thread, possibly before Share returns. The app hands its desktop dialog to the
// screens in their context; tests hand them a FakeShareDialog.
class ShareDialog {
public:
    enum class Result { Unknown, Shared, NotShared };
    // The outcome and the share target the user picked (empty when unknown).
    using Callback = std::function<void(Result result, const std::string& shareTarget)>;

    virtual ~ShareDialog() = default;
    virtual void Share(const std::string& filePath, const std::string& subject, Callback callback) = 0;

    // "Unknown", "Shared", "NotShared": the outcome's name for the log.
    static const char* ResultName(Result result);
};

// On a desktop there is no share sheet: the file's folder is opened in the file manager and the
// file's path is put on the clipboard, so the user can attach it wherever they like; the user
// is told where the file is through `tell`. Reported as Shared when the folder could be opened,
// NotShared otherwise (a missing file included).
class DesktopShareDialog : public ShareDialog {
public:
    void Share(const std::string& filePath, const std::string& subject, Callback callback) override;
    // Tests and headless runs turn off opening the file manager; the clipboard is still set.
    bool openFolder = true;
    // Where the player reads the message (the app routes it to its overlay); none: not told.
    std::function<void(const std::string& message)> tell;
};

// Records every call and answers with `result` and `shareTarget` at once (or never, when
// `answer` is false).
class FakeShareDialog : public ShareDialog {
public:
    struct Call {
        std::string filePath;
        std::string subject;
    };
    void Share(const std::string& filePath, const std::string& subject, Callback callback) override;

    std::vector<Call> calls;
    Result result = Result::Shared;
    std::string shareTarget = "fake";
    bool answer = true;
    Callback lastCallback;
};

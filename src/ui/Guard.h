// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <utility>

// The boundary guard. Every control callback runs behind it: an exception thrown by a screen,
// a panel or the engine below them is logged through the one log facility and the app goes on.
// This is the only place in the app that catches everything. Where a failure costs the player
// something they must know about (a group not entered, a report not written), the control is
// connected with the words that tell them, and the guard shows those words followed by the
// error through the notifier the app installs.
namespace Guard {

using Notifier = std::function<void(const std::string& message)>;

// Where the player is told (the app's overlay); none: told failures are only logged.
void SetNotifier(Notifier notifier);

// The words of a failure the player must know about: the log reads `log` + the error, the
// player `player` + the error.
struct Tell {
    const char* log = "";
    const char* player = "";
};

// The reason of a failure as the player reads it: the error's own words when they are the app's
// ("rider 12 is placed twice", "Cannot delete ...: No space left on device"), and never the
// standard or JSON library's raw text ("map::at", "stoi", "[json.exception...]"), which says
// nothing to a player: that becomes INTERNAL_ERROR_TEXT, and the raw text goes to the log only.
// A file system error reads as the system's reason ("Permission denied").
std::string PlayerReason(const std::exception& error);
inline constexpr const char* INTERNAL_ERROR_TEXT = "an error inside the app (the details are in its log)";

// Runs `fn`; on an exception logs "Unhandled error in <where>: <what>" and returns false.
// With `tell`, the failure is logged and told in its words instead.
bool Run(const char* where, const std::function<void()>& fn, std::optional<Tell> tell = std::nullopt);

// A callable that forwards its arguments to `fn` behind the guard. It accepts exactly the
// argument lists `fn` accepts, so Qt's connect can tell how many signal arguments to pass.
template <typename F>
struct GuardedCall {
    F fn;
    const char* where;
    std::optional<Tell> tell;

    template <typename... Args>
        requires std::invocable<F&, Args...>
    void operator()(Args&&... args) {
        Run(where, [&] { std::invoke(fn, std::forward<Args>(args)...); }, tell);
    }
};

template <typename F>
GuardedCall<std::decay_t<F>> Guarded(F&& fn, const char* where = "a control callback",
                                     std::optional<Tell> tell = std::nullopt) {
    return {std::forward<F>(fn), where, tell};
}

// connect(sender, signal, context, fn) with `fn` behind the guard. Use it for every control:
//   Guard::Connect(saveBtn, &QPushButton::clicked, this, [this] { SaveSession(); });
//   Guard::Connect(exportBtn, &QPushButton::clicked, this, [this] { Export(); }, "the export",
//                  {{"Cannot write the results report: ", "The results report could not be written.\n"}});
template <typename Sender, typename Signal, typename F>
QMetaObject::Connection Connect(Sender* sender, Signal signal, const QObject* context, F&& fn,
                                const char* where = "a control callback", std::optional<Tell> tell = std::nullopt) {
    return QObject::connect(sender, signal, context, Guarded(std::forward<F>(fn), where, tell));
}

}  // namespace Guard

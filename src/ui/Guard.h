#pragma once

#include <QObject>
#include <concepts>
#include <functional>
#include <string>
#include <utility>

// The boundary guard. Every control callback runs behind it: an exception thrown by a screen,
// a panel or the engine below them is logged through the one log facility and the app goes on.
// This is the only place in the app that catches everything.
namespace Guard {

// Runs `fn`; on an exception logs "Unhandled error in <where>: <what>" and returns false.
bool Run(const char* where, const std::function<void()>& fn);

// A callable that forwards its arguments to `fn` behind the guard. It accepts exactly the
// argument lists `fn` accepts, so Qt's connect can tell how many signal arguments to pass.
template <typename F>
struct GuardedCall {
    F fn;
    const char* where;

    template <typename... Args>
        requires std::invocable<F&, Args...>
    void operator()(Args&&... args) {
        Run(where, [&] { std::invoke(fn, std::forward<Args>(args)...); });
    }
};

template <typename F>
GuardedCall<std::decay_t<F>> Guarded(F&& fn, const char* where = "a control callback") {
    return {std::forward<F>(fn), where};
}

// connect(sender, signal, context, fn) with `fn` behind the guard. Use it for every control:
//   Guard::Connect(saveBtn, &QPushButton::clicked, this, [this] { SaveSession(); });
template <typename Sender, typename Signal, typename F>
QMetaObject::Connection Connect(Sender* sender, Signal signal, const QObject* context, F&& fn,
                                const char* where = "a control callback") {
    return QObject::connect(sender, signal, context, Guarded(std::forward<F>(fn), where));
}

}  // namespace Guard

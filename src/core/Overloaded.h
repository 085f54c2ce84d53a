// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One call operator per lambda it is made of, for std::visit over a variant: a visitor of
// entries lists one lambda per kind and no catch-all, so a kind left out does not compile.
template <typename... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
// Spelled out: clang 14 does not deduce an aggregate's template arguments by itself.
template <typename... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

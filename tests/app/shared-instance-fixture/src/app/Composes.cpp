// SPDX-License-Identifier: GPL-3.0-or-later
void Composes() { Clock::Instance().Tick(); }

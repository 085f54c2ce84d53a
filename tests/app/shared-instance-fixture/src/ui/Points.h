// SPDX-License-Identifier: GPL-3.0-or-later
inline void Points() { if (Store::Instance) Store::Instance->Save(); }

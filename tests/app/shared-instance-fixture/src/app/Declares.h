// SPDX-License-Identifier: GPL-3.0-or-later
class Clock { public: static inline Clock* Instance = nullptr; static int InstanceCount; };

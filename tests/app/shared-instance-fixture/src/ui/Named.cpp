// SPDX-License-Identifier: GPL-3.0-or-later
void Named() { InstanceCount::InstanceOf(); Game::Instances(); }

/*
 * Builds the rider's text id by formatting the number in decimal.
 */
#include "core/Rider.h"

std::string Rider::GetNumber() const { return std::to_string(number); }

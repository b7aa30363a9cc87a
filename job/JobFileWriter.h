#pragma once

#include <string>

class CCommessa;

// The whole job file for an order, as the bytes to write: UTF-8, one element per line, two
// spaces of indent per level, ending with a line break.
std::string JobFileText(const CCommessa& commessa);

#pragma once

#include <string>
#include <vector>

// The shape of a SELECT: its UTF-8 text with each whole number that stands alone (not part of
// a name, a quoted text, or a column's place after ORDER BY or GROUP BY) replaced by "?", and
// those numbers in order. False for a text that is no such query (not a SELECT, a comment, a
// number with a point or exponent, one too long for 64 bits): it is then run as written.
bool SqlShape(const std::string& sql, std::string& shape, std::vector<long long>& values);

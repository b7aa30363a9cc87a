#pragma once

#include <string>

// Whether the elements of an XML text can nest at most `limit` deep. The XML library frees its
// tree recursively, so a hostile file nested a million deep would overflow the stack; this
// look at the raw text lets the reader refuse such a file before parsing it. It is a bound,
// not a parser: text that is not XML at all passes and is left to the parser to refuse.
bool XmlNestingWithin(const std::string& bytes, int limit);

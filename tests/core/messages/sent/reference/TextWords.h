#pragma once

#include <string>
#include <vector>

// The words of the text forms of histories, reads and ends.
namespace ReportReference
{
// The words between blanks, and between commas too when commasToo.
std::vector<std::string> WordsOf(const std::string &text, bool commasToo);
std::string Trimmed(const std::string &text);
// A number of at most six digits; false when the word is none.
bool NumberOf(const std::string &word, int &number);
}

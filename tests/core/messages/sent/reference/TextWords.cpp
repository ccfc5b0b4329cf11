/*
 * Cuts lines into words and reads plain numbers for the parsers of the text forms. Nothing here
 * throws on a malformed word: a failure is told by the return value.
 */
#include "TextWords.h"

namespace ReportReference
{
std::vector<std::string> WordsOf(const std::string &text, bool commasToo)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c == ' ' || (commasToo && c == ',')) {
            // Two separators in a row, as in ", confirm", or blanks before the first word would
            // give empty words. They are dropped, so callers can count words and index them.
            if (!word.empty())
                words.push_back(std::move(word));
            // A string that was moved from holds an unspecified value, so it must be cleared
            // before the next word is collected.
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

std::string Trimmed(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // A character other than a blank exists here, so the second search finds one too. For " ab "
    // first is 1 and the last is 2, which gives a length of 2. Tabs are kept, as only blanks
    // count.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool NumberOf(const std::string &word, int &number)
{
    // At most six digits means at most 999999, which fits an int, so stoi cannot throw. A sign is
    // refused, leading zeros are not: "007" gives 7. On false the caller's number is left as it
    // was.
    if (word.empty() || word.size() > 6 || word.find_first_not_of("0123456789") != std::string::npos)
        return false;
    number = std::stoi(word);
    return true;
}
}

/*
 * Builds one text from a fixed list of string ids, in list order, each followed by its own number
 * of line breaks.
 */
#include "DisclaimerText.h"

#include "Localisation.h"

#include <array>

QString DisclaimerText(const Localisation &texts)
{
    struct Passage
    {
        int id;
        // 2 leaves an empty line after the passage, 1 only starts a new line, and 0 on the last
        // lets the text end without a break.
        int lineBreaks;
    };
    // Heading, the general terms, the list of functions it covers, and the closing note.
    static constexpr std::array<Passage, 20> Passages{{{2800, 2}, {2801, 1}, {2802, 1}, {2929, 2}, {2930, 1},
                                                       {2931, 1}, {2932, 1}, {2933, 1}, {2934, 1}, {2935, 1},
                                                       {2936, 1}, {2937, 1}, {2938, 1}, {2939, 1}, {2940, 1},
                                                       {2941, 1}, {2942, 1}, {2943, 1}, {2944, 2}, {2804, 0}}};
    QString text;
    for (const Passage &passage : Passages)
        text += texts.LoadResString(passage.id) + QStringLiteral("\r\n").repeated(passage.lineBreaks);
    return text;
}

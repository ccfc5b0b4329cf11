#pragma once

#include "logs/RuntimeError.h"
#include "text/TextCodec.h"

#include <QString>
#include <optional>

// The text of one stored message as the viewer holds it: the file's content with every line
// break made CR LF; that text in the Cyrillic code page chosen, which is the text shown
// unwrapped and saved; and the shown text wrapped to the width of the viewer's text box.
// Whatever the file holds is text: nothing in it is read as markup.
class ViewedText
{
public:
    // The code pages the Russian interface offers for a message; without a choice the text
    // stays as read.
    enum CodePageChoice
    {
        NoChoice = -1,
        Windows1251 = 0,
        Dos866 = 1   // letters sent in DOS code page 866, read in as Windows-1251
    };

    // Reads the file in the program's code page; the text held before stays on an error.
    std::optional<RuntimeError> Load(const QString &path, CodePage page);
    // The content given as text, as Load would hold it.
    void SetContent(const QString &content);
    // The shown text from the file's content in that code page; the wrapped text follows it.
    void SetCodePage(int choice);
    // Lines of at most width + 1 characters (see WrapText).
    void Wrap(int width);

    const QString &Content() const { return m_content; }
    const QString &Shown() const { return m_shown; }
    const QString &Wrapped() const { return m_wrapped; }
    int WrapWidth() const { return m_width; }

    // The characters a text box so wide (twips) takes in a font of that many points: 13 twips
    // a character per point, rounded half to even.
    static int WrapWidthOf(int boxWidthTwips, int fontPoints);

private:
    QString m_content;
    QString m_shown;
    QString m_wrapped;
    int m_choice = NoChoice;
    int m_width = 71;
};

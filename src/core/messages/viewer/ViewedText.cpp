/*
 * Holds a message text in three stages, content, shown and wrapped, each made from the one before;
 * a change to one remakes those after it with the code page and width last set.
 */
#include "ViewedText.h"

#include "files/WholeFile.h"
#include "text/CodePageHelpers.h"
#include "text/Conversions.h"
#include "text/TextHelpers.h"
#include "text/WrapText.h"

std::optional<RuntimeError> ViewedText::Load(const QString &path, CodePage page)
{
    const WholeFile::ReadResult read = WholeFile::Load(path);
    if (read.error)
        return read.error;
    SetContent(TextCodec::Decode(read.contents, page));
    return std::nullopt;
}

void ViewedText::SetContent(const QString &content)
{
    m_content = TextHelpers::NormaliseCrLf(content);
    SetCodePage(m_choice);
}

void ViewedText::SetCodePage(int choice)
{
    m_choice = choice;
    m_shown = choice == Dos866 ? CodePageHelpers::ConvertFromDosCyrillic(m_content) : m_content;
    Wrap(m_width);
}

void ViewedText::Wrap(int width)
{
    m_width = width;
    m_wrapped = WrapText(m_shown, width);
}

int ViewedText::WrapWidthOf(int boxWidthTwips, int fontPoints)
{
    // Avoids a division by zero. For example, 12000 twips at 10 points give 92.3, so 92.
    if (fontPoints <= 0)
        return 0;
    return static_cast<int>(Conversions::RoundHalfEven(double(boxWidthTwips) / (fontPoints * 13.0)));
}

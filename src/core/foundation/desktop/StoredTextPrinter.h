#pragma once

#include "NoTextPrinter.h"

#include <QString>

class Localisation;
class cErrorQueue;

// Prints stored texts (received messages, EGCs) on the PC's printer that the user interface
// puts in. A failure is told to the user.
class StoredTextPrinter
{
public:
    StoredTextPrinter(const Localisation &texts, cErrorQueue &messages) : m_texts(texts), m_messages(messages), m_printer(&m_noPrinter) {}

    // Null puts back the printer that refuses every text.
    void SetPrinter(ITextPrinter *printer) { m_printer = printer ? printer : &m_noPrinter; }

    // The text, whole.
    void PrintStoredText(const QString &text);

private:
    const Localisation &m_texts;
    cErrorQueue &m_messages;
    NoTextPrinter m_noPrinter;
    ITextPrinter *m_printer;
};

#pragma once

#include <QByteArray>
#include <QPrinter>
#include <QRegularExpression>
#include <QString>
#include <memory>

// A printer that writes a PDF file at path, so a test can count what was printed.
inline std::unique_ptr<QPrinter> PdfPrinter(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

// The number of pages of a PDF file's bytes.
inline int PdfPageCount(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

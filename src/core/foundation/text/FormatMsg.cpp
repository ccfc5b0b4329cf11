/*
 * Copies the text through and swaps each placeholder for its argument, moving a single index
 * forward so that inserted text is not read again.
 */
#include "FormatMsg.h"

QString FormatMsg(const QString &format, const QStringList &args)
{
    QString out;
    out.reserve(format.size());
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        if (c != u'%') {
            out.append(c);
            ++i;
            continue;
        }
        qsizetype digitsEnd = i + 1;
        while (digitsEnd < format.size() && format[digitsEnd] >= u'0' && format[digitsEnd] <= u'9')
            ++digitsEnd;
        bool replaced = false;
        // Tries the longest digit run first, then drops digits from its end. With five arguments
        // "%12" fails as 12, succeeds as 1, and the "2" is copied next. A run too long for 64 bits
        // fails the conversion and is shortened too.
        for (qsizetype end = digitsEnd; end > i + 1; --end) {
            bool ok = false;
            const qsizetype index = format.mid(i + 1, end - i - 1).toLongLong(&ok);
            if (ok && index < args.size()) {
                out.append(args[index]);
                i = end;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            out.append(c);
            ++i;
        }
    }
    return out;
}

#pragma once

#include "transceiver_sim/LineEnding.h"

// The three reply line endings a transceiver may use, with their bytes.
struct ReplyLineEndingCase
{
    LineEnding ending;
    QByteArray bytes;
};

inline const ReplyLineEndingCase ReplyLineEndings[] = {
    {LineEnding::Lf, "\n"}, {LineEnding::CrLf, "\r\n"}, {LineEnding::CrCrLf, "\r\r\n"}};

#pragma once

#include "FetchedFilePrinter.h"
#include "InMessageTransfer.h"
#include "MessageFetch.h"

class AppRoot;
class CommandQueue;
class CSession;
class FetchWatchdog;
class ReplyFormat;

// The road of a received message from the transceiver into the inbox: the fetch cycle, the
// storing of each typed file and the printing of fetched texts. The windows and the PC's
// printer are put in by the user interface; until then stand-ins take their place.
class ReceivedMessages
{
public:
    ReceivedMessages(AppRoot &root, CSession &session, CommandQueue &queue, const ReplyFormat &format, FetchWatchdog &watchdog)
        : m_printer(root, format), m_fetch(root, session, queue, format, watchdog),
          m_transfer(root, session, queue, format, m_fetch, m_printer)
    {
    }

    MessageFetch &Fetch() { return m_fetch; }
    InMessageTransfer &Transfer() { return m_transfer; }
    FetchedFilePrinter &Printer() { return m_printer; }

private:
    FetchedFilePrinter m_printer;
    MessageFetch m_fetch;
    InMessageTransfer m_transfer;
};

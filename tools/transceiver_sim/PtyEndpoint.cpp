/*
 * Carries bytes between the simulator and a pseudo-terminal. Open() sets up the terminal, the
 * optional link and two notifiers; incoming bytes leave through BytesArrived, outgoing ones wait
 * in m_pending until the terminal takes them. Hangup() undoes what Open() made and also clears up
 * after a failed step, so Open() can be called again afterwards.
 */
#include "PtyEndpoint.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

PtyEndpoint::PtyEndpoint(const QString &linkPath, QObject *parent)
    : SimEndpoint(parent), m_linkPath(linkPath)
{
}

PtyEndpoint::~PtyEndpoint()
{
    Hangup();
}

bool PtyEndpoint::Fail(const char *what)
{
    // The text is built before Hangup(), whose own system calls may overwrite errno.
    m_error = QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(errno)));
    Hangup();
    return false;
}

bool PtyEndpoint::Open()
{
    if (IsUp())
        return true;
    // Non-blocking mode lets the read and write loops run until the terminal has nothing more to
    // give or take; otherwise they would stall the event loop.
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0)
        return Fail("posix_openpt");
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0)
        return Fail("grantpt/unlockpt");
    char name[128];
    if (ptsname_r(m_master, name, sizeof name) != 0)
        return Fail("ptsname_r");

    // Raw mode: no echo, no line editing, no CR/LF translation; bytes pass as they are.
    termios mode{};
    if (tcgetattr(m_master, &mode) != 0)
        return Fail("tcgetattr");
    cfmakeraw(&mode);
    if (tcsetattr(m_master, TCSANOW, &mode) != 0)
        return Fail("tcsetattr");

    m_heldSlave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_heldSlave < 0)
        return Fail("open slave");

    m_slavePath = QString::fromLocal8Bit(name);
    if (!m_linkPath.isEmpty()) {
        // QFile::link does not replace an existing name, so a link left by an earlier run has to
        // go first.
        QFile::remove(m_linkPath);
        if (!QFile::link(m_slavePath, m_linkPath))
            return Fail("symlink");
    }

    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &PtyEndpoint::ReadMaster);
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    // A terminal is writable nearly all the time, so this notifier is on only while bytes are
    // waiting; left on, it would fire without pause.
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &PtyEndpoint::FlushPending);

    emit SlavePathChanged(m_slavePath);
    emit ConnectionOpened();
    return true;
}

void PtyEndpoint::ReadMaster()
{
    // Chunks are gathered first, so listeners get one signal per wake-up, even for more than 4096
    // bytes.
    QByteArray received;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, chunk, sizeof chunk);
        if (n > 0) {
            received.append(chunk, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    if (!received.isEmpty())
        emit BytesArrived(received);
}

void PtyEndpoint::Write(const QByteArray &bytes)
{
    if (!IsUp())
        return;
    m_pending.append(bytes);
    FlushPending();
}

void PtyEndpoint::FlushPending()
{
    // The slave's input queue is small; what does not fit waits until the program reads.
    while (!m_pending.isEmpty()) {
        const ssize_t n = ::write(m_master, m_pending.constData(), m_pending.size());
        if (n > 0) {
            // A write may take only part: of 100 bytes with 60 taken, the last 40 stay at the
            // front, ahead of anything appended later.
            m_pending.remove(0, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_pending.isEmpty());
}

void PtyEndpoint::Hangup()
{
    // The notifiers go before the descriptors they watch are closed. Each exchange leaves null or
    // -1 behind, so a second call finds nothing to delete or close.
    delete std::exchange(m_readNotifier, nullptr);
    delete std::exchange(m_writeNotifier, nullptr);
    m_pending.clear();
    if (m_heldSlave >= 0)
        ::close(std::exchange(m_heldSlave, -1));
    if (m_master >= 0)
        ::close(std::exchange(m_master, -1));
    if (!m_linkPath.isEmpty())
        QFile::remove(m_linkPath);
}

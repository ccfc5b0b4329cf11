/*
 * Turns bytes written to a named pipe into line signals. Open makes or adopts the pipe and ties a
 * notifier to its descriptor; from then on the event loop calls Read, which gathers bytes in
 * m_partial and emits each finished line.
 */
#include "ControlInput.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ControlInput::ControlInput(QObject *parent) : QObject(parent)
{
}

ControlInput::~ControlInput()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    if (m_made)
        QFile::remove(m_path);
}

bool ControlInput::Open(const QString &path)
{
    m_path = path;
    const QByteArray name = QFile::encodeName(path);
    // A pipe already there is used but not marked as made, so the destructor leaves it in place.
    if (::mkfifo(name.constData(), 0600) == 0)
        m_made = true;
    else if (errno != EEXIST) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat info{};
    if (::stat(name.constData(), &info) != 0 || !S_ISFIFO(info.st_mode)) {
        m_error = QStringLiteral("not a named pipe");
        return false;
    }
    // Opened for writing too, so that a writer closing its end is no end of input: the pipe
    // stays open for the next one.
    m_descriptor = ::open(name.constData(), O_RDWR | O_NONBLOCK);
    if (m_descriptor < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_notifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ControlInput::Read);
    return true;
}

void ControlInput::Read()
{
    char chunk[4096];
    ssize_t n = 0;
    // The descriptor is non-blocking, so the loop ends once the pipe is drained instead of
    // stalling the event loop.
    while ((n = ::read(m_descriptor, chunk, sizeof chunk)) > 0)
        m_partial.append(chunk, n);
    qsizetype end = 0;
    // After "info 80 a\nerr" one line goes out and "err" waits here for its rest.
    while ((end = m_partial.indexOf('\n')) >= 0) {
        QByteArray line = m_partial.left(end);
        m_partial.remove(0, end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        emit LineReceived(line);
    }
}
